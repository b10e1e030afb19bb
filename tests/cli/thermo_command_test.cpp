// `korvan-cli thermo`: the table, the JSON, the exit codes. Expected numbers
// come from the fixture's inputs evaluated separately (python3, CODATA 2018)
// or from what Gaussian printed in a corpus file.

#include "cli/thermo_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/command_outcome.h"
#include "support/corpus.h"
#include "support/shell_command.h"

namespace korvan {
namespace {

using testing_support::run_shell;

const std::string THREE_JOBS = std::string(KORVAN_TEST_DATA_DIR) + "/thermo_three_jobs.log";
const std::string NO_FREQUENCIES = std::string(KORVAN_TEST_DATA_DIR) + "/window/no-thermo.log";

using Outcome = testing_support::CommandOutcome;

Outcome thermo(const ThermoOptions& options) { return testing_support::run_in_process(execute_thermo, options); }

ThermoOptions options_for(const std::string& file) {
  ThermoOptions options;
  options.file = file;
  return options;
}

TEST(ThermoCommand, PrintsTheConditionsThenOneLinePerJobWithFrequencies) {
  const Outcome outcome = thermo(options_for(THREE_JOBS));
  EXPECT_EQ(outcome.code, 0);
  EXPECT_EQ(outcome.err, "");
  EXPECT_EQ(outcome.out,
            "File: " + THREE_JOBS +
                "\n"
                "Temperature (K): 298.15 (the file's)\n"
                "Pressure (atm): 1.0\n"
                "Frequency scale factor: 1.0\n"
                "Quasi-harmonic entropy: none\n"
                "Quasi-harmonic enthalpy: none\n"
                "Quasi-harmonic cutoff (cm\u207b\u00b9): 100.0\n"
                "Energies in Hartree per particle\n"
                "\n"
                " Job               E             ZPE               H             T\u00b7S          T\u00b7qh-S"
                "               G            qh-G\n"
                "   1     -100.000000        0.006835      -99.989123        0.027555        0.027555     -100.016678"
                "     -100.016678\n"
                "   2  no thermochemistry: missing the molecular mass\n"
                "\n"
                "Job 1 leaves out 1 imaginary mode (cm\u207b\u00b9): -250.0000\n");
}

TEST(ThermoCommand, JsonHasOneObjectPerJobWithTheIssuesKeys) {
  ThermoOptions options = options_for(THREE_JOBS);
  options.json = true;
  options.temperature = 350.0;
  options.concentration = 1.0;
  options.treatment.scale = 0.97;
  options.treatment.qs = "grimme";
  const Outcome outcome = thermo(options);
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  const nlohmann::ordered_json jobs = nlohmann::ordered_json::parse(outcome.out);
  ASSERT_EQ(jobs.size(), 3u);
  std::vector<std::string> keys;
  for (auto field = jobs[0].begin(); field != jobs[0].end(); ++field) keys.push_back(field.key());
  const std::vector<std::string> expected_keys = {"job",
                                                  "temperature",
                                                  "pressure",
                                                  "concentration",
                                                  "scale",
                                                  "qs",
                                                  "qh",
                                                  "cutoff",
                                                  "electronic_energy",
                                                  "frequency_job_energy",
                                                  "spc_energy",
                                                  "zpe",
                                                  "enthalpy",
                                                  "qh_enthalpy",
                                                  "entropy_term",
                                                  "qh_entropy_term",
                                                  "free_energy",
                                                  "qh_free_energy",
                                                  "imaginary_frequencies",
                                                  "symmetry_number",
                                                  "electronic_partition_function"};
  EXPECT_EQ(keys, expected_keys);
  const auto& first = jobs[0];
  EXPECT_EQ(first["job"], 1);
  EXPECT_EQ(first["temperature"], 350.0);
  EXPECT_EQ(first["pressure"], nullptr);
  EXPECT_EQ(first["concentration"], 1.0);
  EXPECT_EQ(first["scale"], 0.97);
  // The treatment asked for, with the cutoff left out at its 100 cm-1.
  EXPECT_EQ(first["qs"], "grimme");
  EXPECT_EQ(first["qh"], "none");
  EXPECT_EQ(first["cutoff"], 100.0);
  EXPECT_EQ(first["electronic_energy"], -100.0);
  EXPECT_NEAR(first["zpe"].get<double>(), 0.006629468, 1e-9);
  EXPECT_NEAR(first["enthalpy"].get<double>(), -99.988488297, 1e-9);
  EXPECT_EQ(first["qh_enthalpy"], first["enthalpy"]);
  EXPECT_NEAR(first["entropy_term"].get<double>(), 0.029545556, 1e-9);
  EXPECT_NEAR(first["qh_entropy_term"].get<double>(), 0.029546129, 1e-9);
  EXPECT_NEAR(first["free_energy"].get<double>(), -100.018033854, 1e-9);
  EXPECT_NEAR(first["qh_free_energy"].get<double>(), -100.018034427, 1e-9);
  ASSERT_EQ(first["imaginary_frequencies"].size(), 1u);
  EXPECT_DOUBLE_EQ(first["imaginary_frequencies"][0].get<double>(), -250.0 * 0.97);
  for (const auto& [index, reason] : {std::pair{1, "missing the molecular mass"}, {2, "no frequency calculation"}}) {
    EXPECT_EQ(jobs[index]["free_energy"], nullptr);
    EXPECT_EQ(jobs[index]["reason"], reason);
  }
  // A job without frequencies gets no treatment.
  for (const char* key : {"qs", "qh", "cutoff"}) EXPECT_TRUE(jobs[2][key].is_null()) << key;
}

TEST(ThermoCommand, TheSymmetryNumberIsTheFilesTheGeometrysOrTheOneGiven) {
  const std::string orca_ts = std::string(KORVAN_CORPUS_DIR) + "/orca/rmg-arkane/Orca_TS_test.log";
  if (!std::filesystem::exists(orca_ts)) GTEST_SKIP() << orca_ts << " is absent";
  ThermoOptions options = options_for(orca_ts);
  options.json = true;
  const auto first_job = [&](const ThermoOptions& asked) {
    const Outcome outcome = thermo(asked);
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    return nlohmann::ordered_json::parse(outcome.out)[0];
  };
  // ORCA 4.0 assumed sigma = 3 for the C3v F...CH3...Cl- transition state,
  // which its geometry's point group gives too.
  const nlohmann::ordered_json file = first_job(options);
  EXPECT_EQ(file["symmetry_number"], 3);
  options.symmetry = "geometry";
  EXPECT_EQ(first_job(options)["free_energy"], file["free_energy"]);
  // sigma = 1 lowers G by k T ln 3 = 0.0010372930983684892 Hartree at
  // 298.15 K (CODATA 2018, python3).
  options.sigma = 1;
  const nlohmann::ordered_json given = first_job(options);
  EXPECT_EQ(given["symmetry_number"], 1);
  EXPECT_NEAR(file["free_energy"].get<double>() - given["free_energy"].get<double>(), 0.0010372930983684892, 1e-12);
  EXPECT_EQ(given["enthalpy"], file["enthalpy"]);
}

TEST(ThermoCommand, AnAtomsSinglePointGetsTranslationAndElectronicTermsAlone) {
  // A Cl atom (2P, multiplicity 2) of a single point: no frequency job. By
  // hand (python3, CODATA 2018, m = 34.9688527 amu, T = 298.15 K, 1 atm): H =
  // E + 5/2 kT and G = H - T (S_trans + S_el), with Sackur-Tetrode's S_trans
  // and S_el = k ln 2; with --spin-orbit q_el = 4 exp(Ebar/kT) + 2 exp(-(882.352
  // cm-1 - Ebar)/kT), Ebar = 2 * 882.352 / 6 cm-1 (NIST), = 16.654186125782644.
  ThermoOptions options = options_for(std::string(KORVAN_TEST_DATA_DIR) + "/atoms/chlorine_single_point.log");
  options.json = true;
  options.temperature = 298.15;
  Outcome outcome = thermo(options);
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  const nlohmann::ordered_json plain = nlohmann::ordered_json::parse(outcome.out)[0];
  EXPECT_NEAR(plain["free_energy"].get<double>(), -460.1523772031103, 1e-10);
  EXPECT_EQ(plain["electronic_partition_function"], 2.0);
  EXPECT_EQ(plain["zpe"], 0.0);
  // No vibrations: no treatment of them.
  for (const char* key : {"qs", "qh", "cutoff"}) EXPECT_TRUE(plain[key].is_null()) << key;
  options.spin_orbit = true;
  outcome = thermo(options);
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  const nlohmann::ordered_json spin_orbit = nlohmann::ordered_json::parse(outcome.out)[0];
  EXPECT_NEAR(spin_orbit["electronic_partition_function"].get<double>(), 16.654186125782644, 1e-8);
  EXPECT_NEAR(spin_orbit["free_energy"].get<double>(), -460.15437841655546, 1e-10);
  EXPECT_NEAR(spin_orbit["enthalpy"].get<double>(), -460.1356513887112, 1e-10);
  // Without --temperature the atom is taken at 298.15 K and 1 atm.
  options.temperature.reset();
  outcome = thermo(options);
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_NEAR(nlohmann::ordered_json::parse(outcome.out)[0]["free_energy"].get<double>(), -460.15437841655546, 1e-10);
  // Given levels win: one level of degeneracy 2 is the multiplicity's.
  options.levels = std::vector<ElectronicLevel>{{2, 0}};
  EXPECT_NEAR(nlohmann::ordered_json::parse(thermo(options).out)[0]["free_energy"].get<double>(), -460.1523772031103,
              1e-10);
  // The table says the temperature is the default: the file printed none.
  options.json = false;
  EXPECT_NE(thermo(options).out.find("Temperature (K): 298.15 (the default)\n"), std::string::npos);
}

TEST(ThermoCommand, OneJobOnly) {
  ThermoOptions options = options_for(THREE_JOBS);
  options.job = 2;
  options.json = true;
  const Outcome outcome = thermo(options);
  EXPECT_EQ(outcome.code, 1) << "the only job asked for gives no thermochemistry";
  EXPECT_EQ(nlohmann::json::parse(outcome.out).size(), 1u);
  options.job = 4;
  EXPECT_EQ(thermo(options).err, "korvan-cli: " + THREE_JOBS + ": no job 4\n");
  options.job = 3;
  EXPECT_EQ(thermo(options).err, "korvan-cli: " + THREE_JOBS + ": job 3 has no frequencies\n");
}

TEST(ThermoCommand, AFileWithoutFrequenciesOrUnreadableExitsOne) {
  const Outcome none = thermo(options_for(NO_FREQUENCIES));
  EXPECT_EQ(none.code, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "korvan-cli: " + NO_FREQUENCIES + ": no job with frequencies\n");
  // A read error reads as inspect's: the path as given, control bytes replaced.
  const Outcome missing = thermo(options_for("/no/such/dir/ts.log"));
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.err, "korvan-cli: /no/such/dir/ts.log: cannot open: No such file or directory\n");
  const Outcome directory = thermo(options_for(KORVAN_TEST_DATA_DIR));
  EXPECT_EQ(directory.err, "korvan-cli: " + std::string(KORVAN_TEST_DATA_DIR) + ": cannot read: Is a directory\n");
  const Outcome escaped = thermo(options_for("/no/such/dir/\x1b[2Jts.log"));
  EXPECT_EQ(escaped.err, "korvan-cli: /no/such/dir/\uFFFD[2Jts.log: cannot open: No such file or directory\n");
}

TEST(ThermoCommand, BadConditionsAreUsageErrorsWithTheReason) {
  const struct {
    void (*set)(ThermoOptions&);
    const char* reason;
  } cases[] = {
      {[](ThermoOptions& o) { o.temperature = 0.0; }, "--temperature: must be a finite number greater than 0"},
      {[](ThermoOptions& o) { o.temperature = -5.0; }, "--temperature: must be a finite number greater than 0"},
      {[](ThermoOptions& o) { o.temperature = NAN; }, "--temperature: must be a finite number greater than 0"},
      {[](ThermoOptions& o) { o.temperature = INFINITY; }, "--temperature: must be a finite number greater than 0"},
      {[](ThermoOptions& o) { o.pressure = 0.0; }, "--pressure: must be a finite number greater than 0"},
      {[](ThermoOptions& o) { o.concentration = -1.0; }, "--concentration: must be a finite number greater than 0"},
      {[](ThermoOptions& o) { o.treatment.scale = 0.0; }, "--scale: must be a finite number greater than 0"},
      {[](ThermoOptions& o) { o.treatment.cutoff = NAN; }, "--cutoff: must be a finite number greater than 0"},
      {[](ThermoOptions& o) {
         o.pressure = 1.0;
         o.concentration = 1.0;
       },
       "--pressure excludes --concentration"},
  };
  for (const auto& c : cases) {
    ThermoOptions options = options_for(THREE_JOBS);
    c.set(options);
    const Outcome outcome = thermo(options);
    EXPECT_EQ(outcome.code, 2) << c.reason;
    EXPECT_EQ(outcome.err, "korvan-cli: " + std::string(c.reason) + "\n");
    EXPECT_EQ(outcome.out, "");
  }
}

TEST(ThermoCommand, ExitCodesOfTheProgram) {
  const std::string cli = std::string(KORVAN_CLI_PATH) + " thermo ";
  EXPECT_EQ(run_shell(cli + THREE_JOBS).code, 0);
  EXPECT_EQ(run_shell(cli + THREE_JOBS + " --json --qs truhlar --qh head-gordon --cutoff 50").code, 0);
  EXPECT_EQ(run_shell(cli + NO_FREQUENCIES).code, 1);
  EXPECT_EQ(run_shell(cli + "/no/such/dir/ts.log").code, 1);
  for (const char* bad :
       {"--pressure 1 --concentration 1", "--qs bogus", "--qh grimme", "--temperature -1", "--temperature 300K",
        "--temperature nan", "--scale 0", "--cutoff 1e999", "--job x", "--bogus"}) {
    const auto outcome = run_shell(cli + THREE_JOBS + " " + bad);
    EXPECT_EQ(outcome.code, 2) << bad << ": " << outcome.out;
    EXPECT_NE(outcome.out, "") << bad << ": a usage error says why";
  }
  EXPECT_EQ(run_shell(std::string(KORVAN_CLI_PATH) + " thermo").code, 2);
}

const std::filesystem::path CORPUS = KORVAN_CORPUS_DIR;

// The first job of a corpus file as `thermo --json` gives it.
nlohmann::json corpus_first_job(const std::filesystem::path& file) {
  ThermoOptions options = options_for(file.string());
  options.json = true;
  const Outcome outcome = thermo(options);
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  return nlohmann::json::parse(outcome.out).at(0);
}

TEST(ThermoCommand, EqualsGaussiansPrintedValuesForACorpusFile) {
  KORVAN_SKIP_WITHOUT_CORPUS(CORPUS / "gaussian/goodvibes-examples/H2O.out");
  const nlohmann::json job = corpus_first_job(CORPUS / "gaussian/goodvibes-examples/H2O.out");
  // " Sum of electronic and zero-point Energies= -76.347356", "Enthalpies= -76.343577",
  // "Free Energies= -76.365035"; zero-point correction 0.020772.
  EXPECT_NEAR(job["zpe"].get<double>(), 0.020772, 1e-6);
  EXPECT_NEAR(job["enthalpy"].get<double>(), -76.343577, 1e-6);
  EXPECT_NEAR(job["free_energy"].get<double>(), -76.365035, 1e-6);
  EXPECT_NEAR(job["entropy_term"].get<double>(), -76.343577 + 76.365035, 2e-6);
}

TEST(ThermoCommand, ReadsAnOrcaFileThroughTheSameEntryPoint) {
  KORVAN_SKIP_WITHOUT_CORPUS(CORPUS / "orca/rmg-arkane/Orca_TS_test.log");
  const nlohmann::json job = corpus_first_job(CORPUS / "orca/rmg-arkane/Orca_TS_test.log");
  EXPECT_TRUE(job["free_energy"].is_number());
  // The transition state's one imaginary mode, as ORCA prints it: "-503.24 cm**-1 ***imaginary mode***".
  EXPECT_EQ(job["imaginary_frequencies"], nlohmann::json::array({-503.24}));
}

TEST(ThermoCommand, AnOrcaJobWithOrcasQuasiRrhoGivesItsPrintedValues) {
  // tests/data/orca/orca5_freq.out prints ORCA 5's G = -205.38952991 and
  // H = -205.35939754 (Grimme's quasi-RRHO with 100 cm^-1 is ORCA's default).
  ThermoOptions options = options_for(std::string(KORVAN_TEST_DATA_DIR) + "/orca/orca5_freq.out");
  options.json = true;
  options.treatment.qs = "grimme";
  const Outcome outcome = thermo(options);
  ASSERT_EQ(outcome.code, 0) << outcome.err;
  const nlohmann::json jobs = nlohmann::json::parse(outcome.out);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0]["temperature"], 298.15);
  EXPECT_NEAR(jobs[0]["qh_free_energy"].get<double>(), -205.38952991, 1e-6);
  EXPECT_NEAR(jobs[0]["enthalpy"].get<double>(), -205.35939754, 1e-6);
  EXPECT_EQ(jobs[0]["imaginary_frequencies"], nlohmann::json::array());
}

