// What the reader does with files that are not clean Gaussian outputs: each
// ends either with structures or with a ReadError naming file, line and reason,
// and never holds more than a line and a block in memory.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <variant>

#include "core/gaussian/read_log_gaussian.h"
#include "core/input/line_splitter.h"
#include "support/big_file.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

using testing_support::TempFolder;
using testing_support::write_generated;

// Peak resident set of this process so far, in MiB.
long peak_rss_mib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;  // KiB on Linux
}

std::string system_reason(int error_number) { return std::error_code(error_number, std::generic_category()).message(); }

// The outcome of one read: the reader, or the error it failed with.
using Outcome = std::variant<read_log_gaussian, ReadError>;

Outcome read_file(const fs::path& file) {
  try {
    return read_log_gaussian(file.string());
  } catch (const ReadError& error) {
    return error;
  }
}

const read_log_gaussian& expect_read(const Outcome& outcome) {
  if (const auto* error = std::get_if<ReadError>(&outcome)) ADD_FAILURE() << "read failed: " << error->what();
  static const read_log_gaussian nothing = read_log_gaussian::from_text("nothing", "");
  const auto* reader = std::get_if<read_log_gaussian>(&outcome);
  return reader ? *reader : nothing;
}

ReadError expect_error(const Outcome& outcome) {
  if (const auto* error = std::get_if<ReadError>(&outcome)) return *error;
  ADD_FAILURE() << "the read succeeded";
  return ReadError("-", std::nullopt, "-");
}

double found_double(const AtributoGeneric& atributo) {
  EXPECT_TRUE(atributo.found());
  const double* value = std::get_if<double>(&atributo.getValue());
  return value ? *value : -1.0;
}

constexpr std::string_view INVALID_UTF8 = "not valid UTF-8 text";

// ---------------------------------------------------------------------------
// Small hostile contents, each written to a file and read from it.

struct ContentCase {
  const char* what;
  std::string bytes;
  // Success: the number of structures and lines.
  std::size_t structures = 0;
  long long lines = 0;
  // Failure: the line and a text the reason holds.
  std::optional<long long> error_line;
  std::string_view reason;
};

