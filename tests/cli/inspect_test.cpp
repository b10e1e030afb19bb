#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "cli/inspect_command.h"
#include "core/job/estructura.h"
#include "core/reading/read_output.h"
#include "core/report/structure_json.h"
#include "core/report/structure_text.h"
#include "core/report/terminal_text.h"
#include "support/command_outcome.h"
#include "support/file_bytes.h"
#include "support/shell_command.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

const std::string TWO_JOBS = std::string(KORVAN_TEST_DATA_DIR) + "/inspect_two_jobs.log";

using Outcome = testing_support::CommandOutcome;

Outcome inspect(const std::string& file, bool json) {
  return testing_support::run_in_process(execute_inspect, InspectOptions{file, json});
}

TEST(InspectCommand, PrintsEachJobAsTheViewerShowsIt) {
  Outcome outcome = inspect(TWO_JOBS, false);
  EXPECT_EQ(outcome.code, 0);
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.out,
            "--- Job 1 ---\n"
            "=== Summary ===\n"
            "Job Title: water TS\n"
            "Charge / Multiplicity: 0 / 1\n"
            "\n"
            "=== Thermochemistry ===\n"
            "SCF Energy: -76.408953  (Hartree)\n"
            "Sum elec + thermal Free Energies (G): -76.405586  (Hartree)\n"
            "Temperature: 298.150000 K\n"
            "\n"
            "=== Frequencies ===\n"
            "Imag. frequency (cm\u207b\u00b9): -1713.452200\n"
            "\n"
            "=== Termination ===\n"
            "Normal termination of Gaussian\n"
            "\n"
            "=== Orbitals (last set) ===\n"
            "Alpha  occ. eigenvalues:\n"
            "  -19.137530    -0.997740\n"
            "\n"
            "Alpha virt. eigenvalues:\n"
            "    0.064320\n"
            "--- Job 2 ---\n"
            "=== Summary ===\n"
            "\n"
            "=== Frequencies ===\n"
            "Imaginary frequencies (count): 2\n");
}

