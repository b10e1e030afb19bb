// read_output chooses the reader by the file's content: ORCA's banner where
// ORCA prints it, at the very top; every other file goes to the Gaussian
// reader as it always has.

#include "core/reading/read_output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>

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

TEST(ReadOutput, OnlyTheBannerAtTheTopCounts) {
  const std::string orca = file_text(DATA + "orca/orca5_freq.out");
  struct Case {
    const char* what;
    std::string text;
    std::string_view format;
  };
  const Case cases[] = {
      {"as ORCA prints it", orca, "ORCA"},
      {"with CR LF line ends",
       [&] {
         std::string crlf;
         for (char c : orca) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
         return crlf;
       }(),
       "ORCA"},
      {"after a line of text", "Output of job 17\n" + orca, "Gaussian"},
      {"after many blank lines", std::string(10, '\n') + orca, "Gaussian"},
      {"without its lower rule", "\n" + BANNER.substr(0, BANNER.rfind("   *")) + "\n", "Gaussian"},
      {"the name alone", " * O   R   C   A *\n", "Gaussian"},
  };
  for (const Case& c : cases) EXPECT_EQ(read_output_text("x.out", c.text).format, c.format) << c.what;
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

}  // namespace
}  // namespace korvan