// --spc: the single point's electronic energy in place of the job's. The
// shifts are the printed energies' differences, by hand.
const std::string ORCA_DATA = std::string(KORVAN_TEST_DATA_DIR) + "/orca/";

nlohmann::json thermo_json(ThermoOptions options) {
  options.json = true;
  const Outcome outcome = thermo(options);
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  return outcome.code == 0 ? nlohmann::json::parse(outcome.out).at(0) : nlohmann::json();
}

TEST(ThermoSinglePoint, ReplacesTheJobsElectronicEnergyInEveryEnergy) {
  // hono_dlpno.out: orca5_freq.out's geometry turned and moved, its last
  // "FINAL SINGLE POINT ENERGY -205.512345678901"; the job's own is
  // -205.381295518158: a shift of -0.131050160743 Hartree.
  const nlohmann::json plain = thermo_json(options_for(ORCA_DATA + "orca5_freq.out"));
  ThermoOptions options = options_for(ORCA_DATA + "orca5_freq.out");
  options.single_point = ORCA_DATA + "hono_dlpno.out";
  const nlohmann::json corrected = thermo_json(options);
  EXPECT_EQ(plain["spc_energy"], nullptr);
  EXPECT_EQ(corrected["spc_energy"], -205.512345678901);
  EXPECT_EQ(corrected["frequency_job_energy"], -205.381295518158);
  EXPECT_EQ(corrected["electronic_energy"], -205.512345678901);
  for (const char* key : {"enthalpy", "qh_enthalpy", "free_energy", "qh_free_energy"})
    EXPECT_NEAR(corrected[key].get<double>() - plain[key].get<double>(), -0.131050160743, 1e-10) << key;
  EXPECT_EQ(corrected["zpe"], plain["zpe"]);
  EXPECT_EQ(corrected["entropy_term"], plain["entropy_term"]);

  options.json = false;
  const Outcome table = thermo(options);
  EXPECT_NE(table.out.find("Single point: " + ORCA_DATA +
                           "hono_dlpno.out job 1 (dlpno-ccsd(t) def2-tzvp def2-tzvp/c; FINAL SINGLE POINT ENERGY): "
                           "E=-205.512345678901\n"),
            std::string::npos)
      << table.out;
}

