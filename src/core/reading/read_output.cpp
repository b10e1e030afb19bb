#include "core/reading/read_output.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "core/input/file_blocks.h"
#include "core/reading/output_formats.h"

namespace korvan {
namespace {

// The file's first bytes, and then the rest of it: the file is opened once,
// so that a pipe or a file replaced meanwhile is read as the format was chosen.
struct OpenedFile {
  std::string head;
  LineSplitter::ReadBlock source;
};

// None when the file cannot be opened or its first bytes cannot be read;
// the last format's reader then reports why, as it always has.
std::optional<OpenedFile> open_output(const std::string& path) {
  LineSplitter::ReadBlock file;
  OpenedFile opened;
  try {
    file = open_file_blocks(path, display_file_name(path));
    opened.head.resize(FORMAT_HEAD_BYTES);
    std::size_t filled = 0;
    while (filled < opened.head.size()) {
      const std::size_t count = file(opened.head.data() + filled, opened.head.size() - filled);
      if (count == 0) break;
      filled += count;
    }
    opened.head.resize(filled);
  } catch (const ReadError&) {
    return std::nullopt;
  } catch (const BlockReadError&) {
    return std::nullopt;
  }
  const bool whole_file = opened.head.size() < FORMAT_HEAD_BYTES;
  opened.source = [head = opened.head, given = std::size_t{0}, file = std::move(file), whole_file](
                      char* buffer, std::size_t capacity) mutable {
    if (given < head.size()) {
      const std::size_t count = std::min(capacity, head.size() - given);
      std::memcpy(buffer, head.data() + given, count);
      given += count;
      return count;
    }
    return whole_file ? std::size_t{0} : file(buffer, capacity);
  };
  return opened;
}

// The one read of every entry point: the format's reader over the source,
// and every job stamped with the program that wrote it, so that a run can
// tell when its species come from different programs. `head`: the file's
// first bytes, empty when they could not be read.
OutputReading read_source(const std::string& name, const OutputFormat& format, std::string_view head,
                          LineSplitter::ReadBlock source, const JobSink& sink) {
  const std::string head_version = format.version_in(head);
  if (!sink) {
    OutputReading reading = format.read(name, std::move(source), sink);
    if (reading.version.empty()) reading.version = head_version;
    const auto stamp = std::make_shared<const ProgramStamp>(ProgramStamp{std::string(reading.format), reading.version});
    for (const std::shared_ptr<Estructura>& estructura : reading.structures) estructura->set_program(stamp);
    return reading;
  }
  const auto stamp = std::make_shared<const ProgramStamp>(ProgramStamp{std::string(format.name), head_version});
  OutputReading reading = format.read(name, std::move(source), [&](std::shared_ptr<Estructura> job) {
    // A reader that found the version itself (ORCA's) has stamped its jobs
    // with it, as a whole read does.
    if (job->program().empty()) job->set_program(stamp);
    sink(std::move(job));
  });
  if (reading.version.empty()) reading.version = head_version;
  return reading;
}

// The file at `path` through read_source. A file whose first bytes cannot be
// read goes to the last format's reader, opened again, which reports why.
OutputReading read_path(const std::string& path, const JobSink& sink) {
  std::optional<OpenedFile> opened = open_output(path);
  if (!opened) {
    const OutputFormat& fallback = output_formats().back();
    return read_source(path, fallback, {}, open_file_blocks(path, display_file_name(path)), sink);
  }
  return read_source(path, format_of(opened->head), opened->head, std::move(opened->source), sink);
}

}  // namespace

std::string program_label(const OutputReading& reading) {
  return reading.version.empty() ? std::string(reading.format) : std::string(reading.format) + " " + reading.version;
}

OutputReading read_output(const std::string& path) { return read_path(path, {}); }

OutputReading read_output_jobs(const std::string& path, const JobSink& sink) { return read_path(path, sink); }

OneJob read_output_job(const std::string& path, std::optional<std::size_t> index) {
  OneJob one;
  read_path(path, [&](std::shared_ptr<Estructura> job) {
    if (!index || one.job_count == *index) one.job = std::move(job);
    ++one.job_count;
  });
  return one;
}

std::optional<std::size_t> KeptJobs::position(std::size_t index) const {
  const auto found = std::lower_bound(indices.begin(), indices.end(), index);
  if (found == indices.end() || *found != index) return std::nullopt;
  return static_cast<std::size_t>(found - indices.begin());
}

KeptJobs read_output_kept_jobs(const std::string& path, const WantedJobs& wanted) {
  KeptJobs kept;
  std::shared_ptr<Estructura> latest;  // the last so far, when it is not kept by its index
  auto next_wanted = wanted.indices.begin();
  read_path(path, [&](std::shared_ptr<Estructura> job) {
    const std::size_t index = kept.job_count++;
    if (next_wanted != wanted.indices.end() && *next_wanted == index) {
      ++next_wanted;
      kept.indices.push_back(index);
      kept.jobs.push_back(std::move(job));
      latest.reset();
    } else if (wanted.last) {
      latest = std::move(job);
    }
  });
  if (latest) {
    kept.indices.push_back(kept.job_count - 1);
    kept.jobs.push_back(std::move(latest));
  }
  return kept;
}

OutputReading read_output_text(const std::string& name, std::string_view text) {
  const std::string_view head = text.substr(0, FORMAT_HEAD_BYTES);
  return read_source(name, format_of(head), head, text_blocks(text), {});
}

}  // namespace korvan
