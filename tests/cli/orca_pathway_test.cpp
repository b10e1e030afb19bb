// A pathway run on ORCA outputs: F- + CH3Cl -> CH3F + Cl- through the ORCA
// 4.0 transition state of tests/data/orca/orca4_ts.out. The panel texts in
// sn2/pathway.panels.txt were checked by hand against the printed energies
// (in kcal/mol, F = 627.5095): dG = F(-33.908 + 33.8805) = -17.26;
// dG# = F(-33.85584307 + 33.8805) - RT ln(0.08206 T) = 13.58; dH = -18.2 and
// 7.16; dZPE = -18.2 and 7.66; and an Eckart factor evaluated separately
// (ALPH1 33.44, ALPH2 112.91, u 2.43, kappa 1.30, k = 8.95e+02).

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/batch/batch_runner.h"
#include "cli/run_command.h"
#include "support/command_outcome.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

const fs::path ORCA = fs::path(KORVAN_TEST_DATA_DIR) / "orca";

using CliResult = testing_support::CommandOutcome;

CliResult run_cli(const RunOptions& options) { return testing_support::run_in_process(execute_run, options); }

RunOptions sn2_pathway() {
  RunOptions options;
  options.title = "F- + CH3Cl (ORCA)";
  options.files = {(ORCA / "sn2/fluoride.out").string(), (ORCA / "sn2/chloromethane.out").string(),
                   (ORCA / "orca4_ts.out").string(), (ORCA / "sn2/fluoromethane.out").string(),
                   (ORCA / "sn2/chloride.out").string()};
  return options;
}

std::string golden_panels() { return testing_support::read_bytes(ORCA / "sn2/pathway.panels.txt"); }

TEST(OrcaPathway, GivesTheHandCheckedPanels) {
  const CliResult result = run_cli(sn2_pathway());
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, golden_panels());
}

TEST(OrcaPathway, ProductTwoFromAnotherProgramOrLevelAddsANoteAndChangesNoNumber) {
  testing_support::TempFolder folder;
  std::string at_b3lyp = testing_support::read_bytes(ORCA / "sn2/chloride.out");
  const std::string keywords = "! PM3 Freq";
  at_b3lyp.replace(at_b3lyp.find(keywords), keywords.size(), "! B3LYP def2-SVP Freq");
  struct Case {
    const char* what;
    std::string chloride;
    std::string note;
  };
  const Case cases[] = {
      {"the same chloride as a Gaussian output prints it", (ORCA / "sn2/chloride_gaussian.log").string(),
       "korvan-cli: Mixed programs: The species come from different programs (React-1: ORCA 5.0.4, React-2: "
       "ORCA 5.0.4, Transition state: ORCA 4.0.1.2, Product-1: ORCA 5.0.4, Product-2: Gaussian). Energies "
       "from different programs or methods are rarely comparable; the results use them as given.\n"},
      {"the same chloride computed at another level", folder.write("chloride.out", at_b3lyp).string(),
       "korvan-cli: Mixed levels of theory: The species were computed at different levels of theory (React-1: "
       "pm3, React-2: pm3, Transition state: pm3, Product-1: pm3, Product-2: b3lyp def2-svp). Energies from "
       "different programs or methods are rarely comparable; the results use them as given.\n"},
  };
  for (const Case& c : cases) {
    RunOptions options = sn2_pathway();
    options.files[4] = c.chloride;
    const CliResult result = run_cli(options);
    EXPECT_EQ(result.code, 0) << c.what;
    EXPECT_EQ(result.out, golden_panels()) << c.what;
    EXPECT_EQ(result.err, c.note) << c.what;
  }
}

TEST(OrcaPathway, BatchRowsGiveWhatRunGives) {
  testing_support::TempFolder folder;
  const auto cell = [&](const char* file) { return fs::absolute(ORCA / file).string(); };
  const std::string species = cell("sn2/fluoride.out") + "," + cell("sn2/chloromethane.out") + "," +
                              cell("orca4_ts.out") + "," + cell("sn2/fluoromethane.out") + ",";
  BatchOptions options;
  options.table = folder.write("pathways.csv",
                               "title,react1,react2,ts,prod1,prod2\n"
                               "F- + CH3Cl (ORCA)," +
                                   species + cell("sn2/chloride.out") +
                                   "\n"
                                   "F- + CH3Cl (ORCA)," +
                                   species + cell("sn2/chloride_gaussian.log") + "\n");
  std::ostringstream out, err;
  EXPECT_EQ(run_batch(options, out, err), 0);
  EXPECT_EQ(out.str(), golden_panels() + golden_panels());
  EXPECT_EQ(err.str(),
            "korvan-cli: row 2 (F- + CH3Cl (ORCA)): Mixed programs: The species come from different programs "
            "(React-1: ORCA 5.0.4, React-2: ORCA 5.0.4, Transition state: ORCA 4.0.1.2, Product-1: ORCA 5.0.4, "
            "Product-2: Gaussian). Energies from different programs or methods are rarely comparable; the results "
            "use them as given.\n");
}

}  // namespace
}  // namespace korvan