TEST(ThermoSinglePoint, TheEthaneSinglePointAsTwoFilesOrAsTheLinkJob) {
  const std::filesystem::path corpus = std::filesystem::path(KORVAN_CORPUS_DIR) / "gaussian/goodvibes-examples";
  KORVAN_SKIP_WITHOUT_CORPUS(corpus);
  // E_freq -79.8304209466 ("SCF Done" of the frequency job), E_spc
  // -79.8583990481 (6-311G(d,p)): G moves by -0.0279781015 Hartree.
  const nlohmann::json plain = thermo_json(options_for((corpus / "ethane.out").string()));
  ThermoOptions two_files = options_for((corpus / "ethane.out").string());
  two_files.single_point = (corpus / "ethane_TZ.out").string();
  ThermoOptions link_job = options_for((corpus / "ethane_spc.out").string());
  link_job.job = 1;
  link_job.single_point = (corpus / "ethane_spc.out").string();
  link_job.single_point_job = 2;
  for (const ThermoOptions& options : {two_files, link_job}) {
    const nlohmann::json corrected = thermo_json(options);
    EXPECT_EQ(corrected["spc_energy"], -79.8583990481);
    EXPECT_EQ(corrected["frequency_job_energy"], -79.8304209466);
    EXPECT_NEAR(corrected["free_energy"].get<double>() - plain["free_energy"].get<double>(), -0.0279781015, 1e-10);
    EXPECT_NEAR(corrected["free_energy"].get<double>(), -79.806271, 5e-7);
  }
}

