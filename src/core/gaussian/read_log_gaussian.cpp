#include "core/gaussian/read_log_gaussian.h"

#include <algorithm>
#include <array>
#include <new>

#include "core/input/file_blocks.h"
#include "core/input/line_splitter.h"
#include "core/input/reader_bounds.h"
#include "core/input/utf8.h"

namespace korvan {
namespace {

// " Initial command:" opens a job; Gaussian 09 for Windows prints none, and
// there " Entering Link 1 = C:\G09W\l1.exe PID=     21864." opens it.
constexpr Needle INITIAL_COMMAND{"Initial command:"};
constexpr Needle ENTERING_LINK_1{"Entering Link 1 ="};

}  // namespace

read_log_gaussian::read_log_gaussian(std::string path)
    : read_log_gaussian(path, open_file_blocks(path, display_file_name(path))) {}

read_log_gaussian::read_log_gaussian(std::string name, LineSplitter::ReadBlock source, JobSink sink)
    : read_log_gaussian(std::move(name), std::move(source), std::move(sink), Sinking{}) {}

read_log_gaussian::read_log_gaussian(std::string name, LineSplitter::ReadBlock source)
    : read_log_gaussian(std::move(name), std::move(source), nullptr, Sinking{}) {}

read_log_gaussian::read_log_gaussian(std::string name, LineSplitter::ReadBlock source, JobSink sink, Sinking)
    : filename(std::move(name)), display_name_(display_file_name(filename)), sink_(std::move(sink)) {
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
  throw ReadError(display_name_, linea > 0 ? std::optional<long long>(linea) : std::nullopt, "out of memory");
}

void read_log_gaussian::analizar(LineSplitter& lines) {
  linea = 0;
  filters_.reserve(FILTERS_RESERVED);
  bool link1_seen = false;  // the current job has had its "Entering Link 1 =" line
  std::string_view text;
  ByteSet bytes;
  try {
    for (;;) {
      if (filter_stale_) update_filter();
      if (filter_->lets_every_line()) {
        if (!lines.next(text, bytes)) break;
        scan_line(LogLine(text, bytes, linea + 1), link1_seen);
        continue;
      }
      // The lines passed over would go through scan_line without a
      // change: only their count matters.
      if (!lines.next(text, *filter_, linea)) break;
      scan_line(LogLine(text, linea + 1), link1_seen);
    }
  } catch (const LineTooLong&) {
    ++linea;
    fail("line longer than " + std::to_string(MAX_LINE_BYTES >> 20) + " MiB: not a Gaussian output");
  }
  hand_over_job();
  scanner_->reset();  // the read is over: no recogniser outlives its job's use
}

void read_log_gaussian::open_job() {
  if (jobs_ == MAX_JOBS) fail("more than " + bound_text(MAX_JOBS) + " jobs: not a Gaussian output");
  ++jobs_;
  hand_over_job();
  Estructuras.push_back(std::make_shared<Estructura>());
  scanner_->emplace(*Estructuras.back());
}

void read_log_gaussian::hand_over_job() {
  if (!sink_ || Estructuras.empty()) return;
  scanner_->reset();
  std::shared_ptr<Estructura> done = std::move(Estructuras.back());
  Estructuras.clear();
  sink_(std::move(done));
}

void read_log_gaussian::watch() {
  ByteSet watched;
  ByteSet companions;
  bool every_line = false;
  bool no_digit_alone = false;
  for (const Atributo* atributo : (*scanner_)->atributos()) {
    if (!atributo->active()) continue;
    const ByteSet pivots = atributo->pivot_bytes();
    every_line = every_line || pivots.empty();
    watched = watched | pivots;
    if (pivots.intersects(ByteSet::no_digit())) {
      // A line that reaches it holds every byte it requires: the rarest
      // of the others will do, if it is a byte of its own.
      const ByteSet others = ByteSet::of_bits(atributo->required_bytes().bits() & ~ByteSet::no_digit().bits());
      const ByteSet companion = others.rarest();
      if (pivots.bits() != ByteSet::no_digit().bits() || tracked_byte(companion) == 0)
        no_digit_alone = true;
      else
        companions = companions | companion;
    }
  }
  if (watched.bits() != watched_bytes_.bits() || every_line != every_line_watched_ ||
      companions.bits() != no_digit_companions_.bits() || no_digit_alone != no_digit_alone_)
    filter_stale_ = true;
  watched_bytes_ = watched;
  every_line_watched_ = every_line;
  no_digit_companions_ = companions;
  no_digit_alone_ = no_digit_alone;
}

// The bytes whose absence from a line lets scan_line pass it over unchanged.
void read_log_gaussian::update_filter() {
  filter_stale_ = false;
  // The watched bytes go back and forth between a few states (an
  // orbital block opens and closes, a frame line comes and goes): the
  // filters of those states are built once.
  const FilterKey key{
      watched_bytes_.bits(), no_digit_companions_.bits(),
      static_cast<unsigned char>(Estructuras.empty() * 1 + every_line_watched_ * 2 + no_digit_alone_ * 4)};
  const std::pair<const FilterKey, LineFilter>* found = nullptr;
  if (previous_ && previous_->first == key) {
    found = previous_;
  } else if (const auto known = filters_.find(key); known != filters_.end()) {
    found = &*known;
  }
  if (!found) {
    if (filters_.size() >= MAX_FILTERS) {
      filters_.clear();
      current_ = nullptr;
    }
    found = &*filters_.emplace(key, make_filter()).first;
  }
  previous_ = current_;
  current_ = found;
  filter_ = &found->second;
}

namespace {

// The texts of a filter, on the stack: a new filter costs the reader no
// allocation but its own. Room for every tracked item and the digits.
class FilterText {
 public:
  FilterText& operator+=(std::string_view text) {
    const std::size_t count = std::min(text.size(), bytes_.size() - size_);
    std::copy_n(text.data(), count, bytes_.data() + size_);
    size_ += count;
    return *this;
  }
  FilterText& operator+=(char byte) { return *this += std::string_view(&byte, 1); }
  operator std::string_view() const { return std::string_view(bytes_.data(), size_); }

