// A spool saves exactly what was appended, as write_text_file would write
// it: the mode of a replaced file, the links of a hard-linked one and a
// symbolic link's target are kept, nothing shows in the folder before the
// save, and nothing is left after it or without it.

#include "cli/output_spool.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>

#include "core/files/text_file_writer.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;
using testing_support::names_in;
using testing_support::read_bytes;
using testing_support::TempFolder;
using testing_support::write_bytes;

// Some megabytes in pieces of every size, so that the spool writes many times.
std::string appended_to(OutputSpool& spool) {
  std::string text;
  for (int piece = 0; piece < 3000; ++piece) {
    const std::string line = "row " + std::to_string(piece) + ": " + std::string(piece % 1500, 'x') + "\n";
    spool.append(line);
    text += line;
  }
  return text;
}

TEST(OutputSpool, SavesANewFileShowingNothingBeforehand) {
  TempFolder folder("korvan-spool-new");
  const fs::path target = folder.path() / "results.txt";
  OutputSpool spool;
  const std::string text = appended_to(spool);
  EXPECT_TRUE(names_in(folder.path()).empty());
  spool.save(target);
  EXPECT_EQ(read_bytes(target), text);
  EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"results.txt"}));
}

TEST(OutputSpool, ReplacesAFileKeepingItsMode) {
  TempFolder folder("korvan-spool-mode");
  const fs::path target = folder.path() / "results.txt";
  write_bytes(target, "old\n");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  OutputSpool spool;
  const std::string text = appended_to(spool);
  EXPECT_EQ(read_bytes(target), "old\n");
  spool.save(target);
  EXPECT_EQ(read_bytes(target), text);
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"results.txt"}));
}

TEST(OutputSpool, WritesAHardLinkedFileInPlaceAndALinksTargetThroughIt) {
  TempFolder folder("korvan-spool-links");
  const fs::path linked = folder.path() / "linked.txt";
  write_bytes(linked, "old\n");
  fs::create_hard_link(linked, folder.path() / "other-name.txt");
  fs::create_directory(folder.path() / "elsewhere");
  const fs::path far = folder.path() / "elsewhere" / "far.txt";
  write_bytes(far, "old\n");
  fs::create_symlink(far, folder.path() / "link.txt");

  for (const fs::path& target : {linked, folder.path() / "link.txt"}) {
    OutputSpool spool;
    const std::string text = appended_to(spool);
    spool.save(target);
    EXPECT_EQ(read_bytes(target), text) << target;
  }
  EXPECT_EQ(read_bytes(folder.path() / "other-name.txt"), read_bytes(linked));
  EXPECT_TRUE(fs::is_symlink(folder.path() / "link.txt"));
  EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"linked.txt", "other-name.txt", "link.txt", "elsewhere"}));
  EXPECT_EQ(names_in(folder.path() / "elsewhere"), (std::set<std::string>{"far.txt"}));
}

// A link to a file on another file system than the spool's is written
// through.
TEST(OutputSpool, ALinkToAnotherFileSystemIsWrittenThrough) {
  TempFolder folder("korvan-spool-device");
  const fs::path shared = "/dev/shm";
  struct stat here {
  }, there{};
  if (::stat(folder.path().c_str(), &here) != 0 || ::stat(shared.c_str(), &there) != 0 || here.st_dev == there.st_dev ||
      ::access(shared.c_str(), W_OK) != 0)
    GTEST_SKIP() << "no writable /dev/shm on another file system";
  const fs::path far = shared / ("korvan-spool-" + std::to_string(::getpid()) + ".txt");
  fs::create_symlink(far, folder.path() / "link.txt");
  OutputSpool spool;
  const std::string text = appended_to(spool);
  spool.save(folder.path() / "link.txt");
  EXPECT_EQ(read_bytes(far), text);
  fs::remove(far);
  EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"link.txt"}));
}

TEST(OutputSpool, ASpoolNotSavedLeavesNothing) {
  TempFolder folder("korvan-spool-dropped");
  write_bytes(folder.path() / "results.txt", "old\n");
  {
    OutputSpool spool;
    appended_to(spool);
  }
  EXPECT_EQ(read_bytes(folder.path() / "results.txt"), "old\n");
  EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"results.txt"}));
}

TEST(OutputSpool, AFolderThatIsNotThereFailsTheSaveNamingTheTarget) {
  TempFolder folder("korvan-spool-gone");
  const fs::path target = folder.path() / "gone" / "results.txt";
  OutputSpool spool;
  appended_to(spool);
  try {
    spool.save(target);
    FAIL() << "saved into a folder that is not there";
  } catch (const SaveError& error) {
    EXPECT_EQ(std::string(error.what()), "No such file or directory: '" + target.string() + "'");
  }
  EXPECT_TRUE(names_in(folder.path()).empty());
}

}  // namespace
}  // namespace korvan
