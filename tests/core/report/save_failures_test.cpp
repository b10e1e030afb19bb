// Saving the results file where it cannot be saved: a full disk, a file-size
// limit, a folder without write permission, a directory as the target, a
// folder that does not exist. Each
// ends with a SaveError carrying the system's reason and the chosen name; a
// results file that was there before keeps every byte, and no temporary file
// is left behind.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>

#include "core/files/text_file_writer.h"
#include "core/report/results_file.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

using testing_support::names_in;
using testing_support::read_bytes;
using testing_support::write_bytes;

using testing_support::TempFolder;

std::string system_reason(int error_number) { return std::error_code(error_number, std::generic_category()).message(); }

// What a save that must fail says, or a failure of the test when it does not.
std::string save_error(const fs::path& target, const std::string& text) {
  try {
    write_text_file(target, text);
  } catch (const SaveError& error) {
    return error.what();
  }
  ADD_FAILURE() << "saving to " << target << " succeeded";
  return {};
}

const std::string PREVIOUS = "Pathway: kept from the last save\n\t\xC3\xA9 bytes that must survive\n";
const std::string NEW_TEXT = std::string(200'000, 'n') + "\n";  // larger than any stdio buffer

// The message names the file the user chose, not a temporary one beside it.
void expect_names_target(const std::string& message, const fs::path& target) {
  EXPECT_NE(message.find(target.filename().string()), std::string::npos) << message;
  EXPECT_EQ(message.find(".tmp"), std::string::npos) << message;
}

// A private copy of a memory device (1,7 is full, 1,3 is null) so that a
// save that replaced its target could never replace the system's own node.
std::optional<fs::path> device_node(const TempFolder& folder, const char* name, unsigned minor) {
  const fs::path node = folder.path() / name;
  if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0) return std::nullopt;
  const int fd = open(node.c_str(), O_WRONLY);  // a folder mounted nodev refuses to open it
  if (fd < 0) return std::nullopt;
  close(fd);
  return node;
}

bool is_character_device(const fs::path& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

TEST(SaveFailures, FullDiskGivesTheSystemsReasonAndKeepsTheDevice) {
  TempFolder folder;
  std::optional<fs::path> full = device_node(folder, "full", 7);
  if (!full) {
    // Without mknod, only an unprivileged user may use the system's node:
    // it cannot replace it, whatever the writer does.
    if (geteuid() == 0) GTEST_SKIP() << "cannot make a private full device here, and root must not risk /dev/full";
    full = "/dev/full";
  }
  const std::string message = save_error(*full, NEW_TEXT);
  EXPECT_NE(message.find(system_reason(ENOSPC)), std::string::npos) << message;
  expect_names_target(message, *full);
  EXPECT_TRUE(is_character_device(*full)) << "the device was replaced by a file";
  if (full->parent_path() == folder.path()) {
    EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"full"}));
  }
}

TEST(SaveFailures, DeviceThatTakesEverythingIsWrittenInPlace) {
  TempFolder folder;
  const std::optional<fs::path> null = device_node(folder, "null", 3);
  if (!null) GTEST_SKIP() << "cannot make a private null device here";
  EXPECT_NO_THROW(write_text_file(*null, NEW_TEXT));
  EXPECT_TRUE(is_character_device(*null)) << "the device was replaced by a file";
  EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"null"}));
}

TEST(SaveFailures, FifoWithoutReaderFailsInsteadOfWaiting) {
  TempFolder folder;
  const fs::path fifo = folder.path() / "results.txt";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string message = save_error(fifo, NEW_TEXT);
  EXPECT_NE(message.find(system_reason(ENXIO)), std::string::npos) << message;
  EXPECT_TRUE(fs::is_fifo(fifo));
}

// A disk that fills while the file is written, as a file-size limit makes it.
TEST(SaveFailures, DiskFullingWhileWritingKeepsThePreviousFile) {
  TempFolder folder;
  const fs::path target = folder.path() / "results.txt";
  write_bytes(target, PREVIOUS);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  limited.rlim_cur = 64 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const std::string message = save_error(target, NEW_TEXT);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous_handler);

  EXPECT_NE(message.find(system_reason(EFBIG)), std::string::npos) << message;
  expect_names_target(message, target);
  EXPECT_EQ(read_bytes(target), PREVIOUS);
  EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"results.txt"}));
}

TEST(SaveFailures, TargetThatIsADirectory) {
  TempFolder folder;
  const fs::path target = folder.path() / "results.txt";
  fs::create_directory(target);
  write_bytes(target / "inside.txt", PREVIOUS);

  const std::string message = save_error(target, NEW_TEXT);
  EXPECT_NE(message.find(system_reason(EISDIR)), std::string::npos) << message;
  expect_names_target(message, target);
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(read_bytes(target / "inside.txt"), PREVIOUS);
  EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"results.txt"}));
}

TEST(SaveFailures, FolderThatDoesNotExist) {
  TempFolder folder;
  const fs::path target = folder.path() / "gone" / "results.txt";
  const std::string message = save_error(target, NEW_TEXT);
  EXPECT_NE(message.find(system_reason(ENOENT)), std::string::npos) << message;
  expect_names_target(message, target);
}

TEST(SaveFailures, ReadOnlyResultsFileIsNotReplaced) {
  if (geteuid() == 0) GTEST_SKIP() << "running as root, which may write any file whatever its permission bits";
  TempFolder folder;
  const fs::path target = folder.path() / "results.txt";
  write_bytes(target, PREVIOUS);
  fs::permissions(target, fs::perms::owner_read);

  const std::string message = save_error(target, NEW_TEXT);
  EXPECT_NE(message.find(system_reason(EACCES)), std::string::npos) << message;
  expect_names_target(message, target);
  EXPECT_EQ(read_bytes(target), PREVIOUS);
  EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"results.txt"}));
}

}  // namespace
}  // namespace korvan
