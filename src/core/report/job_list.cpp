#include "core/report/job_list.h"

#include <filesystem>
#include <system_error>

#include "core/reading/read_output.h"
#include "core/report/structure_text.h"

namespace korvan {

std::shared_ptr<Estructura> JobList::held(std::size_t index) const {
  if (index < jobs.size()) return jobs[index];
  return index + 1 == items.size() ? last : nullptr;
}

JobList read_job_list(const std::string& path) {
  std::error_code ignored;
  const bool read_again = std::filesystem::is_regular_file(path, ignored);
  JobList list;
  read_output_jobs(path, [&](std::shared_ptr<Estructura> job) {
    list.items.push_back(chooser_item_text(*job, list.items.size() + 1));
    if (!read_again || list.items.size() <= HELD_JOBS)
      list.jobs.push_back(job);
    else if (!list.jobs.empty())
      std::vector<std::shared_ptr<Estructura>>().swap(list.jobs);
    list.last = std::move(job);
  });
  return list;
}

std::shared_ptr<Estructura> read_listed_job(const std::string& path, const JobList& list, std::size_t index) {
  const OneJob one = read_output_job(path, index);
  // The same count of jobs, and the picked one as the list shows it.
  if (!one.job || one.job_count != list.items.size() || index >= list.items.size() ||
      chooser_item_text(*one.job, index + 1) != list.items[index])
    return nullptr;
  return one.job;
}

std::string listed_file_changed_text(std::string_view file_name) {
  return std::string(file_name) + " changed since it was read: Browse it again to choose its job";
}

}  // namespace korvan
