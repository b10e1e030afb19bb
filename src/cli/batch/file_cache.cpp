#include "cli/batch/file_cache.h"

#include <algorithm>
#include <system_error>

namespace korvan {

FileReader output_file_reader() {
  return [](const std::string& path, const WantedJobs& wanted) { return read_output_kept_jobs(path, wanted); };
}

FileCache::FileCache(std::vector<FileToRead> files, unsigned threads, FileReader reader)
    : files_(std::move(files)), reader_(std::move(reader)), promises_(files_.size()) {
  results_.reserve(files_.size());
  for (std::size_t i = 0; i < files_.size(); ++i) {
    index_.emplace(files_[i].path, i);
    results_.push_back(promises_[i].get_future().share());
  }
  const std::size_t count = std::min<std::size_t>(std::max(threads, 1u), files_.size());
  workers_.reserve(count);
  try {
    for (std::size_t i = 0; i < count; ++i) workers_.emplace_back([this](std::stop_token stop) { work(stop); });
  } catch (const std::system_error&) {
    // The system gives no more threads (a process limit): the workers that
    // started read everything, and without any the caller reads in get().
  }
}

FileCache::~FileCache() {
  for (std::jthread& worker : workers_) worker.request_stop();
  workers_.clear();  // joins
}

bool FileCache::read_next() const {
  const std::size_t i = next_.fetch_add(1);
  if (i >= files_.size()) return false;
  FileReading reading;
  try {
    reading.kept = reader_(files_[i].path, files_[i].wanted);
    reading.borrowed.reserve(reading.kept.jobs.size());
    for (const std::shared_ptr<Estructura>& job : reading.kept.jobs)
      reading.borrowed.emplace_back(std::shared_ptr<Estructura>(), job.get());  // aliases nothing: no count
  } catch (...) {
    reading.error = std::current_exception();
  }
  promises_[i].set_value(std::move(reading));
  return true;
}

void FileCache::work(std::stop_token stop) {
  while (!stop.stop_requested() && read_next()) {
  }
}

void FileCache::read_here_until(std::size_t index) const {
  if (!workers_.empty()) return;
  while (results_[index].wait_for(std::chrono::seconds(0)) != std::future_status::ready && read_next()) {
  }
}

const FileReading& FileCache::get(const std::string& path) const {
  const std::size_t index = index_.at(path);
  read_here_until(index);
  return results_.at(index).get();
}

bool FileCache::wait_for(const std::string& path, std::chrono::milliseconds timeout) const {
  const std::size_t index = index_.at(path);
  read_here_until(index);
  return results_.at(index).wait_for(timeout) == std::future_status::ready;
}

}  // namespace korvan
