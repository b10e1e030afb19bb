#include "cli/batch/file_cache.h"

#include <algorithm>

#include "core/reading/read_output.h"

namespace korvan {

FileReader output_file_reader() {
  return [](const std::string& path) { return read_output(path).structures; };
}

FileCache::FileCache(std::vector<std::string> paths, unsigned threads, FileReader reader)
    : paths_(std::move(paths)), reader_(std::move(reader)), promises_(paths_.size()) {
  results_.reserve(paths_.size());
  for (std::size_t i = 0; i < paths_.size(); ++i) {
    index_.emplace(paths_[i], i);
    results_.push_back(promises_[i].get_future().share());
  }
  const std::size_t count = std::min<std::size_t>(std::max(threads, 1u), paths_.size());
  workers_.reserve(count);
  for (std::size_t i = 0; i < count; ++i) workers_.emplace_back([this](std::stop_token stop) { work(stop); });
}

FileCache::~FileCache() {
  for (std::jthread& worker : workers_) worker.request_stop();
  workers_.clear();  // joins
}

void FileCache::work(std::stop_token stop) {
  while (!stop.stop_requested()) {
    const std::size_t i = next_.fetch_add(1);
    if (i >= paths_.size()) return;
    FileReading reading;
    try {
      reading.structures = reader_(paths_[i]);
    } catch (...) {
      reading.error = std::current_exception();
    }
    promises_[i].set_value(std::move(reading));
  }
}

const FileReading& FileCache::get(const std::string& path) const { return results_.at(index_.at(path)).get(); }

bool FileCache::wait_for(const std::string& path, std::chrono::milliseconds timeout) const {
  return results_.at(index_.at(path)).wait_for(timeout) == std::future_status::ready;
}

}  // namespace korvan
