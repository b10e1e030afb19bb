#include "core/files/text_file_writer.h"

#include <fcntl.h>
#include <limits.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string>
#include <system_error>

#include "core/files/save_signals.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(int error_number, const fs::path& shown) {
  throw SaveError(std::error_code(error_number, std::generic_category()).message() + ": '" + shown.string() + "'");
}

// How deep a chain of links may go before it counts as a loop, as the kernel
// counts.
constexpr int MAX_LINK_HOPS = 40;

// Whether a link is one of a process's open descriptors (/proc/self/fd/1,
// what /dev/stdout and /dev/fd/N lead to). Its text ("pipe:[4711]", a
// deleted file's name) is no path: only opening the link itself reaches the
// open file, as a shell's `>` does.
bool is_descriptor_link(const fs::path& link) {
  struct statfs folder {};
  const fs::path parent = link.has_parent_path() ? link.parent_path() : fs::path(".");
  return ::statfs(parent.c_str(), &folder) == 0 && folder.f_type == PROC_SUPER_MAGIC;
}

// The path at the end of a chain of symbolic links: the file that opening
// `requested` for writing would write. It need not exist. A link to an open
// descriptor is kept as it is, with `descriptor` set.
fs::path follow_links(const fs::path& requested, bool& descriptor) {
  fs::path current = requested;
  descriptor = false;
  for (int hops = 0;; ++hops) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0) {
      if (errno == ENOENT) return current;
      fail(errno, requested);
    }
    if (!S_ISLNK(info.st_mode)) return current;
    if (is_descriptor_link(current)) {
      descriptor = true;
      return current;
    }
    if (hops == MAX_LINK_HOPS) fail(ELOOP, requested);
    std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : PATH_MAX), '\0');
    const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
    if (length < 0) fail(errno, requested);
    link.resize(static_cast<std::size_t>(length));
    const fs::path next(link);
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
}

// Writes the bytes to an open descriptor; gives 0 or the error.
int write_all(int fd, const TextPieces& pieces) {
  int error = 0;
  pieces([&](std::string_view bytes) {
    while (!bytes.empty() && error == 0) {
      const ssize_t count = ::write(fd, bytes.data(), bytes.size());
      if (count >= 0)
        bytes.remove_prefix(static_cast<std::size_t>(count));
      else if (errno != EINTR)
        error = errno;
    }
  });
  return error;
}

// Closes a descriptor after `error`, the result of the work on it; gives the
// first error.
int close_after(int fd, int error) {
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  return error;
}

// Forces a file's bytes (or a folder's names) to the disk, so that they
// survive a power loss, not only a crash of the process; 0 or the error. A
// file system that cannot sync (EINVAL) has nothing more to give.
int sync_to_disk(int fd, bool folder) {
  const int result = folder ? ::fsync(fd) : ::fdatasync(fd);
  return result == 0 || errno == EINVAL ? 0 : errno;
}

// Opens and writes the target itself. A device or FIFO is opened without
// blocking, so a FIFO that nobody reads fails at once instead of hanging.
// An existing file is opened without O_CREAT: in a sticky world-writable
// folder the kernel may refuse O_CREAT on a file of another user that it
// would open for writing.
void write_in_place(const fs::path& target, bool exists, const TextPieces& text, const fs::path& shown) {
  const int flags = O_WRONLY | O_NONBLOCK | O_CLOEXEC | (exists ? O_TRUNC : O_CREAT | O_TRUNC);
  const int fd = ::open(target.c_str(), flags, 0666);
  if (fd < 0) fail(errno, shown);
  const int status = ::fcntl(fd, F_GETFL);
  if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) < 0) {
    const int error = errno;
    ::close(fd);
    fail(error, shown);
  }
  if (const int error = close_after(fd, write_all(fd, text))) fail(error, shown);
}

std::string random_suffix() {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  return std::to_string(random() % 1'000'000'000'000ULL);
}

// The hidden temporary's name is ".{name}.tmp-{up to 12 digits}".
constexpr std::size_t TEMPORARY_NAME_EXTRA = 18;

// Whether a rename of a new file over the target would keep it as the user
// knows it: same links, same owner, in a folder that may be written, under a
// name the file system can hold.
bool can_replace(const fs::path& target, const fs::path& folder, const struct stat* existing) {
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return false;
  long name_max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (name_max <= 0) name_max = NAME_MAX;
  if (target.filename().string().size() + TEMPORARY_NAME_EXTRA > static_cast<std::size_t>(name_max)) return false;
  if (existing == nullptr) return true;
  if (existing->st_nlink > 1) return false;
  return existing->st_uid == ::geteuid() || ::geteuid() == 0;
}

