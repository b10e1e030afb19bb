// korvan-cli against what a careless or hostile shell session gives it:
// job numbers and numbers in odd forms, outputs on top of inputs, a stdout that cannot be
// written, names that are not UTF-8, terminal escapes in a title, tables from
// a pipe or with NUL bytes, mistyped commands. Each runs the built program.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

using testing_support::read_bytes;
using testing_support::TempFolder;
using testing_support::write_bytes;

const fs::path DATA = fs::path(KORVAN_TEST_DATA_DIR) / "run";
const std::string CLI = std::string("'") + KORVAN_CLI_PATH + "'";
const std::string REPLACEMENT = "\xEF\xBF\xBD";

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

// A folder holding copies of the run fixtures, in which commands run.
class HostileCli : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"minimum.log", "ts_two_jobs.log", "product.log"})
      fs::copy_file(DATA / name, folder_.path() / name);
  }

  // Runs `arguments` after korvan-cli in the folder; stdout and stderr apart
  // unless `redirection` sends stdout elsewhere.
  Outcome cli(const std::string& arguments, const std::string& redirection = "") const {
    return shell(CLI + " " + arguments, redirection);
  }

  // Runs a shell command line in the folder.
  Outcome shell(const std::string& line, const std::string& redirection = "") const {
    const fs::path out = folder_.path() / ".out";
    const fs::path err = folder_.path() / ".err";
    const std::string command = "cd '" + folder_.path().string() + "' && " + line + " " +
                                (redirection.empty() ? "> .out" : redirection) + " 2> .err";
    const int status = std::system(command.c_str());
    Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_bytes(out), read_bytes(err)};
    fs::remove(out);
    fs::remove(err);
    return outcome;
  }

  fs::path file(const std::string& name) const { return folder_.path() / name; }

  // A usage error (exit 2) whose message begins with `message`; nothing on stdout.
  static void expect_refused(const Outcome& outcome, const std::string& message) {
    EXPECT_EQ(outcome.code, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err.rfind("korvan-cli: " + message, 0), 0u) << outcome.err;
  }

  const std::string pathway = "--react1 minimum.log --ts ts_two_jobs.log --prod1 product.log";
  const std::string table_header = "title,react1,ts,ts_job,prod1\n";
  TempFolder folder_;
};

TEST_F(HostileCli, JobNumbersMeanTheSameInRunAndBatch) {
  enum class Means { job_2, no_such_job, not_a_job_number };
  struct Case {
    std::string text;
    Means means;
    std::string shown;  // the job named in "no job N"
  };
  const Case cases[] = {
      {"2", Means::job_2, ""},
      {" 2 ", Means::job_2, ""},
      {"\t02", Means::job_2, ""},
      {"00000000000000000002", Means::job_2, ""},
      {"010", Means::no_such_job, "10"},  // decimal, never octal
      {"0", Means::no_such_job, "0"},
      {"99999999999999999999", Means::no_such_job, "99999999999999999999"},
      {"+2", Means::not_a_job_number, ""},
      {"0x2", Means::not_a_job_number, ""},
      {"2.0", Means::not_a_job_number, ""},
      {"2e0", Means::not_a_job_number, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("job \"" + c.text + "\"");
    const Outcome run = cli("run --title one " + pathway + " --ts-job '" + c.text + "'");
    write_bytes(file("table.csv"), table_header + "one,minimum.log,ts_two_jobs.log,\"" + c.text + "\",product.log\n");
    const Outcome batch = cli("batch table.csv");
    switch (c.means) {
      case Means::job_2:
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(batch.code, 0) << batch.err;
        EXPECT_EQ(batch.out, run.out);
        break;
      case Means::no_such_job:
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, "korvan-cli: ts_two_jobs.log: no job " + c.shown + "\n");
        EXPECT_EQ(batch.code, 1);
        EXPECT_EQ(batch.err, "korvan-cli: row 1 (one): ts_two_jobs.log: no job " + c.shown + "\n");
        break;
      case Means::not_a_job_number:
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find("--ts-job: \"" + c.text + "\" is not a job number"), std::string::npos) << run.err;
        EXPECT_EQ(batch.code, 1);
        EXPECT_EQ(batch.err,
                  "korvan-cli: row 1 (one): Invalid table cell: ts_job: \"" + c.text + "\" is not a job number\n");
        break;
    }
  }
}

