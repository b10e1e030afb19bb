#include "core/orca/read_log_orca.h"

#include <new>

#include "core/input/file_blocks.h"
#include "core/input/utf8.h"
#include "core/orca/orca_scanner.h"

namespace korvan {

read_log_orca::read_log_orca(const std::string& path)
    : read_log_orca(path, open_file_blocks(path, display_file_name(path))) {}

read_log_orca::read_log_orca(std::string name, LineSplitter::ReadBlock source)
    : read_log_orca(std::move(name), std::move(source),
                    [this](std::shared_ptr<Estructura> estructura) { Estructuras.push_back(std::move(estructura)); }) {}

read_log_orca::read_log_orca(std::string name, LineSplitter::ReadBlock source, const JobSink& sink)
    : filename(std::move(name)), display_name_(display_file_name(filename)) {
  try {
    LineSplitter lines(std::move(source));
    analizar(lines, sink);
  } catch (const std::bad_alloc&) {
    // The jobs read so far go first, so that the error itself can be made.
    std::vector<std::shared_ptr<Estructura>>().swap(Estructuras);
    throw ReadError(display_name_, linea > 0 ? std::optional<long long>(linea) : std::nullopt, "out of memory");
  }
}

read_log_orca read_log_orca::from_text(std::string name, std::string_view text) {
  return read_log_orca(std::move(name), text_blocks(text));
}

void read_log_orca::fail(std::string reason) const { throw ReadError(display_name_, linea, std::move(reason)); }

void read_log_orca::analizar(LineSplitter& lines, const JobSink& sink) {
  linea = 0;
  // Each job becomes its Estructura as the next one starts, and is held so
  // until the end of the file: the end of a compound run dates every step's
  // normal termination (OrcaScanner's RunEnded).
  std::vector<std::shared_ptr<Estructura>> jobs;
  std::size_t run_start = 0;
  orca::OrcaScanner scanner(
      [&jobs](orca::OrcaJob&& job) {
        auto estructura = std::make_shared<Estructura>();
        orca::fill_estructura(job, *estructura);
        jobs.push_back(std::move(estructura));
      },
      [&jobs, &run_start](std::optional<long long> run_end) {
        if (run_end)
          for (std::size_t job = run_start; job < jobs.size(); ++job)
            orca::date_normal_termination(*run_end, *jobs[job]);
        run_start = jobs.size();
      });
  std::string_view text;
  try {
    // No byte mask: the scanner tests each line by its first bytes, and the
    // UTF-8 check passes over ASCII a word at a time.
    while (lines.next(text)) {
      ++linea;
      if (!is_valid_utf8(text)) fail("not valid UTF-8 text");
      scanner.scan(text, linea);
    }
  } catch (const LineTooLong&) {
    ++linea;
    fail("line longer than " + std::to_string(MAX_LINE_BYTES >> 20) + " MiB: not an ORCA output");
  } catch (const orca::LineFormError& error) {
    fail(error.what());
  } catch (const BlockReadError& error) {
    throw ReadError(display_name_, linea > 0 ? std::optional<long long>(linea + 1) : std::nullopt, error.what());
  }
  scanner.finish();
  version_ = scanner.version();
  // The version, once found, dates every job: the head of a file, which a
  // reading stamps its jobs from otherwise, may not show it.
  const auto stamp = version_ ? std::make_shared<const ProgramStamp>(ProgramStamp{"ORCA", *version_}) : nullptr;
  for (std::shared_ptr<Estructura>& estructura : jobs) {
    if (stamp) estructura->set_program(stamp);
    sink(std::move(estructura));
  }
}

}  // namespace korvan