// The kinds of failure that say only that this folder will not take a new
// file or a rename; writing in place may still work.
bool calls_for_in_place(int error_number) {
  return error_number == EACCES || error_number == EPERM || error_number == ENAMETOOLONG || error_number == EBUSY ||
         error_number == EXDEV;
}

enum class Replaced { done, write_in_place };

// Gives the new file the old one's permissions, owner and group; false when
// it cannot.
bool takes_place_of(int fd, const struct stat& existing) {
  struct stat made {};
  bool kept = ::fchmod(fd, existing.st_mode & 07777) == 0 && ::fstat(fd, &made) == 0;
  if (kept && (made.st_uid != existing.st_uid || made.st_gid != existing.st_gid))
    kept = ::fchown(fd, existing.st_uid, existing.st_gid) == 0 && ::fchmod(fd, existing.st_mode & 07777) == 0;
  return kept;
}

// Forces a folder's entries to the disk after a rename in it; 0 or the
// error. A folder that cannot be opened for reading cannot be synced: the
// new file is in place all the same.
int sync_folder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return fd < 0 ? 0 : close_after(fd, sync_to_disk(fd, true));
}

// Writes a temporary beside the target, forces it to the disk, renames it
// over the target and forces the folder's new entry to the disk: after a
// power loss the target is either the old file or the whole new one.
Replaced replace_atomically(const fs::path& target, const fs::path& folder, const struct stat* existing,
                            const TextPieces& text, const fs::path& shown) {
  RegisteredTemporary registration;
  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    temporary = folder / ("." + target.filename().string() + ".tmp-" + random_suffix());
    const CaughtSignalsHeld held;
    if (!registration.register_path(temporary.string())) return Replaced::write_in_place;
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) break;
    const int error = errno;
    registration.release();
    if (error == EEXIST && attempt < 100) continue;
    if (calls_for_in_place(error)) return Replaced::write_in_place;
    fail(error, shown);
  }
  auto discard = [&] {
    const CaughtSignalsHeld held;
    ::unlink(temporary.c_str());
    registration.release();
  };

  if (existing != nullptr && !takes_place_of(fd, *existing)) {
    ::close(fd);
    discard();
    return Replaced::write_in_place;
  }
  int error = write_all(fd, text);
  if (error == 0) error = sync_to_disk(fd, false);
  error = close_after(fd, error);
  if (error != 0) {
    discard();
    fail(error, shown);
  }
  {
    const CaughtSignalsHeld held;
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
      const int rename_error = errno;
      ::unlink(temporary.c_str());
      registration.release();
      if (calls_for_in_place(rename_error)) return Replaced::write_in_place;
      fail(rename_error, shown);
    }
    registration.release();
  }
  if (const int sync_error = sync_folder(folder)) fail(sync_error, shown);
  return Replaced::done;
}

void write_file_here(const fs::path& requested, const TextPieces& text) {
  const SaveSignalScope signals;
  bool descriptor = false;
  const fs::path target = follow_links(requested, descriptor);
  struct stat info {};
  const bool exists = ::stat(target.c_str(), &info) == 0;
  if (!exists && errno != ENOENT) fail(errno, requested);
  if (exists && S_ISDIR(info.st_mode)) fail(EISDIR, requested);
  if (exists && (descriptor || !S_ISREG(info.st_mode))) return write_in_place(target, true, text, requested);
  if (descriptor) fail(ENOENT, requested);
  // A file the user may not write stays as it is, as opening it would leave it.
  if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) fail(errno, requested);

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  if (!exists && ::access(folder.c_str(), F_OK) != 0) fail(errno, requested);
  const struct stat* existing = exists ? &info : nullptr;
  if (can_replace(target, folder, existing) &&
      replace_atomically(target, folder, existing, text, requested) == Replaced::done)
    return;
  write_in_place(target, exists, text, requested);
}

TextPieces one_piece(std::string_view text) {
  return [text](const std::function<void(std::string_view)>& write) { write(text); };
}

}  // namespace

void write_text_file(const fs::path& target, std::string_view text) { write_text_file(target, one_piece(text)); }

void write_text_file(const fs::path& target, const TextPieces& pieces) { write_file_here(target, pieces); }

void write_binary_file(const fs::path& target, std::string_view bytes) { write_file_here(target, one_piece(bytes)); }

}  // namespace korvan