 private:
  std::array<char, 3 * byte_mask_detail::TRACKED.size() + 10> bytes_{};
  std::size_t size_ = 0;
};

}  // namespace

LineFilter read_log_gaussian::make_filter() const {
  FilterText chosen;
  FilterText pairs;
  FilterText triples;
  const auto add_bytes = [&chosen, &pairs, &triples](ByteSet set) {
    for (std::uint64_t bits = set.bits(); bits != 0; bits &= bits - 1) {
      const ByteSet one = ByteSet::of_bits(bits & (~bits + 1));
      if (const char byte = tracked_byte(one)) chosen += byte;
      const std::string_view item = tracked_item(one);
      (item.size() == 2 ? pairs : triples) += item;
    }
  };
  // The openers of a job, by their rarest bytes, and what the attributes
  // watch: one set, so that an item both need takes one bucket.
  const ByteSet openers = INITIAL_COMMAND.bytes.rarest() | ENTERING_LINK_1.bytes.rarest();
  if (Estructuras.empty()) {
    add_bytes(openers);
    return LineFilter(chosen, {}, false, false, pairs, triples);
  }
  if (every_line_watched_) return LineFilter();
  add_bytes(openers | watched_bytes_);
  if (watched_bytes_.intersects(ByteSet::of_bits(std::uint64_t{1} << byte_mask_detail::DIGIT_BIT)))
    chosen += "0123456789";
  FilterText companions;
  for (std::uint64_t bits = no_digit_companions_.bits(); bits != 0; bits &= bits - 1)
    companions += tracked_byte(ByteSet::of_bits(bits & (~bits + 1)));
  const bool no_digit = watched_bytes_.intersects(ByteSet::no_digit());
  // Every line with an eight-byte word of dashes holds four in a row.
  const bool dash_word = watched_bytes_.intersects(ByteSet::of_bits(byte_mask_detail::DASH_WORD));
  return LineFilter(chosen, no_digit ? std::string_view(companions) : std::string_view(), no_digit && no_digit_alone_,
                    dash_word, pairs, triples);
}

void read_log_gaussian::scan_line(const LogLine& line, bool& link1_seen) {
  ++linea;
  if (line.has_non_ascii() && !is_valid_utf8(line.text())) fail("not valid UTF-8 text");

  bool opens_job = false;
  if (line.contains(INITIAL_COMMAND)) {
    filter_stale_ = true;
    open_job();
    link1_seen = false;
    opens_job = true;
  }
  if (line.contains(ENTERING_LINK_1)) {
    if (Estructuras.empty() || link1_seen) {
      filter_stale_ = true;
      open_job();
      opens_job = true;
    }
    link1_seen = true;
  }
  if (Estructuras.empty()) return;
  if (opens_job) every_line_watched_ = true;
  if (!every_line_watched_ && !line.bytes().intersects(watched_bytes_)) return;

  Estructura& current = *Estructuras.back();
  bool changed = false;  // an attribute that looked at the line now watches other lines
  for (Atributo* atributo : (*scanner_)->atributos()) {
    if (!line.bytes().covers(atributo->required_bytes()) || !atributo->active()) continue;
    const std::uint64_t pivots = atributo->pivot_bytes().bits();
    const std::uint64_t required = atributo->required_bytes().bits();
    if (atributo->revision_condition(line, current)) {
      try {
        atributo->Definir(line);
      } catch (const AttributeError& error) {
        fail(error.what());
      }
      atributo->set_line_num(linea);
    }
    changed = changed || !atributo->active() || atributo->pivot_bytes().bits() != pivots ||
              atributo->required_bytes().bits() != required;
  }
  if (changed || opens_job) watch();
}

}  // namespace korvan