TEST(ThermoSinglePoint, ASinglePointThatCannotStandForTheJobIsAUsageError) {
  struct Case {
    const char* name;
    std::string file, single_point;
    std::string err;
  } cases[] = {
      {"another geometry", ORCA_DATA + "orca5_freq.out", ORCA_DATA + "hono_dlpno_other_geometry.out",
       "--spc: the single point " + ORCA_DATA + "hono_dlpno_other_geometry.out job 1 is on another geometry than " +
           ORCA_DATA + "orca5_freq.out job 1 (RMS 0.129 Å after alignment; the tolerance is 0.01 Å)\n"},
      {"several frequency jobs and no --job", THREE_JOBS, ORCA_DATA + "hono_dlpno.out",
       "--spc: " + THREE_JOBS + " holds 2 jobs with frequencies; choose one with --job\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ThermoOptions options = options_for(c.file);
    options.single_point = c.single_point;
    const Outcome outcome = thermo(options);
    EXPECT_EQ(outcome.code, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "korvan-cli: " + c.err);
  }
}

}  // namespace
}  // namespace korvan

namespace korvan {
namespace {

// The number after the last `label` in an output, as the program printed it.
double last_printed(const std::string& file, const std::string& label) {
  std::ifstream in(file);
  std::string line;
  double value = NAN;
  while (std::getline(in, line))
    if (const std::size_t at = line.find(label); at != std::string::npos) {
      std::istringstream rest(line.substr(line.find("...", at) + 3));
      rest >> value;
    }
  return value;
}

TEST(ThermoCommand, EachFileGetsItsOwnProgramsTreatmentUnlessOneIsGiven) {
  const std::filesystem::path corpus(KORVAN_CORPUS_DIR);
  KORVAN_SKIP_WITHOUT_CORPUS(corpus / "orca");
  // ORCA's final G holds Grimme's quasi-RRHO entropy at 100 cm-1 (ORCA 6
  // prints "using a reference frequency of 100.0 cm-1"; its "Cut-Off
  // Frequency 1.00 cm^-1" is another setting): Korvan's own G is the printed
  // one to 1e-6 Hartree.
  for (const char* file : {"orca/cclib-data/basicORCA6.0/dvb_ir.out", "orca/cclib-data/basicORCA5.0/dvb_ir.out",
                           "orca/rmg-arkane/Orca_TS_test.log", "orca/rmg-arkane/freq_orca_5.0.4.log",
                           "orca/rmg-arkane/Orca_opt_freq_test.log"}) {
    const std::string path = (corpus / file).string();
    ThermoOptions options = options_for(path);
    options.json = true;
    const Outcome own = thermo(options);
    ASSERT_EQ(own.code, 0) << file << own.err;
    const nlohmann::json job = nlohmann::json::parse(own.out).back();
    double printed = last_printed(path, "Final Gibbs free energy");
    if (std::isnan(printed)) printed = last_printed(path, "Final Gibbs free enthalpy");  // ORCA 4.0
    EXPECT_NEAR(job["qh_free_energy"].get<double>(), printed, 1e-6) << file;
    EXPECT_NE(job["qh_free_energy"], job["free_energy"]) << file;
    EXPECT_EQ(job["qs"], "grimme") << file;
    EXPECT_EQ(job["qh"], "none") << file;
    EXPECT_EQ(job["cutoff"], 100.0) << file;
    // --qs none: harmonic, as before any default per file.
    options.treatment.qs = "none";
    const nlohmann::json harmonic = nlohmann::json::parse(thermo(options).out).back();
    EXPECT_EQ(harmonic["qh_free_energy"], harmonic["free_energy"]) << file;
    EXPECT_EQ(harmonic["free_energy"], job["free_energy"]) << file;
    EXPECT_EQ(harmonic["qs"], "none") << file;
    EXPECT_TRUE(harmonic["cutoff"].is_null()) << file;
  }
  // A Gaussian file's own treatment is harmonic: the table is the one of --qs none.
  const std::string gaussian = (corpus / "gaussian/goodvibes-examples/methane.log").string();
  ThermoOptions harmonic = options_for(gaussian);
  harmonic.treatment.qs = "none";
  EXPECT_EQ(thermo(options_for(gaussian)).out, thermo(harmonic).out);
  ThermoOptions own = options_for(gaussian);
  own.json = true;
  const nlohmann::json job = nlohmann::json::parse(thermo(own).out).back();
  EXPECT_EQ(job["qs"], "none");
  EXPECT_EQ(job["qh"], "none");
  EXPECT_TRUE(job["cutoff"].is_null());
}

}  // namespace
}  // namespace korvan