std::string bytes(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

// A job whose third line holds `bad`, after a title with valid UTF-8.
std::string job_with_third_line(std::string_view bad) {
  return bytes({" Initial command:\n Temperature   298.150 Kelvin. \xC3\x85ngstr\xC3\xB6m\n", bad,
                "\n Normal termination of Gaussian 16\n"});
}

TEST(HostileContent, EndsWithStructuresOrWithTheLineThatFailed) {
  using namespace std::string_literals;
  const ContentCase cases[] = {
      {"empty file", "", 0, 0, std::nullopt, {}},
      {"binary file: an ELF header",
       "\x7f"
       "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\x01\0\0\0\x90\xa5\x01\0\n\xff\xfe\n"s,
       0, 0, 1, INVALID_UTF8},
      {"binary file with a valid first line", "\0\0\0\0\n\x01\x02\x03\xfa\xfb\n"s, 0, 0, 2, INVALID_UTF8},
      {"NUL bytes inside a job",
       " Initial command:\n Temperature \0\0 298.150 Kelvin.\n\0\0\0\n Normal termination of Gaussian 16\n"s,
       1,
       4,
       std::nullopt,
       {}},
      {"NUL bytes only", std::string(5000, '\0') + "\n", 0, 1, std::nullopt, {}},
      {"NUL bytes only, cut without a line end", std::string(5000, '\0'), 0, 0, std::nullopt, {}},
      {"valid UTF-8 of every length",
       job_with_third_line(" caf\xC3\xA9 \xE2\x88\x86G \xE8\xA9\xA6 \xF0\x9F\x99\x82"),
       1,
       4,
       std::nullopt,
       {}},
      {"invalid UTF-8 mid-job: Latin-1 byte", job_with_third_line(" caf\xE9"), 0, 0, 3, INVALID_UTF8},
      {"invalid UTF-8 mid-job: lone continuation byte", job_with_third_line(" \x80"), 0, 0, 3, INVALID_UTF8},
      {"invalid UTF-8 mid-job: overlong slash", job_with_third_line(" \xC0\xAF"), 0, 0, 3, INVALID_UTF8},
      {"invalid UTF-8 mid-job: surrogate", job_with_third_line(" \xED\xA0\x80"), 0, 0, 3, INVALID_UTF8},
      {"invalid UTF-8 mid-job: above U+10FFFF", job_with_third_line(" \xF4\x90\x80\x80"), 0, 0, 3, INVALID_UTF8},
      {"invalid UTF-8 mid-job: sequence cut by a line end", job_with_third_line(" \xE2\x82\n\xAC"), 0, 0, 3,
       INVALID_UTF8},
      {"UTF-16 text", "\xFF\xFE I\0n\0\n\0"s, 0, 0, 1, INVALID_UTF8},
  };
  for (const ContentCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const Outcome outcome = read_file(folder.write("input.log", c.bytes));
    if (c.error_line) {
      const ReadError error = expect_error(outcome);
      EXPECT_EQ(error.file_name(), "input.log");
      EXPECT_EQ(error.line(), c.error_line);
      EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.reason();
    } else {
      const read_log_gaussian& reader = expect_read(outcome);
      EXPECT_EQ(reader.Estructuras.size(), c.structures);
      EXPECT_EQ(reader.lines_read(), c.lines);
    }
  }
}

// ---------------------------------------------------------------------------
// Line ends at 1 MiB, an end of one of the reader's blocks.

TEST(HostileContent, CrLfSplitAcrossBlocksIsOneLineEnd) {
  constexpr std::size_t block = std::size_t{1} << 20;
  struct Case {
    const char* what;
    std::size_t cr_at;      // offset of the CR of the CR LF
    std::size_t tail_size;  // bytes after the LF
  };
  const Case cases[] = {
      {"CR last byte of the first block, LF ends the input", block - 1, 0},
      {"CR last byte of the first block, more lines follow", block - 1, 40},
      {"CR LF inside the first block", block - 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = " Initial command:\n";
    text += std::string(c.cr_at - text.size(), 'x');
    text += "\r\n";
    if (c.tail_size > 0) text += std::string(c.tail_size - 1, 'y') + "\n";
    const read_log_gaussian reader = read_log_gaussian::from_text("split.log", text);
    EXPECT_EQ(reader.lines_read(), c.tail_size > 0 ? 3 : 2);
  }
}

// ---------------------------------------------------------------------------
// Size: one endless line, millions of short ones.

TEST(HostileSize, LineAtTheLimitIsReadAndOneByteMoreIsRefused) {
  const std::string at_limit = " Initial command: " + std::string(MAX_LINE_BYTES - 18, 'x') + "\n";
  const read_log_gaussian reader = read_log_gaussian::from_text("limit.log", at_limit);
  EXPECT_EQ(reader.Estructuras.size(), 1u);
  EXPECT_EQ(reader.lines_read(), 1);

  const std::string over = " Initial command:\n" + std::string(MAX_LINE_BYTES + 1, 'x');
  try {
    read_log_gaussian::from_text("over.log", over);
    FAIL() << "a line over the limit was read";
  } catch (const ReadError& error) {
    EXPECT_EQ(error.line(), 2);
    EXPECT_NE(error.reason().find("line longer than 16 MiB"), std::string::npos) << error.reason();
  }
}

TEST(HostileSize, LineOf200MiBWithoutLineEndFailsWithoutHoldingIt) {
  TempFolder folder;
  const fs::path file = folder.path() / "one-line.log";
  const std::string filler(1 << 20, 'x');
  write_generated(file, 201, [&](long long i) { return i == 0 ? std::string_view(" Initial command: ") : filler; });

  const long before = peak_rss_mib();
  const ReadError error = expect_error(read_file(file));
  const long growth = peak_rss_mib() - before;

  EXPECT_EQ(error.file_name(), "one-line.log");
  EXPECT_EQ(error.line(), 1);
  EXPECT_NE(error.reason().find("line longer than"), std::string::npos) << error.reason();
  // The line is dropped at 16 MiB; 128 MiB leaves room for the allocator.
  EXPECT_LT(growth, 128) << "peak resident memory grew by " << growth << " MiB";
}

TEST(HostileSize, TenMillionShortLinesReadInBoundedMemory) {
  TempFolder folder;
  const fs::path file = folder.path() / "many-lines.log";
  constexpr long long LINES = 10'000'000;
  // An SCF line now and then: the attribute keeps only the last value.
  std::string scf;
  write_generated(file, LINES + 1, [&](long long i) -> std::string_view {
    if (i == 0) return " Initial command:\n";
    if (i % 100'000 == 0) {
      scf = " SCF Done:  E(RB3LYP) =  -" + std::to_string(i) + ".5     A.U. after   10 cycles\n";
      return scf;
    }
    return " 1 2\n";
  });
  ASSERT_GT(fs::file_size(file), 50'000'000u);

  const long before = peak_rss_mib();
  const Outcome outcome = read_file(file);
  const long growth = peak_rss_mib() - before;

  const read_log_gaussian& reader = expect_read(outcome);
  EXPECT_EQ(reader.lines_read(), LINES + 1);
  ASSERT_EQ(reader.Estructuras.size(), 1u);
  EXPECT_EQ(std::get<std::string>(reader.Estructuras[0]->scf.getValue()), "-10000000.5");
  // The 50 MB file is never held: a block and a line at a time.
  EXPECT_LT(growth, 32) << "peak resident memory grew by " << growth << " MiB";
}

// ---------------------------------------------------------------------------
// Paths that are not readable files.

TEST(HostilePath, DirectoryInsteadOfFile) {
  TempFolder folder;
  fs::create_directory(folder.path() / "results.log");
  const ReadError error = expect_error(read_file(folder.path() / "results.log"));
  EXPECT_EQ(error.file_name(), "results.log");
  EXPECT_EQ(error.line(), std::nullopt);
  EXPECT_NE(error.reason().find(system_reason(EISDIR)), std::string::npos) << error.reason();
}

TEST(HostilePath, MissingFile) {
  TempFolder folder;
  const ReadError error = expect_error(read_file(folder.path() / "gone.log"));
  EXPECT_EQ(error.file_name(), "gone.log");
  EXPECT_EQ(error.line(), std::nullopt);
  EXPECT_EQ(std::string(error.what()), "gone.log: cannot open: " + system_reason(ENOENT));
}

TEST(HostilePath, FileWithoutReadPermission) {
  if (geteuid() == 0) GTEST_SKIP() << "running as root, which reads a file whatever its permission bits";
  TempFolder folder;
  const fs::path file = folder.write("locked.log", " Initial command:\n");
  fs::permissions(file, fs::perms::none);
  const ReadError error = expect_error(read_file(file));
  EXPECT_EQ(error.file_name(), "locked.log");
  EXPECT_NE(error.reason().find(system_reason(EACCES)), std::string::npos) << error.reason();
}

// The reader on its own thread, as a species slot runs it.
class BackgroundRead {
 public:
  explicit BackgroundRead(fs::path file)
      : thread_([this, file = std::move(file)] {
          outcome_.emplace(read_file(file));
          done_ = true;
        }) {}
  ~BackgroundRead() {
    if (thread_.joinable()) thread_.join();
  }
  const Outcome& wait() {
    thread_.join();
    return *outcome_;
  }
  bool done() const { return done_; }

 private:
  std::optional<Outcome> outcome_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

const std::string TS_JOB =
    " Initial command:\n Temperature   298.150 Kelvin.\n"
    " Sum of electronic and thermal Free Energies=   -150.088866\n"
    " Normal termination of Gaussian 16\n";

TEST(HostilePath, FileDeletedWhileReadIsReadToItsEnd) {
  TempFolder folder;
  const fs::path fifo = folder.path() / "ts.log";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
  BackgroundRead read(fifo);

  const int writer = open(fifo.c_str(), O_WRONLY);  // returns once the reader has the file open
  ASSERT_GE(writer, 0) << std::strerror(errno);
  const std::string first = TS_JOB.substr(0, 30);
  ASSERT_EQ(write(writer, first.data(), first.size()), static_cast<ssize_t>(first.size()));
  ASSERT_EQ(unlink(fifo.c_str()), 0);
  EXPECT_FALSE(fs::exists(fifo));
  const std::string rest = TS_JOB.substr(30);
  ASSERT_EQ(write(writer, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
  close(writer);

  const read_log_gaussian& reader = expect_read(read.wait());
  ASSERT_EQ(reader.Estructuras.size(), 1u);
  EXPECT_EQ(found_double(reader.Estructuras[0]->Thermal_Free_Energies), -150.088866);
  EXPECT_TRUE(reader.Estructuras[0]->normalTerm.found());
}

// Where the reader's descriptor of `file` stands, or none while it has none.
std::optional<long long> read_position(const fs::path& file) {
  const fs::path target = fs::canonical(file);
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc/self/fd", error)) {
    std::error_code link_error;
    if (fs::read_symlink(entry.path(), link_error) != target) continue;
    std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
    std::string key;
    long long position = 0;
    if (info >> key >> position && key == "pos:") return position;
  }
  return std::nullopt;
}

TEST(HostilePath, FileTruncatedWhileReadEndsAtItsNewEnd) {
  TempFolder folder;
  const fs::path file = folder.path() / "ts.log";
  constexpr long long LINES = 20'000'000;  // 100 MB: the read lasts long enough to be cut
  write_generated(file, LINES + 2, [](long long i) -> std::string_view {
    if (i == 0) return " Initial command:\n";
    if (i == LINES + 1) return " Normal termination of Gaussian 16\n";
    return " 1 2\n";
  });

  BackgroundRead read(file);
  std::optional<long long> position;
  while (!read.done() && !(position = read_position(file))) std::this_thread::yield();
  if (!position) GTEST_SKIP() << "the read ended before the file could be cut";
  ASSERT_EQ(truncate(file.c_str(), 4 << 20), 0) << std::strerror(errno);

  // What was read is all there is: no error, and the job has no end.
  const read_log_gaussian& reader = expect_read(read.wait());
  ASSERT_EQ(reader.Estructuras.size(), 1u);
  if (reader.lines_read() == LINES + 2) GTEST_SKIP() << "the read had taken every byte before the file was cut";
  EXPECT_FALSE(reader.Estructuras[0]->normalTerm.found());
}

// ---------------------------------------------------------------------------
// Names a shell would trip over.

TEST(HostilePath, NamesWithBlanksNonAsciiAndShellCharacters) {
  const char* const names[] = {
      "with blanks  and tab\t.log",
      "\xC3\x85ngstr\xC3\xB6m \xE2\x88\x86G \xE8\xA9\xA6\xE9\xA8\x93.log",
      "$HOME; rm -rf x & echo 'q' \"d\" `id` $(id) |<>*?[a].log",
      "-n --help.log",
      "back\\slash.out",
  };
  for (const char* name : names) {
    SCOPED_TRACE(name);
    TempFolder folder;
    const fs::path dir = folder.path() / "run $1; 'x' \xC3\xA9";
    fs::create_directory(dir);
    { std::ofstream(dir / name) << TS_JOB; }
    const Outcome outcome = read_file(dir / name);
    const read_log_gaussian& reader = expect_read(outcome);
    ASSERT_EQ(reader.Estructuras.size(), 1u);
    EXPECT_TRUE(reader.Estructuras[0]->normalTerm.found());

    { std::ofstream(dir / name, std::ios::trunc) << " Initial command:\n Temperature  Kelvin.\n"; }
    const ReadError error = expect_error(read_file(dir / name));
    EXPECT_EQ(error.file_name(), name);
    EXPECT_EQ(std::string(error.what()).rfind(std::string(name) + ": line 2: ", 0), 0u) << error.what();
  }
}

}  // namespace
}  // namespace korvan
