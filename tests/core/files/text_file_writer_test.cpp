// How write_text_file replaces, writes through and cleans up: symbolic links
// are written through, files whose links, owner or folder a rename would
// change are written in place, mode and owner are kept, and neither a failure
// nor SIGINT/SIGTERM nor a file-size limit leaves a hidden temporary file.

#include "core/files/text_file_writer.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <system_error>

#include "support/child_process.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

using testing_support::ending_of;
using testing_support::in_child;
using testing_support::names_in;
using testing_support::read_bytes;
using testing_support::TempFolder;
using testing_support::write_bytes;

const std::string OLD_TEXT = "Pathway: the file as it was\n";
const std::string NEW_TEXT = "Pathway: the new results\n";

std::string system_reason(int error_number) { return std::error_code(error_number, std::generic_category()).message(); }

struct stat status_of(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info;
}

// The user 65534 (nobody), for the cases that need a file or folder of
// another user; only root can set them up.
constexpr uid_t NOBODY = 65534;

int as_nobody(const std::function<int()>& body) {
  return in_child([&body] {
    if (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) return 90;
    return body();
  });
}

// 0 when the save succeeds, 1 when it throws, 2 for anything else.
int save_status(const fs::path& target, const std::string& text) {
  try {
    write_text_file(target, text);
    return 0;
  } catch (const SaveError&) {
    return 1;
  } catch (...) {
    return 2;
  }
}

TEST(TextFileWriterLinks, SymbolicLinksAreWrittenThrough) {
  struct Case {
    const char* name;
    const char* link_to;  // relative to the folder
    bool target_exists;
  };
  const Case cases[] = {
      {"link to an existing file", "results.txt", true},
      {"dangling link: its target is created", "results.txt", false},
      {"link to a link", "second-link", true},
      {"link into a subfolder", "sub/results.txt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    fs::create_directory(folder.path() / "sub");
    if (c.target_exists) write_bytes(folder.path() / "results.txt", OLD_TEXT);
    fs::create_symlink("results.txt", folder.path() / "second-link");
    const fs::path link = folder.path() / "link";
    fs::create_symlink(c.link_to, link);

    write_text_file(link, NEW_TEXT);
    EXPECT_TRUE(fs::is_symlink(link)) << "the link was replaced by a file";
    EXPECT_EQ(fs::read_symlink(link), fs::path(c.link_to));
    EXPECT_EQ(read_bytes(link), NEW_TEXT);
    std::set<std::string> expected = {"link", "second-link", "sub"};
    if (std::string(c.link_to) != "sub/results.txt") expected.insert("results.txt");
    EXPECT_EQ(names_in(folder.path()), expected);
  }
}

TEST(TextFileWriterLinks, LinksThatLeadNowhereFailAsTheShellsRedirectionDoes) {
  struct Case {
    const char* name;
    int error_number;
  };
  for (const Case& c : {Case{"a loop", ELOOP}, Case{"a link through a missing folder", ENOENT}}) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path link = folder.path() / "link";
    if (c.error_number == ELOOP) {
      fs::create_symlink("other", link);
      fs::create_symlink("link", folder.path() / "other");
    } else {
      fs::create_symlink("missing/results.txt", link);
    }
    const std::set<std::string> before = names_in(folder.path());
    try {
      write_text_file(link, NEW_TEXT);
      ADD_FAILURE() << "the save succeeded";
    } catch (const SaveError& error) {
      EXPECT_NE(std::string(error.what()).find(system_reason(c.error_number)), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(link.string()), std::string::npos) << error.what();
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(names_in(folder.path()), before);
  }
}

// /dev/stdout, /dev/fd/N and /proc/self/fd/N lead to an open descriptor; the
// link's text ("pipe:[4711]") names no file, so following it by hand failed
// with "No such file or directory" where a shell's `>` writes the pipe.
TEST(TextFileWriterLinks, LinksToAnOpenDescriptorWriteThatDescriptor) {
  struct Case {
    const char* name;
    std::string folder;  // where the descriptor's link is named
    bool pipe;
  };
  const Case cases[] = {
      {"a pipe through /proc/self/fd", "/proc/self/fd/", true},
      {"a pipe through /dev/fd", "/dev/fd/", true},
      {"a redirected file through /dev/fd", "/dev/fd/", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = folder.path() / "results.txt";
    int ends[2] = {-1, -1};
    if (c.pipe) {
      ASSERT_EQ(::pipe(ends), 0);
    } else {
      write_bytes(file, OLD_TEXT + OLD_TEXT);
      ends[1] = ::open(file.c_str(), O_WRONLY);
      ASSERT_GE(ends[1], 0);
    }
    const ino_t inode = c.pipe ? 0 : status_of(file).st_ino;

    write_text_file(c.folder + std::to_string(ends[1]), NEW_TEXT);
    ::close(ends[1]);
    if (c.pipe) {
      std::string read(NEW_TEXT.size() + 1, '\0');
      const ssize_t count = ::read(ends[0], read.data(), read.size());
      ::close(ends[0]);
      EXPECT_EQ(read.substr(0, count > 0 ? static_cast<std::size_t>(count) : 0), NEW_TEXT);
    } else {
      EXPECT_EQ(read_bytes(file), NEW_TEXT);  // emptied first, as `>` does
      EXPECT_EQ(status_of(file).st_ino, inode);
      EXPECT_EQ(names_in(folder.path()), std::set<std::string>{"results.txt"});
    }
  }
}
TEST(TextFileWriterInPlace, AHardLinkedFileKeepsItsLinks) {
  TempFolder folder;
  const fs::path target = folder.path() / "results.txt";
  write_bytes(target, OLD_TEXT);
  fs::create_hard_link(target, folder.path() / "other-name.txt");
  const ino_t inode = status_of(target).st_ino;

  write_text_file(target, NEW_TEXT);
  EXPECT_EQ(status_of(target).st_ino, inode);
  EXPECT_EQ(status_of(target).st_nlink, 2u);
  EXPECT_EQ(read_bytes(folder.path() / "other-name.txt"), NEW_TEXT);
  EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"other-name.txt", "results.txt"}));
}