TEST(InspectCommand, JsonHasTheNineteenFieldsInTableOrderThenTheThermochemistryInput) {
  Outcome outcome = inspect(TWO_JOBS, true);
  ASSERT_EQ(outcome.code, 0);
  const nlohmann::ordered_json document = nlohmann::ordered_json::parse(outcome.out);
  ASSERT_EQ(document.size(), 3u);
  EXPECT_EQ(document.begin().key(), "file");
  EXPECT_EQ(document["file"], TWO_JOBS);
  EXPECT_EQ(std::next(document.begin()).key(), "program");
  EXPECT_EQ(document["program"], "Gaussian");  // the fixture prints no " Gaussian 16:" line
  const auto& structures = document["structures"];
  ASSERT_EQ(structures.size(), 2u);
  for (const auto& structure : structures) {
    ASSERT_EQ(structure.size(), 23u);
    EXPECT_EQ(std::prev(structure.end()).key(), "thermo_input");
    std::size_t i = 0;
    for (auto field = structure.begin(); i < Estructura::FIELD_NAMES.size(); ++field, ++i) {
      EXPECT_EQ(field.key(), Estructura::FIELD_NAMES[i]);
      std::vector<std::string> keys;
      for (auto part = field.value().begin(); part != field.value().end(); ++part) keys.push_back(part.key());
      EXPECT_EQ(keys, (std::vector<std::string>{"found", "active", "line", "value"})) << field.key();
    }
  }

  const auto& first = structures[0];
  EXPECT_EQ(first["chkPointFil"]["value"], "ts.chk\n");
  EXPECT_EQ(first["chkPointFil"]["line"], 5);
  EXPECT_EQ(first["jobtitle"]["value"], " water TS\n");
  EXPECT_EQ(first["frecNeg"]["value"], -1713.4522);
  EXPECT_EQ(first["frecNeg"]["found"], true);
  EXPECT_EQ(first["frecNeg"]["active"], false);
  EXPECT_EQ(first["zpe"],
            (nlohmann::ordered_json{{"found", false}, {"active", true}, {"line", nullptr}, {"value", "nan"}}));
  EXPECT_EQ(first["isAnOptFreq"]["value"], true);
  EXPECT_EQ(first["scf"]["value"], "-76.4089533448");
  EXPECT_EQ(first["scf"]["active"], true);
  EXPECT_EQ(first["normalTerm"]["value"], true);
  EXPECT_EQ(first["multFreqs"]["value"], "nan");
  EXPECT_EQ(first["chargeMultiplicity"]["value"], (nlohmann::ordered_json{{"Charge", "0"}, {"Multiplicity", "1"}}));
  EXPECT_EQ(first["listaOrbitales"]["value"], (nlohmann::ordered_json{{"A", {"-19.13753", "-0.99774"}},
                                                                      {"AL", {"0.06432"}},
                                                                      {"B", nlohmann::ordered_json::array()},
                                                                      {"BL", nlohmann::ordered_json::array()}}));
  EXPECT_EQ(first["listaOrbitales"]["line"], 16);
  // The block lacks the mass, the rotational data and the corrections: what
  // it printed is there, the rest null.
  EXPECT_EQ(first["thermo_input"], (nlohmann::ordered_json{{"frequencies", {-1713.4522, 3727.3648}},
                                                           {"temperature", 298.15},
                                                           {"pressure", 1.0},
                                                           {"mass", nullptr},
                                                           {"atoms", nullptr},
                                                           {"symmetry_number", nullptr},
                                                           {"rotational_temperatures", nlohmann::ordered_json::array()},
                                                           {"rotational_constants", nlohmann::ordered_json::array()},
                                                           {"multiplicity", 1},
                                                           {"electronic_energy", nullptr},
                                                           {"point_group", nullptr},
                                                           {"geometry_symmetry_number", nullptr}}));
  // The fixture prints no geometry.
  EXPECT_EQ(first["formula"], nullptr);
  EXPECT_EQ(first["charge"], 0);
  EXPECT_EQ(first["geometry"], nullptr);

  const auto& second = structures[1];
  EXPECT_EQ(second["multFreqs"]["value"], 2);
  EXPECT_EQ(second["chkPointFil"]["value"], "");
  EXPECT_EQ(second["normalTerm"]["value"], false);
  EXPECT_EQ(second["scf"]["value"], "nan");
  EXPECT_EQ(second["listaOrbitales"]["value"], nullptr);
  EXPECT_EQ(second["chargeMultiplicity"]["value"], nullptr);
  EXPECT_EQ(second["thermo_input"], nullptr);
}

TEST(InspectCommand, JsonGivesTheFormulaChargeGeometryAndPointGroupOfEachJob) {
  const Outcome outcome = inspect(std::string(KORVAN_TEST_DATA_DIR) + "/orca/orca5_freq.out", true);
  ASSERT_EQ(outcome.code, 0);
  const nlohmann::ordered_json structure = nlohmann::ordered_json::parse(outcome.out)["structures"][0];
  std::vector<std::string> keys;
  for (auto field = structure.begin(); field != structure.end(); ++field) keys.push_back(field.key());
  EXPECT_EQ(std::vector<std::string>(keys.end() - 4, keys.end()),
            (std::vector<std::string>{"formula", "charge", "geometry", "thermo_input"}));
  EXPECT_EQ(structure["formula"], "HNO2");
  EXPECT_EQ(structure["charge"], 0);
  ASSERT_EQ(structure["geometry"].size(), 4u);
  EXPECT_EQ(structure["geometry"][0], (nlohmann::ordered_json{7, 1.677524, -0.098495, 0.088495}));
  EXPECT_EQ(structure["geometry"][3], (nlohmann::ordered_json{1, -1.515776, 0.166342, -0.094362}));
  // ORCA printed "Point Group:  C1, Symmetry Number:   1" for this planar
  // HONO run without symmetry: its geometry is Cs, sigma 1 all the same.
  EXPECT_EQ(structure["thermo_input"]["symmetry_number"], 1);
  EXPECT_EQ(structure["thermo_input"]["point_group"], "Cs");
  EXPECT_EQ(structure["thermo_input"]["geometry_symmetry_number"], 1);
}

