#pragma once
// The one entry point of every reader: a quantum-chemistry output in, its jobs
// out, whichever program wrote it. A failed read throws ReadError, whose text
// is what the user sees ("ts.log: line 12: ...").

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/job/estructura.h"
#include "core/job/read_error.h"

namespace korvan {

// One file's jobs, in file order, each parsed into one Estructura.
struct OutputReading {
  std::string file_name;    // as given: a path, or the name given to a text
  std::string_view format;  // the program that wrote it: "Gaussian", "ORCA"
  std::vector<std::shared_ptr<Estructura>> structures;
  long long lines_read = 0;
  std::string version;  // as the program prints it ("16", "5.0.4"); empty when it does not
};

// "Gaussian 16", "ORCA 5.0.4", or the program's name alone when the file
// names no version.
std::string program_label(const OutputReading& reading);

// Reads the whole file at `path` with the reader of the program that wrote it.
OutputReading read_output(const std::string& path);

// Reads the file at `path` one job at a time: each job goes to `sink` when
// it is complete, in file order, and is not kept (the reading's structures
// stay empty). Gaussian's reader holds one job at a time, and a failed read
// throws after handing over the jobs before it. ORCA's hands its jobs over
// once the whole file is read (read_log_orca says why), and a failed read
// hands over none. The jobs and the error are those of
// read_output.
using JobSink = std::function<void(std::shared_ptr<Estructura>)>;
OutputReading read_output_jobs(const std::string& path, const JobSink& sink);

// One job of the file at `path` and how many jobs the file holds, read job by
// job as read_output_jobs reads, so that only that job is kept however many
// the file has: job `index` (0-based) or, without one, the last. The job is
// none when the file holds no such job; a failed read throws ReadError.
struct OneJob {
  std::shared_ptr<Estructura> job;
  std::size_t job_count = 0;
};
OneJob read_output_job(const std::string& path, std::optional<std::size_t> index);

// The jobs of a file that the runs over it use: each named by its 0-based
// index, and the last for a run that names none.
struct WantedJobs {
  std::vector<std::size_t> indices;  // ascending, each once
  bool last = false;
};

// The wanted jobs of a file and how many jobs it holds, in file order.
struct KeptJobs {
  std::vector<std::size_t> indices;  // of the jobs kept, ascending
  std::vector<std::shared_ptr<Estructura>> jobs;
  std::size_t job_count = 0;

  // The position of job `index` in `jobs`; none when it was not kept.
  std::optional<std::size_t> position(std::size_t index) const;
};

// The wanted jobs of the file at `path`, read job by job as read_output_job
// reads, so that only they are kept however many jobs the file holds. A
// wanted index past the file's jobs is simply not kept; a failed read throws
// ReadError.
KeptJobs read_output_kept_jobs(const std::string& path, const WantedJobs& wanted);

// The same for a text held in memory; `name` stands for the file name in errors.
OutputReading read_output_text(const std::string& name, std::string_view text);

}  // namespace korvan
