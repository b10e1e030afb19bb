// The scanner offers an attribute only the lines that hold the letters it
// needs. Offering every line to every active attribute, in order, must give
// the very same structures: on the real outputs of the corpus and on seeded
// random mixes of the lines the attributes look for.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/corpus.h"
#include "support/file_bytes.h"
#include "support/reader/reference_scan.h"
#include "support/reader/structure_digest.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

using testing_support::digest_of_text;
using testing_support::read_bytes;
using testing_support::reference_digest;

// The reader as it runs, against the plain scan that offers every line to
// every active attribute (tests/support/reader/reference_scan.h).
std::string read_by_the_scanner(const std::string& text) { return digest_of_text("fuzz.log", text); }
std::string offered_every_line(const std::string& text) { return reference_digest(text); }

TEST(ScannerPrefilter, SameStructuresAsOfferingEveryLineOnTheCorpus) {
  const fs::path corpus = fs::path(KORVAN_CORPUS_DIR) / "gaussian";
  KORVAN_SKIP_WITHOUT_CORPUS(corpus);
  int compared = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(corpus)) {
    if (!entry.is_regular_file()) continue;
    const std::string text = read_bytes(entry.path());
    EXPECT_EQ(read_by_the_scanner(text), offered_every_line(text)) << entry.path();
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

const std::vector<std::string>& mix_pieces() {
  static const std::vector<std::string> pieces = {
      " Initial command:",
      " Entering Link 1 = l1.exe PID= 7.",
      " %chk=ts.chk",
      " " + std::string(40, '-'),
      " ---------------",
      " --------",
      " #p opt freq b3lyp",
      " water TS",
      "title",
      " Charge = -1 Multiplicity = 2",
      " Multiplicity 3",
      "     Population analysis using the SCF density.",
      " Alpha  occ. eigenvalues --  -1.0 -2.5",
      " Alpha virt. eigenvalues --  0.5",
      " Beta  occ. eigenvalues --  -0.3",
      " Beta virt. eigenvalues --  4.0-5.0",
      " ******    1 imaginary frequencies (negative Signs) ******",
      "    2 imaginary frequencies",
      " 11 imaginary frequencies",
      " Frequencies --  -1713.4522   3727.3648",
      " Temperature   298.150 Kelvin.",
      " SCF Done:  E(RB3LYP) =  -76.4 A.U.",
      " SCF Done: none",
      " - Thermochemistry -",
      " Normal termination of Gaussian 16",
      " Zero-point correction=   0.021015",
      " Thermal correction to Energy=   0.023850",
      " Thermal correction to Enthalpy=   0.024794",
      " Thermal correction to Gibbs Free Energy=   0.003367",
      " Sum of electronic and zero-point Energies=   -76.387938",
      " Sum of electronic and thermal Enthalpies=   -76.384159",
      " Sum of electronic and thermal Free Energies=   -76.405586",
      "    1   6   0   0.000000   -1.208000    0.000000",
      "  -0.12345  -0.98765 --",
      "",
      "   ",
      " Beta",
      "eigenvalues --",
      "caf\xc3\xa9 12",
      " ----",
      " -1.0----2.0",
      "\t-",
      " G",
      " 1.0 --------",
      // The thermochemistry input's lines.
      " Frequencies ---    52.7882   83.9373",
      " Temperature   400.000 Kelvin.  Pressure   2.00000 Atm.",
      " Atom     1 has atomic number  8 and mass  15.99491",
      " Molecular mass:    18.01056 amu.",
      " Rotational symmetry number  2.",
      " Rotational temperatures (Kelvin)     37.12617    20.74054    13.30673",
      " Rotational constants (GHZ):         773.58478   432.16330   277.26766",
      " Rotational temperature (Kelvin)      1.67171",
      "    1 imaginary frequencies ignored.",
      " Sum of electronic and thermal Energies=               -76.344521",
  };
  return pieces;
}

TEST(ScannerPrefilter, SameStructuresAsOfferingEveryLineOnRandomMixes) {
  const std::vector<std::string>& pieces = mix_pieces();
  std::mt19937 random(42);
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(1, 120);
  const char* line_ends[] = {"\n", "\r\n", "\r"};
  std::uniform_int_distribution<int> line_end(0, 2);
  for (int file = 0; file < 400; ++file) {
    std::string text;
    for (int i = length(random); i > 0; --i) text += pieces[pick(random)] + line_ends[line_end(random)];
    const std::string expected = offered_every_line(text);
    const std::string actual = read_by_the_scanner(text);
    if (actual != expected) {
      ADD_FAILURE() << "file " << file << " differs:\n" << text;
      return;
    }
  }
}

// Mixes of a few MB: lines and CR LF pairs cut by the reader's block ends,
// long runs of lines that no attribute takes between the ones they take.
TEST(ScannerPrefilter, SameStructuresAsOfferingEveryLineOnLargeMixes) {
  const std::vector<std::string>& pieces = mix_pieces();
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::uniform_int_distribution<int> numbers(0, 400);
  const char* line_ends[] = {"\n", "\r\n", "\r"};
  std::uniform_int_distribution<int> line_end(0, 2);
  for (int file = 0; file < 3; ++file) {
    std::string text;
    while (text.size() < (std::size_t{1} << 20) * (file + 1)) {
      const char* end = line_ends[line_end(random)];
      for (int i = numbers(random); i > 0; --i)
        text += "    1   6   0   0.000000   -1.208000    0.000000" + std::string(end);
      text += pieces[pick(random)] + end;
    }
    EXPECT_EQ(read_by_the_scanner(text), offered_every_line(text)) << "file " << file;
  }
}

}  // namespace
}  // namespace korvan
