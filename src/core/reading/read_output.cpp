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

// Every job of the reading names the program that wrote it, so that a run can
// tell when its species come from different programs.
OutputReading stamped(OutputReading reading, const OutputFormat& format, std::string_view head) {
  if (reading.version.empty()) reading.version = format.version_in(head);
  const auto stamp = std::make_shared<const ProgramStamp>(ProgramStamp{std::string(reading.format), reading.version});
  for (const std::shared_ptr<Estructura>& estructura : reading.structures) estructura->set_program(stamp);
  return reading;
}

}  // namespace

std::string program_label(const OutputReading& reading) {
  return reading.version.empty() ? std::string(reading.format) : std::string(reading.format) + " " + reading.version;
}

OutputReading read_output(const std::string& path) {
  std::optional<OpenedFile> opened = open_output(path);
  if (!opened) {
    const OutputFormat& fallback = output_formats().back();
    return stamped(fallback.read_file(path), fallback, {});
  }
  const OutputFormat& format = format_of(opened->head);
  return stamped(format.read_source(path, std::move(opened->source)), format, opened->head);
}

OutputReading read_output_jobs(const std::string& path, const JobSink& sink) {
  std::optional<OpenedFile> opened = open_output(path);
  const OutputFormat& format = opened ? format_of(opened->head) : output_formats().back();
  const std::string version = opened ? format.version_in(opened->head) : std::string();
  if (!opened || !format.read_source_jobs) {
    // A reader without a job-by-job read: the whole reading, then its jobs.
    OutputReading reading = opened ? stamped(format.read_source(path, std::move(opened->source)), format, opened->head)
                                   : stamped(format.read_file(path), format, {});
    for (std::shared_ptr<Estructura>& estructura : reading.structures) sink(std::move(estructura));
    reading.structures.clear();
    return reading;
  }
  const auto stamp = std::make_shared<const ProgramStamp>(ProgramStamp{std::string(format.name), version});
  OutputReading reading =
      format.read_source_jobs(path, std::move(opened->source), [&](std::shared_ptr<Estructura> job) {
        // A reader that found the version itself (ORCA's) has stamped its
        // jobs with it, as a whole read does.
        if (job->program().empty()) job->set_program(stamp);
        sink(std::move(job));
      });
  if (reading.version.empty()) reading.version = version;
  return reading;
}

OutputReading read_output_text(const std::string& name, std::string_view text) {
  const std::string_view head = text.substr(0, FORMAT_HEAD_BYTES);
  const OutputFormat& format = format_of(head);
  return stamped(format.read_text(name, text), format, head);
}

}  // namespace korvan
