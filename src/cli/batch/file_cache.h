#pragma once
// The output files of a batch, each read once, in parallel. Files are read
// in the order given (the order of first use in the table) so that rows can be
// computed while later files are still being read.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "core/reading/read_output.h"

namespace korvan {

// One file's wanted jobs (how many it holds, and the jobs the table's rows
// name or take as the last), or the failure of its read (rethrown where a
// row uses it, so a row reports it exactly as a single run would).
struct FileReading {
  KeptJobs kept;
  // The same jobs lent for the cache's life: pointers that own nothing, so
  // that the rows' threads copy them without touching a shared reference
  // count (on a table whose rows name the same few files, those counts were
  // the threads' contention). Whatever holds one must not outlive the cache.
  std::vector<std::shared_ptr<Estructura>> borrowed;
  std::exception_ptr error;
};

// Reads the wanted jobs of one file; throws on a failed read. Tests swap it
// to count or fake reads.
using FileReader = std::function<KeptJobs(const std::string& path, const WantedJobs& wanted)>;

// read_output_kept_jobs: each file read by the reader of the program that
// wrote it, keeping only the wanted jobs.
FileReader output_file_reader();

// A file to read and the jobs of it to keep.
struct FileToRead {
  std::string path;
  WantedJobs wanted;
};

class FileCache {
 public:
  // Starts reading `files` (distinct paths) on `threads` worker threads (at
  // least one, at most one per file; fewer when the system refuses more, and
  // none at all means get() and wait_for() read on the caller's thread).
  // `reader` is called from the workers.
  FileCache(std::vector<FileToRead> files, unsigned threads, FileReader reader);
  // Stops taking new files and waits for the reads under way.
  ~FileCache();
  FileCache(const FileCache&) = delete;
  FileCache& operator=(const FileCache&) = delete;

  // The reading of `path`, waiting for it; `path` must be one of the paths.
  const FileReading& get(const std::string& path) const;
  // Whether `path` is read, waiting at most `timeout` for it.
  bool wait_for(const std::string& path, std::chrono::milliseconds timeout) const;

 private:
  // Reads the next file not taken yet; false when none is left.
  bool read_next() const;
  void work(std::stop_token stop);
  // Without workers: reads on this thread until the file at `index` is read.
  void read_here_until(std::size_t index) const;

  std::vector<FileToRead> files_;
  FileReader reader_;
  std::unordered_map<std::string, std::size_t> index_;
  // Taken by the workers, or by a caller when there are none.
  mutable std::vector<std::promise<FileReading>> promises_;
  std::vector<std::shared_future<FileReading>> results_;
  mutable std::atomic<std::size_t> next_{0};
  std::vector<std::jthread> workers_;  // last: joined before the rest goes
};

}  // namespace korvan
