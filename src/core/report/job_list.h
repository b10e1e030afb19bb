#pragma once
// What the window holds of a file's jobs while the user chooses one: each
// job's line of the structure chooser and the last job whole (the one a file
// of one job gives, and the chooser's default reading). A file of 90,000
// jobs is listed in a few megabytes instead of every job's values; a job
// other than the last is read again when it is picked.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvan {

class Estructura;

struct JobList {
  std::vector<std::string> items;    // chooser_item_text of each job, in file order
  std::shared_ptr<Estructura> last;  // none for a file without jobs
  // Every job, for a file of at most HELD_JOBS jobs or one that cannot be
  // read again (a pipe); empty otherwise.
  std::vector<std::shared_ptr<Estructura>> jobs;

  // The job at `index` when the list holds it; none otherwise.
  std::shared_ptr<Estructura> held(std::size_t index) const;
};

inline constexpr std::size_t HELD_JOBS = 1000;

// Reads the file at `path` job by job, as read_output_jobs reads it.
// Throws ReadError as read_output does.
JobList read_job_list(const std::string& path);

// Job `index` (0-based) of the file at `path`, which gave `list` when it was
// read: read again job by job, keeping only that job; none when the file no
// longer holds the jobs listed (it changed since). Throws ReadError.
std::shared_ptr<Estructura> read_listed_job(const std::string& path, const JobList& list, std::size_t index);

// "three-jobs.log changed since it was read: Browse it again to choose its
// job".
std::string listed_file_changed_text(std::string_view file_name);

}  // namespace korvan
