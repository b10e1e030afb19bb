#include "core/gaussian/read_log_gaussian.h"

#include <bit>
#include <new>
#include <span>

#include "core/input/file_blocks.h"
#include "core/input/line_splitter.h"
#include "core/input/reader_bounds.h"
#include "core/input/utf8.h"
#include "core/reading/gaussian_banner.h"

namespace korvan {
namespace {

// " Initial command:" opens a job; Gaussian 09 for Windows prints none, and
// there " Entering Link 1 = C:\G09W\l1.exe PID=     21864." opens it.
constexpr Needle INITIAL_COMMAND{"Initial command:"};
constexpr Needle ENTERING_LINK_1{"Entering Link 1 ="};
constexpr LetterSet OPENER_LETTERS = INITIAL_COMMAND.letters.rarest() | ENTERING_LINK_1.letters.rarest();

}  // namespace

read_log_gaussian::read_log_gaussian(const std::string& path)
    : read_log_gaussian(path, open_file_blocks(path, display_file_name(path))) {}

read_log_gaussian::read_log_gaussian(std::string name, LineSplitter::ReadBlock source, JobSink sink)
    : read_log_gaussian(std::move(name), std::move(source), std::move(sink), Sinking{}) {}

read_log_gaussian::read_log_gaussian(std::string name, LineSplitter::ReadBlock source)
    : read_log_gaussian(std::move(name), std::move(source), nullptr, Sinking{}) {}

read_log_gaussian::read_log_gaussian(std::string name, LineSplitter::ReadBlock source, JobSink sink, WholeFile)
    : read_log_gaussian(std::move(name), std::move(source), std::move(sink), Sinking{}, false) {}

read_log_gaussian::read_log_gaussian(std::string name, LineSplitter::ReadBlock source, JobSink sink, Sinking,
                                     bool identified)
    : filename(std::move(name)),
      display_name_(display_file_name(filename)),
      sink_(std::move(sink)),
      identified_(identified) {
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
    : read_log_gaussian(std::move(name), text_blocks(text)) {}

read_log_gaussian read_log_gaussian::from_text(std::string name, std::string_view text) {
  return read_log_gaussian(FromText{}, std::move(name), text);
}

void read_log_gaussian::fail(std::string reason) const { throw ReadError(display_name_, linea, std::move(reason)); }

void read_log_gaussian::fail_out_of_memory() {
  // The jobs read so far go first, so that the error itself can be made.
  scanner_->reset();
  std::vector<std::shared_ptr<Estructura>>().swap(Estructuras);
  std::vector<std::shared_ptr<Estructura>>().swap(held_back_);
  throw ReadError(display_name_, linea > 0 ? std::optional<long long>(linea) : std::nullopt, "out of memory");
}

void read_log_gaussian::analizar(LineSplitter& lines) {
  linea = 0;
  watched_letters_ = OPENER_LETTERS;
  every_line_watched_ = false;
  bool link1_seen = false;  // the current job has had its "Entering Link 1 =" line
  std::string_view text;
  try {
    while (lines.next(text)) {
      const LogLine line(text, ++linea);
      if (line.has_non_ascii() && !is_valid_utf8(text)) fail("not valid UTF-8 text");
      if (!identified_) identified_ = starts_gaussian_banner(std::span<const std::string_view>(&text, 1));
      // A line that holds none of the watched letters changes nothing.
      if (every_line_watched_ || line.letters().intersects(watched_letters_)) scan_line(line, link1_seen);
    }
  } catch (const LineTooLong&) {
    ++linea;
    fail("line longer than " + std::to_string(MAX_LINE_BYTES >> 20) + " MiB: not a Gaussian output");
  }
  hand_over_job();
  scanner_->reset();  // the read is over: no recogniser outlives its job's use
  if (!identified_) {
    Estructuras.clear();
    held_back_.clear();
  }
}

void read_log_gaussian::open_job() {
  if (jobs_ == MAX_JOBS) fail("more than " + bound_text(MAX_JOBS) + " jobs: not a Gaussian output");
  ++jobs_;
  hand_over_job();
  Estructuras.push_back(std::make_shared<Estructura>());
  scanner_->emplace(*Estructuras.back());
}

void read_log_gaussian::hand_over_job() {
  if (Estructuras.empty()) return;
  (*scanner_)->finish();
  end_job(*Estructuras.back());
  identified_ = identified_ || found_anything(*Estructuras.back());
  if (!sink_) return;
  scanner_->reset();
  std::shared_ptr<Estructura> done = std::move(Estructuras.back());
  Estructuras.clear();
  if (!identified_) {
    held_back_.push_back(std::move(done));
    return;
  }
  for (std::shared_ptr<Estructura>& held : held_back_) sink_(std::move(held));
  held_back_.clear();
  sink_(std::move(done));
}

void read_log_gaussian::watch() {
  LetterSet watched = OPENER_LETTERS;
  bool every_line = false;
  for (std::uint64_t rare = rarest_required_.bits(); rare != 0; rare &= rare - 1)
    by_rarest_letter_[std::countr_zero(rare)] = 0;
  take_every_line_ = 0;
  LetterSet rarest_required;
  const auto& atributos = (*scanner_)->atributos();
  for (std::size_t place = 0; place < atributos.size(); ++place) {
    Atributo* atributo = atributos[place];
    if (!atributo->active()) continue;
    const LetterSet pivots = atributo->pivot_letters();
    every_line = every_line || pivots.empty();
    watched = watched | pivots;
    const LetterSet required = atributo->required_letters();
    watching_[place] = {atributo, required};
    const Places bit = Places{1} << place;
    if (required.empty()) {
      take_every_line_ |= bit;
    } else {
      const LetterSet rarest = required.rarest();
      by_rarest_letter_[std::countr_zero(rarest.bits())] |= bit;
      rarest_required = rarest_required | rarest;
    }
  }
  rarest_required_ = rarest_required;
  watched_letters_ = watched;
  every_line_watched_ = every_line;
}

void read_log_gaussian::scan_line(const LogLine& line, bool& link1_seen) {
  bool opens_job = false;
  if (line.contains(INITIAL_COMMAND)) {
    open_job();
    link1_seen = false;
    opens_job = true;
  }
  if (line.contains(ENTERING_LINK_1)) {
    if (Estructuras.empty() || link1_seen) {
      open_job();
      opens_job = true;
    }
    link1_seen = true;
  }
  if (Estructuras.empty()) return;
  if (opens_job) watch();

  Estructura& current = *Estructuras.back();
  bool changed = false;  // an attribute that looked at the line now watches other lines
  Places offered = take_every_line_;
  for (std::uint64_t rare = line.letters().bits() & rarest_required_.bits(); rare != 0; rare &= rare - 1)
    offered |= by_rarest_letter_[std::countr_zero(rare)];
  for (; offered != 0; offered &= offered - 1) {
    const auto [atributo, required_letters] = watching_[std::countr_zero(offered)];
    if (!line.letters().covers(required_letters) || !atributo->active()) continue;
    const std::uint64_t pivots = atributo->pivot_letters().bits();
    const std::uint64_t required = atributo->required_letters().bits();
    if (atributo->revision_condition(line, current)) {
      try {
        atributo->Definir(line);
      } catch (const AttributeError& error) {
        fail(error.what());
      }
      atributo->set_line_num(linea);
    }
    changed = changed || !atributo->active() || atributo->pivot_letters().bits() != pivots ||
              atributo->required_letters().bits() != required;
  }
  if (changed) watch();
}

}  // namespace korvan
