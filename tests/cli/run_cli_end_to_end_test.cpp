// Runs the built korvan-cli on real outputs, as a user would.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifdef _WIN32
#define popen _popen
#define pclose _pclose
#define WIFEXITED(status) true
#define WEXITSTATUS(status) (status)
#endif

namespace {

namespace fs = std::filesystem;

const fs::path CORPUS = fs::path(KORVAN_CORPUS_DIR) / "gaussian" / "goodvibes-examples";

struct Outcome {
  int code;
  std::string out;
};

// stdout of the command, stderr folded into it.
Outcome shell(const std::string& command) {
  std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return {-1, ""};
  std::string out;
  std::array<char, 4096> buffer{};
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

TEST(RunCliEndToEndTest, RunsAPathwayAndSavesItsResults) {
  if (!fs::is_directory(CORPUS)) GTEST_SKIP() << "corpus folder " << CORPUS << " is absent";
  const fs::path saved = fs::temp_directory_path() / "korvan_cli_run_results.txt";
  fs::remove(saved);
  const Outcome outcome = shell(std::string(KORVAN_CLI_PATH) + " run --react1 " +
                                quoted(CORPUS / "gconf_ee_boltz/aminox_cat_conf280_R.log") + " --react2 " +
                                quoted(CORPUS / "gconf_ee_boltz/aminox_subs_conf713.log") + " --ts " +
                                quoted(CORPUS / "gconf_ee_boltz/Aminoxylation_TS1_R.log") + " --prod1 " +
                                quoted(CORPUS / "gconf_ee_boltz/aminox_cat_conf65_S.log") + " --prod2 " +
                                quoted(CORPUS / "gconf_ee_boltz/aminox_subs_conf713.log") +
                                " --title 'Two reactants' --cage --save " + quoted(saved));
  EXPECT_EQ(outcome.code, 0) << outcome.out;
  EXPECT_EQ(outcome.out.rfind("Pathway:  Two reactants\n", 0), 0u) << outcome.out;
  EXPECT_NE(outcome.out.find("Rate Constant \n\twith cage effects :    "), std::string::npos) << outcome.out;
  std::ifstream file(saved);
  std::string first_line;
  std::getline(file, first_line);
  EXPECT_EQ(first_line, "Pathway: Two reactants");
  fs::remove(saved);
}

TEST(RunCliEndToEndTest, ExitCodesTellFailuresFromUsageErrors) {
  if (!fs::is_directory(CORPUS)) GTEST_SKIP() << "corpus folder " << CORPUS << " is absent";
  const std::string cli = KORVAN_CLI_PATH;
  const std::string ts = quoted(CORPUS / "gconf_ee_boltz/Aminoxylation_TS1_R.log");

  const Outcome no_reactant = shell(cli + " run --ts " + ts);
  EXPECT_EQ(no_reactant.code, 1);
  EXPECT_EQ(no_reactant.out,
            "korvan-cli: Missing data: Please load at least one reactant (React-1 or React-2).\n");

  const Outcome no_ts = shell(cli + " run --react1 " + ts);
  EXPECT_EQ(no_ts.code, 2) << no_ts.out;

  const Outcome job_without_file = shell(cli + " run --ts " + ts + " --prod1-job 1");
  EXPECT_EQ(job_without_file.code, 2) << job_without_file.out;

  const Outcome bad_job = shell(cli + " run --ts " + ts + " --ts-job two");
  EXPECT_EQ(bad_job.code, 2) << bad_job.out;
}

}  // namespace
