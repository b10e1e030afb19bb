// read_output chooses the reader by the file's content: the first program
// banner in the file's head; a file without one goes to the Gaussian reader as
// it always has.

#include "core/reading/read_output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "core/report/structure_text.h"
#include "support/corpus.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

const std::string DATA = std::string(KORVAN_TEST_DATA_DIR) + "/";

std::string file_text(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

const std::string BANNER =
    "                                 *****************\n"
    "                                 * O   R   C   A *\n"
    "                                 *****************\n";

TEST(ReadOutput, AnOrcaOutputGoesToTheOrcaReaderWhateverItsName) {
  testing_support::TempFolder folder;
  // The same bytes under a Gaussian-looking name.
  const std::string path = folder.write("ts.log", file_text(DATA + "orca/orca4_ts.out")).string();
  const OutputReading reading = read_output(path);
  EXPECT_EQ(reading.format, "ORCA");
  EXPECT_EQ(reading.version, "4.0.1.2");
  EXPECT_EQ(program_label(reading), "ORCA 4.0.1.2");
  ASSERT_EQ(reading.structures.size(), 1u);
  EXPECT_EQ(reading.structures[0]->program(), "ORCA");
  EXPECT_EQ(reading.structures[0]->program_version(), "4.0.1.2");
  EXPECT_DOUBLE_EQ(as_double(reading.structures[0]->Thermal_Free_Energies.getValue()), -33.85584307);
}

TEST(ReadOutput, AGaussianOutputStaysWithTheGaussianReader) {
  const OutputReading reading = read_output(DATA + "window/ts.log");
  EXPECT_EQ(reading.format, "Gaussian");
  EXPECT_EQ(reading.version, "");  // the fixture prints no " Gaussian 16:  ..." banner
  ASSERT_EQ(reading.structures.size(), 1u);
  EXPECT_EQ(reading.structures[0]->program(), "Gaussian");
}

TEST(ReadOutput, TheGaussianVersionComesFromItsBanner) {
  const std::string text =
      " Entering Gaussian System, Link 0=g16\n"
      " ******************************************\n"
      " Gaussian 16:  ES64L-G16RevA.03 25-Dec-2016\n"
      "                24-Dec-2026 \n"
      " ******************************************\n" +
      file_text(DATA + "window/ts.log");
  const OutputReading reading = read_output_text("ts.log", text);
  EXPECT_EQ(program_label(reading), "Gaussian 16");
  EXPECT_EQ(reading.structures.at(0)->program_version(), "16");
}

TEST(ReadOutput, OrcasBannerInAGaussianTitleDoesNotSwitchReaders) {
  // A Gaussian job whose three-line title is ORCA's framed name.
  std::string gaussian = file_text(DATA + "window/ts.log");
  const std::string title = " --------\n transition state\n --------\n";
  const std::size_t at = gaussian.find(title);
  ASSERT_NE(at, std::string::npos);
  gaussian.replace(at, title.size(), " -----------------\n" + BANNER + " -----------------\n");
  const OutputReading reading = read_output_text("ts.log", gaussian);
  EXPECT_EQ(reading.format, "Gaussian");
  ASSERT_EQ(reading.structures.size(), 1u);
  EXPECT_DOUBLE_EQ(as_double(reading.structures[0]->Thermal_Free_Energies.getValue()), -99.995);
}

// What a job script writes above the program's own output.
const std::string SCHEDULER_LINES =
    "(SLURM) JOB ID: 176\n"
    "SLURM_JOB_ID=99\n"
    "module load orca/5.0.4\n"
    "node042.cluster.example.org\n"
    "Thu Jan  2 10:00:00 UTC 2025\n";

std::string with_line_ends(const std::string& text, std::string_view line_end) {
  std::string changed;
  for (char c : text) changed += c == '\n' ? std::string(line_end) : std::string(1, c);
  return changed;
}

TEST(ReadOutput, TheFirstProgramBannerInTheHeadDecides) {
  const std::string orca = file_text(DATA + "orca/orca5_freq.out");
  const std::string gaussian = file_text(DATA + "window/ts.log");
  std::string past_the_head;
  while (past_the_head.size() < 65 * 1024) past_the_head += "filler line of a job script\n";
  struct Case {
    const char* what;
    std::string text;
    std::string_view format;
  };
  const Case cases[] = {
      {"as ORCA prints it", orca, "ORCA"},
      {"with CR LF line ends", with_line_ends(orca, "\r\n"), "ORCA"},
      {"with CR line ends", with_line_ends(orca, "\r"), "ORCA"},
      {"after a byte-order mark", "\xEF\xBB\xBF" + orca, "ORCA"},
      {"after a byte-order mark and CR line ends", "\xEF\xBB\xBF" + with_line_ends(orca, "\r"), "ORCA"},
      {"after a job script's lines", SCHEDULER_LINES + orca, "ORCA"},
      {"after many blank lines", std::string(10, '\n') + orca, "ORCA"},
      {"past the head", past_the_head + orca, "Gaussian"},
      {"without its lower rule", "\n" + BANNER.substr(0, BANNER.rfind("   *")) + "\n", "Gaussian"},
      {"the name alone", " * O   R   C   A *\n", "Gaussian"},
      {"a Gaussian output after a job script's lines", SCHEDULER_LINES + gaussian, "Gaussian"},
      {"a Gaussian output with an ORCA output's lines in its title", gaussian + orca, "Gaussian"},
      {"an ORCA output with a Gaussian output's lines below its banner", orca.substr(0, 4096) + gaussian, "ORCA"},
  };
  for (const Case& c : cases) EXPECT_EQ(read_output_text("x.out", c.text).format, c.format) << c.what;
}

// What the reading gives, without the line numbers.
std::string values_of(const OutputReading& reading) {
  std::string text = std::string(reading.format) + " " + reading.version + "\n";
  for (const auto& job : reading.structures) {
    text += format_structure(*job);
    if (const std::optional<ThermoInput>& input = job->thermoInput.input()) {
      for (double frequency : input->frequencies_cm1) text += std::to_string(frequency) + " ";
      text += "\n";
    }
  }
  return text;
}

TEST(ReadOutput, EveryOrcaOutputOfTheCorpusReadsTheSameAsAClusterWritesIt) {
  const std::filesystem::path corpus = std::filesystem::path(KORVAN_CORPUS_DIR) / "orca";
  KORVAN_SKIP_WITHOUT_CORPUS(corpus);
  int compared = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".out" && extension != ".log")) continue;
    const std::string text = file_text(entry.path().string());
    OutputReading plain;
    try {
      plain = read_output_text("x.out", text);
    } catch (const ReadError&) {
      continue;
    }
    if (plain.format != "ORCA") continue;
    const std::string expected = values_of(plain);
    for (const std::string& variant : {SCHEDULER_LINES + text, "\xEF\xBB\xBF" + with_line_ends(text, "\r")})
      EXPECT_EQ(values_of(read_output_text("x.out", variant)), expected) << entry.path();
    ++compared;
  }
  EXPECT_GT(compared, 10);
}