// thermo's --job once went through CLI11 alone: "010" was job 8, "0x1" job 1,
// " 1 " refused, 20 digits clamped; its numbers read "0x10" as 16 K.
TEST_F(HostileCli, ThermoReadsJobNumbersAndNumbersAsRunDoes) {
  fs::copy_file(fs::path(KORVAN_TEST_DATA_DIR) / "thermo_three_jobs.log", file("three.log"));
  const Outcome job_1 = cli("thermo three.log --job 1");
  ASSERT_EQ(job_1.code, 0) << job_1.err;
  enum class Means { job_1, no_such_job, refused };
  struct Case {
    std::string options;
    Means means;
    std::string shown;  // the job in "no job N", or the refused text
  };
  const Case cases[] = {
      {"--job ' 1 '", Means::job_1, ""},
      {"--job '\t01'", Means::job_1, ""},
      {"--job 00000000000000000001", Means::job_1, ""},
      {"--job 010", Means::no_such_job, "10"},
      {"--job 0", Means::no_such_job, "0"},
      {"--job 99999999999999999999", Means::no_such_job, "99999999999999999999"},
      {"--job +1", Means::refused, "--job: \"+1\" is not a job number"},
      {"--job 0x1", Means::refused, "--job: \"0x1\" is not a job number"},
      {"--job 1.0", Means::refused, "--job: \"1.0\" is not a job number"},
      {"--job 1 --temperature 0x10", Means::refused, "--temperature: \"0x10\" is not a decimal number"},
      {"--job 1 --temperature 0x1p8", Means::refused, "--temperature: \"0x1p8\" is not a decimal number"},
      {"--job 1 --pressure 0x1", Means::refused, "--pressure: \"0x1\" is not a decimal number"},
      {"--job 1 --scale 0x1", Means::refused, "--scale: \"0x1\" is not a decimal number"},
      {"--job 1 --cutoff abc", Means::refused, "--cutoff: \"abc\" is not a decimal number"},
      {"--job 1 --temperature inf", Means::refused, "--temperature: must be a finite number greater than 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    const Outcome outcome = cli("thermo three.log " + c.options);
    switch (c.means) {
      case Means::job_1:
        EXPECT_EQ(outcome.code, 0) << outcome.err;
        EXPECT_EQ(outcome.out, job_1.out);
        break;
      case Means::no_such_job:
        EXPECT_EQ(outcome.code, 1);
        EXPECT_EQ(outcome.err, "korvan-cli: three.log: no job " + c.shown + "\n");
        break;
      case Means::refused:
        EXPECT_EQ(outcome.code, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find(c.shown), std::string::npos) << outcome.err;
        break;
    }
  }
  // Blanks around a number, as a table cell allows (CLI11 alone refused them).
  EXPECT_EQ(cli("thermo three.log --temperature ' 350 '").out, cli("thermo three.log --temperature 350").out);
  write_bytes(file("table.csv"), table_header + "one,minimum.log,ts_two_jobs.log,2,product.log\n");
  EXPECT_EQ(cli("batch table.csv --jobs ' 2 '").code, 0);
  const Outcome scan = cli("scan " + pathway + " --ts-job 2 --temperatures 300 --cutoff 0x64");
  EXPECT_EQ(scan.code, 2);
  EXPECT_NE(scan.err.find("--cutoff: \"0x64\" is not a decimal number"), std::string::npos) << scan.err;
}

TEST_F(HostileCli, ADegeneracyThatIsNotAFiniteNumberAboveZeroIsAUsageError) {
  for (const char* degeneracy : {"-2", "0", "nan", "inf", "two"}) {
    const Outcome outcome = cli("run " + pathway + " --degeneracy=" + degeneracy);
    EXPECT_EQ(outcome.code, 2) << degeneracy;
    EXPECT_EQ(outcome.out, "") << degeneracy;
    EXPECT_EQ(outcome.err, "korvan-cli: --degeneracy: must be a finite number greater than 0\n") << degeneracy;
  }
  write_bytes(file("table.csv"),
              "title,react1,ts,ts_job,prod1,degeneracy\nminus,minimum.log,ts_two_jobs.log,,product.log,-2\n");
  const Outcome batch = cli("batch table.csv");
  EXPECT_EQ(batch.code, 1);
  EXPECT_EQ(batch.err,
            "korvan-cli: row 1 (minus): Invalid degeneracy: Reaction path degeneracy must be greater than 0.\n");
  EXPECT_EQ(cli("run " + pathway + " --degeneracy 0.5").code, 0);
}

TEST_F(HostileCli, SymmetryChoicesOutsideTheirFormsAreRefused) {
  for (const char* option : {"--symmetry both", "--ts-sigma 0", "--react1-sigma 2.5", "--prod1-sigma 1001"})
    EXPECT_EQ(cli("run " + pathway + " " + std::string(option)).code, 2) << option;
  EXPECT_EQ(cli("run " + pathway + " --symmetry geometry --ts-sigma 3").code, 0);
  write_bytes(file("table.csv"),
              "title,react1,ts,ts_job,prod1,symmetry,ts_sigma,spin_orbit,react1_levels\n"
              "both,minimum.log,ts_two_jobs.log,,product.log,both,,,\n"
              "zero,minimum.log,ts_two_jobs.log,,product.log,geometry,0,,\n"
              "maybe,minimum.log,ts_two_jobs.log,,product.log,,,maybe,\n"
              "levels,minimum.log,ts_two_jobs.log,,product.log,,,,2:0;2:1\n"
              "fine,minimum.log,ts_two_jobs.log,2,product.log,geometry,3,yes,\"2:0,2:139.2\"\n");
  const Outcome batch = cli("batch table.csv");
  EXPECT_EQ(batch.code, 1);
  EXPECT_EQ(batch.err,
            "korvan-cli: row 1 (both): Invalid table cell: symmetry: \"both\" is not file or geometry\n"
            "korvan-cli: row 2 (zero): Invalid table cell: ts_sigma: \"0\" is not a whole number from 1 to 1000\n"
            "korvan-cli: row 3 (maybe): Invalid table cell: spin_orbit: \"maybe\" is not yes/no, true/false or 1/0\n"
            "korvan-cli: row 4 (levels): Invalid table cell: react1_levels: \"2:0;2:1\" is not degeneracy:energy "
            "pairs such as 2:0,2:139.2\n");
}

TEST_F(HostileCli, OwnThermochemistryChoicesOutsideTheirFormsAreRefused) {
  // A printed free energy holds at its file's temperature and treatment only.
  const std::pair<const char*, const char*> refused[] = {
      {"--thermo both", "--thermo: both not in {file,korvan}"},
      {"--temperature 350", "--temperature needs --thermo korvan"},
      {"--thermo file --qs grimme", "--qs needs --thermo korvan"},
      {"--cutoff 50", "--cutoff needs --thermo korvan"},
      {"--thermo korvan --temperature -5", "--temperature: must be a finite number greater than 0"},
      {"--thermo korvan --scale 0", "--scale: must be a finite number greater than 0"},
      {"--thermo korvan --qh gordon", "--qh: gordon not in {none,head-gordon}"},
  };
  for (const auto& [option, message] : refused) {
    const Outcome outcome = cli("run " + pathway + " --ts-job 2 " + option);
    EXPECT_EQ(outcome.code, 2) << option;
    EXPECT_NE(outcome.err.find(message), std::string::npos) << option << ": " << outcome.err;
  }
  // The fixtures print sums but no frequencies: the choices reach the engine.
  const std::string missing =
      "Missing thermochemistry: React-1: missing the molecular mass, the rotational symmetry number, the rotational "
      "temperatures and the spin multiplicity\n";
  const Outcome own = cli("run " + pathway + " --ts-job 2 --thermo korvan --temperature 350 --qs grimme");
  EXPECT_EQ(own.code, 1);
  EXPECT_EQ(own.err, "korvan-cli: " + missing);
  write_bytes(file("table.csv"),
              "title,react1,ts,ts_job,prod1,thermo,temperature,scale,qs,qh,cutoff\n"
              "both,minimum.log,ts_two_jobs.log,2,product.log,both,,,,,\n"
              "file,minimum.log,ts_two_jobs.log,2,product.log,,350,,,,\n"
              "cold,minimum.log,ts_two_jobs.log,2,product.log,korvan,0,,,,\n"
              "qs,minimum.log,ts_two_jobs.log,2,product.log,korvan,,,rrho,,\n"
              "fine,minimum.log,ts_two_jobs.log,2,product.log,korvan,350,0.97,grimme,head-gordon,80\n");
  const Outcome batch = cli("batch table.csv");
  EXPECT_EQ(batch.code, 1);
  EXPECT_EQ(batch.err,
            "korvan-cli: row 1 (both): Invalid table cell: thermo: \"both\" is not file or korvan\n"
            "korvan-cli: row 2 (file): Invalid table cell: temperature: \"350\" is not empty without thermo korvan\n"
            "korvan-cli: row 3 (cold): Invalid table cell: temperature: \"0\" is not a finite number greater than 0\n"
            "korvan-cli: row 4 (qs): Invalid table cell: qs: \"rrho\" is not none, grimme or truhlar\n"
            "korvan-cli: row 5 (fine): " +
                missing);
}

TEST_F(HostileCli, OutputsThatAreInputsOrOneAnotherAreUsageErrors) {
  write_bytes(file("table.csv"), table_header + "one,minimum.log,ts_two_jobs.log,2,product.log\n");
  fs::create_symlink("minimum.log", file("link.log"));
  const std::string minimum = read_bytes(file("minimum.log"));
  const std::string table = read_bytes(file("table.csv"));
  struct Case {
    std::string arguments;
    std::string message;
  };
  const Case cases[] = {
      {"run " + pathway + " --ts-job 2 --save minimum.log",
       "--save and --react1 name the same file (minimum.log): an output must not replace an input"},
      {"run " + pathway + " --ts-job 2 --save ./minimum.log", "--save and --react1 name the same file"},
      {"run " + pathway + " --ts-job 2 --save link.log", "--save and --react1 name the same file"},
      // A second conformer's file and a single point are read too.
      {"run " + pathway + " --ts-job 2 --react1 second.log --save second.log",
       "--save and --react1 name the same file (second.log)"},
      {"run " + pathway + " --ts-job 2 --react1-spc spc.log --save spc.log",
       "--save and --react1-spc name the same file (spc.log): an output must not replace an input"},
      {"batch table.csv --csv table.csv", "--csv and the table name the same file (table.csv)"},
      {"batch table.csv --json product.log", "--json and the prod1 cell of row 1 name the same file (product.log)"},
      {"batch table.csv --save out.txt --json out.txt",
       "--save and --json name the same file (out.txt): the second write would replace the first"},
      {"batch table.csv --save out.txt --csv ./out.txt", "--save and --csv name the same file"},
      // scan refuses them as run and batch do.
      {"scan " + pathway + " --ts-job 2 --temperatures 300 --csv minimum.log",
       "--csv and --react1 name the same file (minimum.log): an output must not replace an input\n"},
      {"scan " + pathway + " --ts-job 2 --temperatures 300 --json ./product.log",
       "--json and --prod1 name the same file (./product.log): an output must not replace an input\n"},
      {"scan " + pathway + " --ts-job 2 --temperatures 300 --csv out.txt --json out.txt",
       "--csv and --json name the same file (out.txt): the second write would replace the first\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome outcome = cli(c.arguments);
    expect_refused(outcome, c.message);
    EXPECT_EQ(outcome.err.find("Run with --help"), std::string::npos) << outcome.err;
    EXPECT_EQ(read_bytes(file("minimum.log")), minimum);
    EXPECT_EQ(read_bytes(file("table.csv")), table);
    EXPECT_FALSE(fs::exists(file("out.txt")));
  }
  EXPECT_TRUE(fs::is_symlink(file("link.log")));
}

// batch --profiles names its diagrams after the rows ("1_one.svg") and the
// reactions ("reaction_OH_X.svg"); one of them once replaced a Gaussian file,
// the table or another output, with exit 0.
TEST_F(HostileCli, DiagramsThatWouldReplaceAnInputOrAnOutputAreUsageErrors) {
  fs::create_directory(file("diagrams"));
  const std::string minimum = read_bytes(file("minimum.log"));
  write_bytes(file("diagrams/1_one.svg"), minimum);
  write_bytes(file("table.csv"), table_header + "one,minimum.log,ts_two_jobs.log,2,product.log\n");
  write_bytes(file("own.csv"), table_header + "one,diagrams/1_one.svg,ts_two_jobs.log,2,product.log\n");
  write_bytes(file("channels.csv"),
              "title,react1,ts,ts_job,prod1,channel\none,minimum.log,ts_two_jobs.log,2,product.log,OH + X\n");
  write_bytes(file("diagrams/2_two.svg"), table_header +
                                              "one,../minimum.log,../ts_two_jobs.log,2,../product.log\ntwo,../"
                                              "minimum.log,../ts_two_jobs.log,2,../product.log\n");
  const std::string table = read_bytes(file("diagrams/2_two.svg"));
  struct Case {
    std::string arguments;
    std::string message;
  };
  const Case cases[] = {
      {"batch own.csv --profiles diagrams --profile-format svg",
       "--profiles (the diagram of row 1) and the react1 cell of row 1 name the same file (diagrams/1_one.svg): an "
       "output must not replace an input"},
      {"batch diagrams/2_two.svg --profiles diagrams --profile-format svg",
       "--profiles (the diagram of row 2) and the table name the same file (diagrams/2_two.svg)"},
      {"batch table.csv --profiles diagrams --profile-format svg --csv diagrams/../diagrams/1_one.svg",
       "--profiles (the diagram of row 1) and --csv name the same file (diagrams/1_one.svg): the second write would "
       "replace the first"},
      {"batch table.csv --profiles new --json new/1_one.png", "--profiles (the diagram of row 1) and --json name"},
      {"batch channels.csv --profiles . --profile-format svg --save reaction_OH_X.svg",
       "--profiles (the diagram of reaction OH + X) and --save name the same file (./reaction_OH_X.svg)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    expect_refused(cli(c.arguments), c.message);
    EXPECT_EQ(read_bytes(file("diagrams/1_one.svg")), minimum);
    EXPECT_EQ(read_bytes(file("diagrams/2_two.svg")), table);
    EXPECT_FALSE(fs::exists(file("new")));
    EXPECT_FALSE(fs::exists(file("reaction_OH_X.svg")));
  }
  // The same folder, no file in common: the diagram is written.
  const Outcome written = cli("batch table.csv --profiles diagrams --csv diagrams/summary.csv");
  EXPECT_EQ(written.code, 0) << written.err;
  EXPECT_TRUE(fs::exists(file("diagrams/1_one.png")));
}

// A link in the diagrams' folder named like a diagram reaches the file it
// links to, wherever that lies: an input, or an output not written yet.
TEST_F(HostileCli, DiagramNamesThatAreLinksToAnInputOrAnOutputAreUsageErrors) {
  write_bytes(file("table.csv"), table_header + "one,minimum.log,ts_two_jobs.log,2,product.log\n");
  const std::string minimum = read_bytes(file("minimum.log"));
  const std::string table = read_bytes(file("table.csv"));
  struct Case {
    std::string what;
    std::function<void()> link;
    std::string arguments;
    std::string message;
  };
  const Case cases[] = {
      {"a symbolic link to an input", [this] { fs::create_symlink("../minimum.log", file("d/1_one.svg")); },
       "batch table.csv --profiles d --profile-format svg",
       "--profiles (the diagram of row 1) and the react1 cell of row 1 name the same file (d/1_one.svg): an output "
       "must not replace an input"},
      {"a hard link to an input", [this] { fs::create_hard_link(file("minimum.log"), file("d/1_one.svg")); },
       "batch table.csv --profiles d --profile-format svg",
       "--profiles (the diagram of row 1) and the react1 cell of row 1 name the same file"},
      {"a symbolic link to the table", [this] { fs::create_symlink("../table.csv", file("d/1_one.svg")); },
       "batch table.csv --profiles d --profile-format svg",
       "--profiles (the diagram of row 1) and the table name the same file"},
      {"a symbolic link to the --csv file not written yet",
       [this] { fs::create_symlink("../cl.csv", file("d/1_one.png")); }, "batch table.csv --profiles d --csv cl.csv",
       "--profiles (the diagram of row 1) and --csv name the same file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(file("d"));
    fs::create_directory(file("d"));
    c.link();
    expect_refused(cli(c.arguments), c.message);
    EXPECT_EQ(read_bytes(file("minimum.log")), minimum);
    EXPECT_EQ(read_bytes(file("table.csv")), table);
    EXPECT_FALSE(fs::exists(file("cl.csv")));
  }
}

// A link whose target does not exist yet is followed as a write follows it.
TEST_F(HostileCli, DanglingLinksToAnotherOutputAreUsageErrors) {
  write_bytes(file("table.csv"), table_header + "one,minimum.log,ts_two_jobs.log,2,product.log\n");
  fs::create_symlink("out.csv", file("cl.csv"));
  fs::create_symlink("out.csv.svg", file("cl.svg"));
  struct Case {
    std::string arguments;
    std::string message;
  };
  const Case cases[] = {
      {"batch table.csv --csv cl.csv --json out.csv", "--csv and --json name the same file (cl.csv)"},
      {"scan " + pathway + " --ts-job 2 --temperatures 300 --csv cl.csv --json out.csv",
       "--csv and --json name the same file (cl.csv)"},
      {"run " + pathway + " --ts-job 2 --save out.csv.svg --profile cl.svg", "--save and --profile name the same file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    expect_refused(cli(c.arguments), c.message);
    EXPECT_FALSE(fs::exists(file("out.csv")));
    EXPECT_FALSE(fs::exists(file("out.csv.svg")));
  }
}

// A spool that cannot be written (a full TMPDIR; here a file-size limit of
// 1 KiB, which fails its writes the same way) is named as such, and a failed
// inspect prints nothing on stdout.
TEST_F(HostileCli, ASpoolThatCannotBeWrittenNamesTmpdirAndPrintsNothing) {
  fs::create_directory(file("tmp"));
  const std::string minimum = read_bytes(file("minimum.log"));
  write_bytes(file("four.log"), minimum + minimum + minimum + minimum);
  std::string table = table_header;
  for (int row = 0; row < 10; ++row) table += "one,minimum.log,ts_two_jobs.log,2,product.log\n";
  write_bytes(file("table.csv"), table);
  const std::string limited = "trap '' XFSZ; ulimit -f 1; TMPDIR=" + file("tmp").string() + " ";
  const std::string expected = "korvan-cli: cannot spool to TMPDIR (" + file("tmp").string() + "): File too large\n";
  for (const char* arguments : {"inspect four.log", "inspect --json four.log"}) {
    SCOPED_TRACE(arguments);
    const Outcome outcome = shell(limited + CLI + " " + arguments);
    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, expected);
  }
  const Outcome batch = shell(limited + CLI + " batch table.csv --save results.txt");
  EXPECT_EQ(batch.code, 1);
  EXPECT_NE(batch.err.find(expected), std::string::npos) << batch.err;
}

TEST_F(HostileCli, AStdoutThatCannotBeWrittenFailsTheCommand) {
  write_bytes(file("table.csv"), table_header + "one,minimum.log,ts_two_jobs.log,2,product.log\n");
  const std::string commands[] = {"inspect minimum.log", "inspect --json minimum.log", "run " + pathway + " --ts-job 2",
                                  "batch table.csv"};
  struct Target {
    std::string redirection;
    std::string reason;
  };
  const Target targets[] = {{"> /dev/full", "No space left on device"}, {">&-", "Bad file descriptor"}};
  for (const std::string& command : commands)
    for (const Target& target : targets) {
      SCOPED_TRACE(command + " " + target.redirection);
      const Outcome outcome = cli(command, target.redirection);
      EXPECT_EQ(outcome.code, 1);
      EXPECT_EQ(outcome.err, "korvan-cli: cannot write output: " + target.reason + "\n");
    }
}

// With stderr closed, the first file opened took descriptor 2: a row's
// message went into the results file being spooled. With stdin closed,
// /dev/stdin was Korvan's own spool.
TEST_F(HostileCli, ClosedStandardDescriptorsAreNotTakenByKorvansFiles) {
  write_bytes(file("table.csv"), table_header + "one,minimum.log,ts_two_jobs.log,2,product.log\n" +
                                     "two,missing.log,ts_two_jobs.log,2,product.log\n");
  const Outcome open = cli("batch table.csv --save expected.txt --csv expected.csv");
  ASSERT_EQ(open.code, 1);
  ASSERT_NE(open.err.find("row 2 (two)"), std::string::npos) << open.err;
  struct Case {
    std::string closed;
    int code;
  };
  for (const Case& c : {Case{"2>&-", 1}, Case{"<&- 2>&-", 1}, Case{"<&- > /dev/null", 1}}) {
    SCOPED_TRACE(c.closed);
    const std::string line = "cd '" + folder_.path().string() + "' && " + CLI +
                             " batch table.csv --save results.txt --csv summary.csv " + c.closed;
    const int status = std::system(line.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.code);
    EXPECT_EQ(read_bytes(file("results.txt")), read_bytes(file("expected.txt")));
    EXPECT_EQ(read_bytes(file("summary.csv")), read_bytes(file("expected.csv")));
  }
  // A closed stdout still fails the command; a closed stdin reads as empty,
  // a file that holds no job.
  EXPECT_EQ(cli("inspect minimum.log", ">&- <&-").err, "korvan-cli: cannot write output: Bad file descriptor\n");
  const Outcome no_stdin = cli("inspect --json /dev/stdin", "> .out <&-");
  EXPECT_EQ(no_stdin.code, 1);
  EXPECT_EQ(no_stdin.err, "korvan-cli: /dev/stdin: not recognised as a Gaussian or ORCA output\n");
}

TEST_F(HostileCli, NamesThatAreNotUtf8AreWrittenWithReplacementCharacters) {
  fs::copy_file(file("minimum.log"), file("caf\xE9.log"));
  const Outcome json = cli("inspect --json 'caf\xE9.log'");
  ASSERT_EQ(json.code, 0) << json.err;
  EXPECT_EQ(nlohmann::json::parse(json.out)["file"], "caf" + REPLACEMENT + ".log");

  const Outcome missing = cli("inspect 'gone\xE9.log'");
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.err, "korvan-cli: gone" + REPLACEMENT + ".log: cannot open: No such file or directory\n");

  write_bytes(file("table.csv"), table_header + "one,minimum.log,gone\xE9.log,,product.log\n");
  const Outcome batch = cli("batch table.csv --csv summary.csv");
  EXPECT_EQ(batch.code, 1);
  const std::string message = "Transition state: gone" + REPLACEMENT + ".log: cannot open: No such file or directory";
  EXPECT_EQ(batch.err, "korvan-cli: row 1 (one): " + message + "\n");
  EXPECT_NE(read_bytes(file("summary.csv")).find("\"" + message + "\""), std::string::npos);
}

TEST_F(HostileCli, TerminalEscapesInTitlesAreNotPrintedRaw) {
  std::string log = read_bytes(fs::path(KORVAN_TEST_DATA_DIR) / "inspect_two_jobs.log");
  log.replace(log.find("water TS"), 8, "water \x1b[2J\x07TS");
  write_bytes(file("titled.log"), log);
  const Outcome inspect = cli("inspect titled.log");
  ASSERT_EQ(inspect.code, 0) << inspect.err;
  EXPECT_EQ(inspect.out.find('\x1b'), std::string::npos);
  EXPECT_NE(inspect.out.find("water " + REPLACEMENT + "[2J" + REPLACEMENT + "TS"), std::string::npos) << inspect.out;

  const Outcome run = cli("run " + pathway + " --ts-job 2 --title 'red\x1b[31m\ttab' --save results.txt");
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
  EXPECT_NE(run.out.find("red" + REPLACEMENT + "[31m\ttab"), std::string::npos) << run.out;
  // The results file is the user's data, not a terminal's: kept as typed.
  EXPECT_EQ(read_bytes(file("results.txt")).rfind("Pathway: red\x1b[31m\ttab\n", 0), 0u);
}

TEST_F(HostileCli, TablesFromAPipeOrWithNulBytes) {
  write_bytes(file("table.csv"), table_header + "one,minimum.log,ts_two_jobs.log,2,product.log\n");
  // Relative cells of a table from a pipe are taken from the working directory, not /dev.
  const std::string from_a_pipe[] = {"cat table.csv | " + CLI, CLI + " < table.csv"};
  for (const std::string& source : from_a_pipe) {
    SCOPED_TRACE(source);
    const Outcome piped = shell(source + " batch /dev/stdin --csv summary.csv");
    EXPECT_EQ(piped.code, 0) << piped.err;
    EXPECT_NE(read_bytes(file("summary.csv")).find("\n1,\"one\",ok,"), std::string::npos);
  }

  write_bytes(file("table.csv"),
              table_header + std::string("one,minimum.log\0.bak,ts_two_jobs.log,2,product.log\n", 51));
  const Outcome nul = cli("batch table.csv");
  EXPECT_EQ(nul.code, 1);
  EXPECT_EQ(nul.out, "");
  EXPECT_EQ(nul.err, "korvan-cli: row 1 (one): Invalid table cell: react1: a file name cannot hold a NUL byte\n");
}

TEST_F(HostileCli, UsageErrorsSayWhatWasWrong) {
  struct Case {
    std::string arguments;
    std::string first_line;  // its beginning, for the unknown command
  };
  const Case cases[] = {
      {"frobnicate x", "Unknown command frobnicate: the commands are inspect, run, batch, "},
      {"", "A subcommand is required"},
      {"batch a.csv b c", "The following arguments were not expected: b c"},
      {"inspect a.log --bogus", "The following argument was not expected: --bogus"},
      {"batch a.csv --threads abc", "--threads: \"abc\" is not a whole number from 1 to 1024"},
      {"batch a.csv --jobs 0", "--threads: \"0\" is not a whole number from 1 to 1024"},  // the old name
      {"run --ts ts.log --react1-job 2", "--react1-job requires --react1"},
      {"thermo", "FILE is required"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome outcome = cli(c.arguments);
    EXPECT_EQ(outcome.code, 2);
    EXPECT_EQ(outcome.err.rfind("korvan-cli: " + c.first_line, 0), 0u) << outcome.err;
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
  }
}

}  // namespace
}  // namespace korvan