TEST(TextFileWriterInPlace, ANameTooLongForTheHiddenTemporaryIsWrittenInPlace) {
  TempFolder folder;
  for (std::size_t length : {238u, 255u}) {
    SCOPED_TRACE(length);
    const fs::path target = folder.path() / std::string(length, 'r');
    for (const std::string& text : {OLD_TEXT, NEW_TEXT}) {  // created, then emptied and written
      write_text_file(target, text);
      EXPECT_EQ(read_bytes(target), text);
    }
    EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{target.filename().string()}));
    fs::remove(target);
  }
}

TEST(TextFileWriterKeeps, TheModeOfTheReplacedFile) {
  TempFolder folder;
  const fs::path target = folder.path() / "results.txt";
  write_bytes(target, OLD_TEXT);
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  const ino_t inode = status_of(target).st_ino;
  write_text_file(target, NEW_TEXT);
  EXPECT_NE(status_of(target).st_ino, inode) << "not replaced atomically";
  EXPECT_EQ(status_of(target).st_mode & 07777, 0640u);
  EXPECT_EQ(read_bytes(target), NEW_TEXT);
}

// Cases of another user: set up as root, saved as root or as nobody.
class TextFileWriterOtherUser : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make files of another user";
    for (fs::path up = folder_.path(); up != up.root_path(); up = up.parent_path())
      if ((status_of(up).st_mode & S_IXOTH) == 0 && up != folder_.path())
        GTEST_SKIP() << up << " cannot be entered by other users";
    ASSERT_EQ(::chmod(folder_.path().c_str(), 0755), 0);
  }
  fs::path make_file(const std::string& name, uid_t owner, mode_t mode) const {
    const fs::path file = folder_.path() / name;
    write_bytes(file, OLD_TEXT);
    EXPECT_EQ(::chown(file.c_str(), owner, owner), 0);
    EXPECT_EQ(::chmod(file.c_str(), mode), 0);
    return file;
  }
  TempFolder folder_;
};