TEST(ReadOutput, AnOrcaOutputLongerThanTheHeadIsReadToItsEnd) {
  // The thermochemistry lies far past the bytes the choice looks at.
  std::string text = file_text(DATA + "orca/orca5_freq.out");
  const std::size_t at = text.find("-----------------------\nVIBRATIONAL FREQUENCIES");
  ASSERT_NE(at, std::string::npos);
  std::string filler;
  while (filler.size() < 200 * 1024) filler += "  Iteration   filler line of an SCF that took long\n";
  text.insert(at, filler);
  testing_support::TempFolder folder;
  const OutputReading reading = read_output(folder.write("long.out", text).string());
  ASSERT_EQ(reading.format, "ORCA");
  EXPECT_DOUBLE_EQ(as_double(reading.structures.at(0)->Thermal_Free_Energies.getValue()), -205.38952991);
}

TEST(ReadOutput, APipeIsReadOnceAndWhole) {
  // The choice and the read share one opening: a pipe gives its bytes once.
  testing_support::TempFolder folder;
  const std::string path = (folder.path() / "stream.out").string();
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  const std::string text = file_text(DATA + "orca/orca6_open_shell.out");
  std::thread writer([&] { std::ofstream(path, std::ios::binary) << text; });
  const OutputReading reading = read_output(path);
  writer.join();
  EXPECT_EQ(reading.format, "ORCA");
  EXPECT_DOUBLE_EQ(as_double(reading.structures.at(0)->Thermal_Free_Energies.getValue()), -381.68797492);
}

