#pragma once
// The one way Korvan writes a file for the user: the results file, batch's
// summaries, scan tables, pictures and every later output go through
// write_text_file (or write_binary_file), so that each of them fails,
// replaces and cleans up the same way.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace korvan {

// Raised when a file cannot be written; what() is "{the system's
// description}: '{the path as the caller gave it}'".
class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Makes `text` the whole content of `target`: UTF-8 as given, no byte-order
// mark.
//
// - Replaced atomically where it can be: the text goes to a new hidden file
//   beside the target, which is forced to the disk, renamed over the target,
//   and the folder's entry forced to the disk after it. A failed save leaves
//   an existing file exactly as it was, and after a crash or a power loss the
//   target is the old file or the whole new one. The new file keeps the old
//   one's mode, owner and group.
// - Written in place (created, or emptied and written, as a shell's `>` does)
//   where a rename would change what the user has: a target that is not a
//   regular file (a device, a FIFO: opened without blocking, so a FIFO nobody
//   reads fails at once), a file with several hard links, a file owned by
//   another user (a rename would make it ours), a folder the user cannot
//   write, or a hidden name too long for the file system. A failure there
//   leaves what was written.
// - A symbolic link is written through: its target is written, and created
//   when its folder exists; a loop or a missing folder fails with the
//   system's reason.
// - No hidden file remains after a failure, nor when SIGINT, SIGTERM or
//   SIGHUP arrives during the write: it is removed, then the signal has the
//   effect it had before (by default, ending the process with it). SIGXFSZ
//   is ignored during the write, so a file-size limit fails the save with
//   "File too large" instead of killing the process.
//
// Throws SaveError. Safe to call from several threads at once (for
// different targets).
void write_text_file(const std::filesystem::path& target, std::string_view text);

// write_text_file for bytes that are no text (a PNG picture): written exactly
// as given, with the same replacing and cleaning up.
void write_binary_file(const std::filesystem::path& target, std::string_view bytes);

// A text made piece by piece, for one too large to hold: called with a
// sink, it hands the sink each piece in order. It may be called more than
// once (a replace that cannot be done falls back to a write in place) and
// must give the same pieces each time.
using TextPieces = std::function<void(const std::function<void(std::string_view)>& sink)>;

// write_text_file with the text given in pieces.
void write_text_file(const std::filesystem::path& target, const TextPieces& pieces);

}  // namespace korvan
