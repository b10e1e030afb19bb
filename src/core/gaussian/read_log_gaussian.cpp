#include "core/gaussian/read_log_gaussian.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include "core/gaussian/file_blocks.h"
#include "core/gaussian/line_splitter.h"
#include "core/gaussian/utf8.h"

namespace korvan {
namespace {

// " Initial command:" opens a job; Gaussian 09 for Windows prints none, and
// there " Entering Link 1 = C:\G09W\l1.exe PID=     21864." opens it.
constexpr Needle INITIAL_COMMAND{"Initial command:"};
constexpr Needle ENTERING_LINK_1{"Entering Link 1 ="};

std::string base_name(const std::string& path) {
  std::string name = std::filesystem::path(path).filename().string();
  return name.empty() ? path : name;
}

std::string system_reason(int error_number) { return std::error_code(error_number, std::generic_category()).message(); }

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

read_log_gaussian::read_log_gaussian(std::string path) : filename(std::move(path)), display_name_(base_name(filename)) {
  errno = 0;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(filename.c_str(), "rb"));
  if (!file) throw ReadError(display_name_, std::nullopt, "cannot open: " + system_reason(errno ? errno : ENOENT));
  std::FILE* handle = file.get();
  try {
    LineSplitter lines([this, handle](char* buffer, std::size_t capacity) {
      std::size_t count = std::fread(buffer, 1, capacity, handle);
      if (count == 0 && std::ferror(handle)) {
        int error_number = errno ? errno : EIO;
        throw ReadError(display_name_, linea > 0 ? std::optional<long long>(linea + 1) : std::nullopt,
                        "cannot read: " + system_reason(error_number));
      }
      return count;
    });
    analizar(lines);
  } catch (const std::bad_alloc&) {
    fail_out_of_memory();
  }
}

read_log_gaussian::read_log_gaussian(std::string name, LineSplitter::ReadBlock source)
    : filename(std::move(name)), display_name_(base_name(filename)) {
  try {
    LineSplitter lines([this, &source](char* buffer, std::size_t capacity) {
      try {
        return source(buffer, capacity);
      } catch (const BlockReadError& error) {
        throw ReadError(display_name_, linea > 0 ? std::optional<long long>(linea + 1) : std::nullopt, error.what());
      }
    });
    analizar(lines);
  } catch (const std::bad_alloc&) {
    fail_out_of_memory();
  }
}

read_log_gaussian::read_log_gaussian(FromText, std::string name, std::string_view text)
    : filename(std::move(name)), display_name_(base_name(filename)) {
  try {
    LineSplitter lines([text](char* buffer, std::size_t capacity) mutable {
      std::size_t count = std::min(capacity, text.size());
      std::memcpy(buffer, text.data(), count);
      text.remove_prefix(count);
      return count;
    });
    analizar(lines);
  } catch (const std::bad_alloc&) {
    fail_out_of_memory();
  }
}

read_log_gaussian read_log_gaussian::from_text(std::string name, std::string_view text) {
  return read_log_gaussian(FromText{}, std::move(name), text);
}

void read_log_gaussian::fail(std::string reason) const { throw ReadError(display_name_, linea, std::move(reason)); }

void read_log_gaussian::fail_out_of_memory() {
  // The jobs read so far go first, so that the error itself can be made.
  std::vector<std::shared_ptr<Estructura>>().swap(Estructuras);
  throw ReadError(display_name_, linea > 0 ? std::optional<long long>(linea) : std::nullopt, "out of memory");
}

void read_log_gaussian::analizar(LineSplitter& lines) {
  linea = 0;
  bool link1_seen = false;  // the current job has had its "Entering Link 1 =" line
  std::string_view text;
  ByteSet bytes;
  try {
    while (lines.next(text, bytes)) scan_line(LogLine(text, bytes), link1_seen);
  } catch (const LineTooLong&) {
    ++linea;
    fail("line longer than " + std::to_string(MAX_LINE_BYTES >> 20) + " MiB: not a Gaussian output");
  }
}

void read_log_gaussian::watch(const Estructura& current) {
  ByteSet watched;
  bool every_line = false;
  for (const AtributoGeneric* atributo : current.Atributos) {
    if (!atributo->active()) continue;
    const ByteSet pivots = atributo->pivot_bytes();
    every_line = every_line || pivots.empty();
    watched = watched | pivots;
  }
  watched_bytes_ = watched;
  every_line_watched_ = every_line;
}

void read_log_gaussian::scan_line(const LogLine& line, bool& link1_seen) {
  ++linea;
  if (line.has_non_ascii() && !is_valid_utf8(line.text())) fail("not valid UTF-8 text");

  bool opens_job = false;
  if (line.contains(INITIAL_COMMAND)) {
    Estructuras.push_back(std::make_shared<Estructura>());
    link1_seen = false;
    opens_job = true;
  }
  if (line.contains(ENTERING_LINK_1)) {
    if (Estructuras.empty() || link1_seen) {
      Estructuras.push_back(std::make_shared<Estructura>());
      opens_job = true;
    }
    link1_seen = true;
  }
  if (Estructuras.empty()) return;
  if (opens_job) every_line_watched_ = true;
  if (!every_line_watched_ && !line.bytes().intersects(watched_bytes_)) return;

  Estructura& current = *Estructuras.back();
  bool asked = false;  // an attribute looked at the line and may have changed
  for (AtributoGeneric* atributo : current.Atributos) {
    if (!line.bytes().covers(atributo->required_bytes()) || !atributo->active()) continue;
    asked = true;
    if (!atributo->revision_condition(line, current)) continue;
    try {
      atributo->Definir(line);
    } catch (const AttributeError& error) {
      fail(error.what());
    }
    atributo->set_line_num(linea);
  }
  if (asked || opens_job) watch(current);
}

}  // namespace korvan