TEST(InspectCommand, AFileWithoutJobsIsAFailedRead) {
  const testing_support::TempFolder folder;
  const std::string files[] = {std::string(KORVAN_TEST_DATA_DIR) + "/inspect_no_job.log",
                               folder.write("empty.log", "").string(),
                               folder.write("notes.txt", "SLURM_JOB_ID=99\nmodule load orca/5.0.4\n").string(),
                               // A README that quotes the line opening a Gaussian job.
                               folder.write("README", "A log starts with\n Initial command:\n").string()};
  for (const std::string& file : files)
    for (bool json : {false, true}) {
      const Outcome outcome = inspect(file, json);
      EXPECT_EQ(outcome.code, 1) << file;
      EXPECT_EQ(outcome.out, "") << file;
      EXPECT_EQ(outcome.err, "korvan-cli: " + file + ": not recognised as a Gaussian or ORCA output\n");
    }
}

TEST(InspectCommand, AFailedReadIsReportedOnStderrWithExitOne) {
  Outcome outcome = inspect("/no/such/dir/ts.log", false);
  EXPECT_EQ(outcome.code, 1);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, "korvan-cli: /no/such/dir/ts.log: cannot open: No such file or directory\n");
  EXPECT_EQ(inspect("/no/such/dir/ts.log", true).code, 1);
}

// The output as one document made after the whole read, as inspect made it
// before it printed job by job: the same bytes are expected.
std::string whole_document(const std::string& file, bool json) {
  const OutputReading reading = read_output(file);
  if (!json) {
    std::string text;
    for (std::size_t i = 0; i < reading.structures.size(); ++i)
      text += "--- Job " + std::to_string(i + 1) + " ---\n" + terminal_text(format_structure(*reading.structures[i]));
    return text;
  }
  nlohmann::ordered_json structures = nlohmann::ordered_json::array();
  for (const auto& estructura : reading.structures) structures.push_back(structure_json(*estructura));
  const nlohmann::ordered_json document = {
      {"file", valid_utf8_text(file)}, {"program", program_label(reading)}, {"structures", structures}};
  return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

TEST(InspectCommand, JobByJobOutputIsTheWholeDocumentByteForByte) {
  std::vector<std::string> files = {TWO_JOBS};
  const std::filesystem::path corpus(KORVAN_CORPUS_DIR);
  if (std::filesystem::is_directory(corpus))
    for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus))
      if (entry.is_regular_file() && entry.path().extension() != ".md") files.push_back(entry.path().string());
  int compared = 0;
  for (const std::string& file : files) {
    try {
      if (read_output(file).structures.empty()) continue;  // a failed read, covered above
    } catch (const ReadError&) {
      continue;  // a file that fails is covered below
    }
    for (bool json : {false, true}) {
      const Outcome outcome = inspect(file, json);
      ASSERT_EQ(outcome.code, 0) << file << outcome.err;
      EXPECT_EQ(outcome.out, whole_document(file, json)) << file << (json ? " --json" : "");
    }
    ++compared;
  }
  EXPECT_GT(compared, 1);
}

TEST(InspectCommand, AReadFailingAfterSomeJobsPrintsNoneOfThem) {
  const testing_support::TempFolder folder;
  std::string text = testing_support::read_bytes(TWO_JOBS);
  text += " Initial command:\n caf\xe9\n";
  const std::string file = folder.write("broken.log", text).string();
  for (bool json : {false, true}) {
    const Outcome outcome = inspect(file, json);
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find(": not valid UTF-8 text"), std::string::npos) << outcome.err;
  }
}

int exit_code(const std::string& arguments) {
  return testing_support::run_shell(std::string(KORVAN_CLI_PATH) + " " + arguments).code;
}

TEST(InspectCommand, ExitCodesOfTheProgram) {
  EXPECT_EQ(exit_code("inspect " + TWO_JOBS), 0);
  EXPECT_EQ(exit_code("inspect --json " + TWO_JOBS), 0);
  EXPECT_EQ(exit_code("inspect /no/such/dir/ts.log"), 1);
  EXPECT_EQ(exit_code("inspect"), 2);
  EXPECT_EQ(exit_code("inspect --bogus " + TWO_JOBS), 2);
  EXPECT_EQ(exit_code(""), 2);
}

}  // namespace
}  // namespace korvan
