// Point groups of the geometries of the corpus's Gaussian jobs against the
// "Full point group" Gaussian printed for them, and against the groups known
// by hand for the jobs that Gaussian ran without finding their symmetry.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/gaussian/read_log_gaussian.h"
#include "core/job/job_composition.h"
#include "support/corpus.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

const fs::path GAUSSIAN_CORPUS = fs::path(KORVAN_CORPUS_DIR) / "gaussian";

#define SKIP_WITHOUT_CORPUS() KORVAN_SKIP_WITHOUT_CORPUS(GAUSSIAN_CORPUS)

// " Full point group                 C2V     NOp   4": the last in the file,
// written as the point-group module writes it ("C2v", "Cinfv").
std::string printed_point_group(const fs::path& file) {
  std::ifstream in(file);
  std::string last;
  for (std::string line; std::getline(in, line);) {
    const std::size_t at = line.find(" Full point group ");
    if (at == std::string::npos) continue;
    std::size_t start = line.find_first_not_of(' ', at + 18);
    if (start == std::string::npos) continue;
    last = line.substr(start, line.find(' ', start) - start);
  }
  if (last == "C*V") return "Cinfv";
  if (last == "D*H") return "Dinfh";
  for (std::size_t i = 1; i < last.size(); ++i)
    last[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(last[i])));
  return last;
}

TEST(PointGroupOnTheCorpus, EveryJobGaussianFoundSymmetricHasGaussiansGroup) {
  SKIP_WITHOUT_CORPUS();
  // Gaussian's own tolerance is tighter: CuCN is linear to 0.003 A, within
  // this module's tolerance, and Gaussian found only its mirror plane; the
  // four chlorines of MoOCl4 (C4v) agree to 3e-5 A and Gaussian kept one
  // mirror plane of them.
  const std::map<std::string, std::string> looser = {{"CuCN.out", "Cinfv"}, {"Mo4OCl4-sp.log", "C4v"}};
  int compared = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(GAUSSIAN_CORPUS)) {
    if (!entry.is_regular_file()) continue;
    const std::string printed = printed_point_group(entry.path());
    // C1: Gaussian found no symmetry (or was told to look for none); Oh: an atom.
    if (printed.empty() || printed == "C1") continue;
    read_log_gaussian reader(entry.path().string());
    const Estructura& job = *reader.Estructuras.back();
    if (job.geometry && job.geometry->atoms.size() == 1) continue;
    SCOPED_TRACE(entry.path().string());
    const std::optional<PointGroup> group = job_point_group(job);
    ASSERT_TRUE(group.has_value());
    const auto exception = looser.find(entry.path().filename().string());
    EXPECT_EQ(group->name, exception == looser.end() ? printed : exception->second);
    if (const std::optional<ThermoInput>& input = job.thermoInput.input(); input && input->symmetry_number) {
      EXPECT_EQ(group->symmetry_number, *input->symmetry_number);
    }
    ++compared;
  }
  EXPECT_GE(compared, 20);
}

// The common case: symmetric molecules optimised without symmetry,
// whose files print "Full point group C1" and sigma = 1.
TEST(PointGroupOnTheCorpus, SymmetricMoleculesGaussianRanWithoutSymmetryGetTheirTrueGroup) {
  SKIP_WITHOUT_CORPUS();
  const struct {
    const char* file;
    const char* point_group;
    int symmetry_number;
  } cases[] = {
      {"goodvibes-examples/benzene.out", "D6h", 12},     {"goodvibes-examples/media_conc/Benzene.log", "D6h", 12},
      {"goodvibes-examples/ethane.out", "D3d", 6},       {"goodvibes-examples/isobutane.out", "C3v", 3},
      {"goodvibes-examples/neopentane.out", "Td", 12},   {"goodvibes-examples/media_conc/MeOH.log", "Cs", 1},
      {"goodvibes-examples/methylaniline.out", "C1", 1},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.file);
    read_log_gaussian reader((GAUSSIAN_CORPUS / expected.file).string());
    const Estructura& job = *reader.Estructuras.back();
    ASSERT_TRUE(job.thermoInput.input().has_value());
    EXPECT_EQ(job.thermoInput.input()->symmetry_number, 1);
    const std::optional<PointGroup> group = job_point_group(job);
    ASSERT_TRUE(group.has_value());
    EXPECT_EQ(group->name, expected.point_group);
    EXPECT_EQ(group->symmetry_number, expected.symmetry_number);
  }
}

}  // namespace
}  // namespace korvan
