// A replacing save forces the new file's bytes to the disk before the rename
// and the folder's new entry after it, so that after a power loss the target
// is the old file or the whole new one. This test program defines fdatasync
// and fsync itself: the writer, linked in statically, calls them. They note
// what they were asked to sync and what the target held at that moment, then
// sync it, or fail as a case asks.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "core/files/text_file_writer.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct SyncCall {
  std::string kind;         // "fdatasync" or "fsync"
  fs::path synced;          // what the descriptor is open on
  std::string target_text;  // the target's content at that moment
};

struct SyncWatch {
  fs::path target;
  std::vector<SyncCall> calls;
  int fdatasync_error = 0;  // errno to fail fdatasync with, 0 to sync
  int fsync_error = 0;
};

SyncWatch* watch = nullptr;

int noted(const char* kind, int fd, long call, int error) {
  if (watch != nullptr) {
    std::error_code ignored;
    const fs::path synced = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ignored);
    watch->calls.push_back({kind, synced, korvan::testing_support::read_bytes(watch->target)});
    if (error != 0) {
      errno = error;
      return -1;
    }
  }
  return static_cast<int>(::syscall(call, fd));
}

}  // namespace

extern "C" int fdatasync(int fd) { return noted("fdatasync", fd, SYS_fdatasync, watch ? watch->fdatasync_error : 0); }
extern "C" int fsync(int fd) { return noted("fsync", fd, SYS_fsync, watch ? watch->fsync_error : 0); }

namespace korvan {
namespace {

using testing_support::names_in;
using testing_support::read_bytes;
using testing_support::TempFolder;
using testing_support::write_bytes;

const std::string OLD_TEXT = "Pathway: the file as it was\n";
const std::string NEW_TEXT = "Pathway: the new results\n";

std::string system_reason(int error_number) { return std::error_code(error_number, std::generic_category()).message(); }

TEST(DurableSave, TheNewFileIsSyncedBeforeTheRenameAndTheFolderAfterIt) {
  TempFolder folder;
  const fs::path target = folder.path() / "results.txt";
  write_bytes(target, OLD_TEXT);
  SyncWatch seen{target, {}, 0, 0};
  watch = &seen;
  write_text_file(target, NEW_TEXT);
  watch = nullptr;

  ASSERT_EQ(seen.calls.size(), 2u);
  EXPECT_EQ(seen.calls[0].kind, "fdatasync");
  EXPECT_EQ(seen.calls[0].synced.parent_path(), fs::canonical(folder.path()));
  EXPECT_EQ(seen.calls[0].synced.filename().string().rfind(".results.txt.tmp-", 0), 0u) << seen.calls[0].synced;
  EXPECT_EQ(seen.calls[0].target_text, OLD_TEXT) << "synced before the rename";
  EXPECT_EQ(seen.calls[1].kind, "fsync");
  EXPECT_EQ(seen.calls[1].synced, fs::canonical(folder.path()));
  EXPECT_EQ(seen.calls[1].target_text, NEW_TEXT) << "synced after the rename";
  EXPECT_EQ(read_bytes(target), NEW_TEXT);
}

// A disk that fails to take the bytes fails the save; the old file stays.
// A file system that cannot sync at all (EINVAL) is no failure.
TEST(DurableSave, ASyncThatFailsFailsTheSave) {
  struct Case {
    const char* name;
    int fdatasync_error;
    int fsync_error;
    int reported;             // the save's error, or 0 for a save that succeeds
    const std::string& left;  // the target afterwards
  };
  const Case cases[] = {
      {"the new file's bytes", EIO, 0, EIO, OLD_TEXT},
      {"a full disk", ENOSPC, 0, ENOSPC, OLD_TEXT},
      {"the folder's entry, the new file in place", 0, EIO, EIO, NEW_TEXT},
      {"no sync on this file system", EINVAL, EINVAL, 0, NEW_TEXT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path target = folder.path() / "results.txt";
    write_bytes(target, OLD_TEXT);
    SyncWatch seen{target, {}, c.fdatasync_error, c.fsync_error};
    watch = &seen;
    try {
      write_text_file(target, NEW_TEXT);
      EXPECT_EQ(c.reported, 0) << "the save succeeded";
    } catch (const SaveError& error) {
      EXPECT_EQ(std::string(error.what()), system_reason(c.reported) + ": '" + target.string() + "'");
    }
    watch = nullptr;
    EXPECT_EQ(read_bytes(target), c.left);
    EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"results.txt"})) << "no temporary left";
  }
}

}  // namespace
}  // namespace korvan