TEST(ReadOutput, AFileThatCannotBeOpenedFailsAsBefore) {
  try {
    read_output("/no/such/folder/ts.log");
    FAIL() << "read without error";
  } catch (const ReadError& error) {
    EXPECT_EQ(error.reason(), "cannot open: No such file or directory");
  }
}

// The jobs of `text` as inspect shows them, read whole and job by job: the
// two reads must agree.
std::vector<std::string> job_texts(const std::string& text) {
  testing_support::TempFolder folder;
  const std::string path = folder.write("notes.log", text).string();
  std::vector<std::string> whole;
  for (const auto& job : read_output(path).structures) whole.push_back(format_structure(*job));
  std::vector<std::string> by_job;
  read_output_jobs(path, [&](const std::shared_ptr<Estructura>& job) { by_job.push_back(format_structure(*job)); });
  EXPECT_EQ(whole, by_job);
  return whole;
}

// " Initial command:" opens a Gaussian job, but a text that merely quotes it
// (notes, a README) holds none: a file is a Gaussian output once a banner
// line is seen or one of its jobs finds something, and then every job it
// opened counts, the empty ones in their places.
TEST(ReadOutput, JobsThatFoundNothingCountOnlyInAGaussianOutput) {
  const std::filesystem::path water =
      std::filesystem::path(KORVAN_CORPUS_DIR) / "gaussian" / "cclib-data" / "basicGaussian09" / "water_cis.log";
  KORVAN_SKIP_WITHOUT_CORPUS(water);
  const std::string real = file_text(water.string());
  const std::string fixture = file_text(DATA + "window/ts.log");
  const std::string without_banner = fixture.substr(fixture.find('\n') + 1);
  ASSERT_TRUE(without_banner.starts_with(" Initial command:"));
  const std::vector<std::string> real_jobs = job_texts(real);
  ASSERT_FALSE(real_jobs.empty());
  const std::string empty_job = job_texts(" Entering Gaussian System, Link 0=g16\n Initial command:\n").at(0);

  struct Case {
    const char* what;
    std::string text;
    std::size_t jobs;
  };
  const Case cases[] = {
      {"a note quoting the opening line", " Initial command:\n", 0},
      {"a note quoting it twice", "See the log:\n Initial command:\n text\n Initial command:\n", 0},
      {"the line after a Gaussian banner", " Entering Gaussian System, Link 0=g16\n Initial command:\n", 1},
      {"Gaussian 09 for Windows' opening line", " Entering Link 1 = C:\\G09W\\l1.exe PID=     21864.\n", 1},
      {"the banner's copyright line", " Initial command:\n Copyright (c) 1988-2017, Gaussian, Inc.\n", 1},
      {"a job without a banner line that finds its route", without_banner, 1},
      {"a real output, then an empty job", real + " Initial command:\n", real_jobs.size() + 1},
      {"an empty job before a real output", " Initial command:\n" + real, real_jobs.size() + 1},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> jobs = job_texts(c.text);
    EXPECT_EQ(jobs.size(), c.jobs) << c.what;
  }
  // The real jobs keep their texts and numbers; the empty one is in its place.
  std::vector<std::string> after = real_jobs;
  after.push_back(empty_job);
  EXPECT_EQ(job_texts(real + " Initial command:\n"), after);
  std::vector<std::string> before{empty_job};
  before.insert(before.end(), real_jobs.begin(), real_jobs.end());
  EXPECT_EQ(job_texts(" Initial command:\n" + real), before);
}

}  // namespace
}  // namespace korvan