TEST_F(TextFileWriterOtherUser, RootSavingKeepsTheOwnerAndGroup) {
  const fs::path target = make_file("results.txt", NOBODY, 0640);
  write_text_file(target, NEW_TEXT);
  EXPECT_EQ(status_of(target).st_uid, NOBODY);
  EXPECT_EQ(status_of(target).st_gid, NOBODY);
  EXPECT_EQ(status_of(target).st_mode & 07777, 0640u);
  EXPECT_EQ(read_bytes(target), NEW_TEXT);
}

TEST_F(TextFileWriterOtherUser, FilesAUserMayWriteButNotReplaceAreWrittenInPlace) {
  struct Case {
    const char* name;
    mode_t folder_mode;
    uid_t file_owner;
  };
  const Case cases[] = {
      {"the user's file in a folder the user cannot write", 0755, NOBODY},
      {"a world-writable file of another user in a sticky world-writable "
       "folder",
       01777, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(::chmod(folder_.path().c_str(), c.folder_mode), 0);
    const fs::path target = make_file("results.txt", c.file_owner, 0666);
    const int status = as_nobody([&target] { return save_status(target, NEW_TEXT); });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ending_of(status);
    EXPECT_EQ(read_bytes(target), NEW_TEXT);
    EXPECT_EQ(status_of(target).st_uid, c.file_owner);
    EXPECT_EQ(names_in(folder_.path()), (std::set<std::string>{"results.txt"}));
    fs::remove(target);
  }
}

// A file-size limit with SIGXFSZ at its default action, which would kill the
// process: the save must fail with the system's reason instead.
TEST(TextFileWriterLimits, AFileSizeLimitFailsTheSaveInsteadOfKillingIt) {
  TempFolder folder;
  const fs::path target = folder.path() / "results.txt";
  write_bytes(target, OLD_TEXT);
  const int status = in_child([&target] {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 64 * 1024;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 90;
    try {
      write_text_file(target, std::string(1 << 20, 'x'));
    } catch (const SaveError& error) {
      return std::string(error.what()).find(system_reason(EFBIG)) != std::string::npos ? 0 : 3;
    }
    return 4;
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ending_of(status);
  EXPECT_EQ(read_bytes(target), OLD_TEXT);
  EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"results.txt"}));
}

// A child's save stops halfway through its text, its hidden temporary made
// and partly written, and tells the parent, which sends the signal. It must
// end the child with that signal and leave the results file as it was.
TEST(TextFileWriterSignals, InterruptionRemovesTheTemporaryAndEndsWithTheSignal) {
  for (int signal_number : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal_number);
    TempFolder folder;
    const fs::path target = folder.path() / "results.txt";
    write_bytes(target, OLD_TEXT);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      std::signal(signal_number, SIG_DFL);
      write_text_file(target, [&ready](const std::function<void(std::string_view)>& sink) {
        sink(std::string(1 << 20, 'x'));
        (void)!::write(ready[1], "r", 1);
        for (;;) ::pause();
      });
      std::_Exit(5);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::kill(child, signal_number);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << ending_of(status);
    EXPECT_EQ(names_in(folder.path()), (std::set<std::string>{"results.txt"}));
    EXPECT_EQ(read_bytes(target), OLD_TEXT);
  }
}

TEST(TextFileWriterSignals, HandlersAreThoseOfBeforeOnceTheSaveIsDone) {
  TempFolder folder;
  const auto before = std::signal(SIGTERM, SIG_DFL);
  write_text_file(folder.path() / "results.txt", NEW_TEXT);
  EXPECT_EQ(std::signal(SIGTERM, before), SIG_DFL);
  std::signal(SIGXFSZ, SIG_DFL);
  write_text_file(folder.path() / "results.txt", NEW_TEXT);
  EXPECT_EQ(std::signal(SIGXFSZ, SIG_DFL), SIG_DFL);
}

}  // namespace
}  // namespace korvan
