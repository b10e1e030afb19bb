#include "core/gaussian/geometry_scan.h"

#include <algorithm>

#include "core/gaussian/number_pattern.h"
#include "core/molecule/elements.h"

namespace korvan {
namespace {

constexpr Needle STANDARD_ORIENTATION{"Standard orientation:"};
constexpr Needle INPUT_ORIENTATION{"Input orientation:"};
constexpr LetterSet HEADING_FORMS = STANDARD_ORIENTATION.letters.rarest() | INPUT_ORIENTATION.letters.rarest();
constexpr LetterSet HEADING_REQUIRED = STANDARD_ORIENTATION.letters & INPUT_ORIENTATION.letters;

// No molecule of a Gaussian job has more atoms; more rows are no geometry.
constexpr std::size_t MAX_ATOMS = 100'000;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The tests below go byte by byte: a set of blanks given to find_first_of
// costs a search of the set for every byte of the line, and the rows of every
// orientation of an optimisation pass through them.
bool is_rule(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && is_blank(text[at])) ++at;
  if (at == text.size() || text[at] != '-') return false;
  for (; at < text.size(); ++at)
    if (text[at] != '-' && !is_blank(text[at])) return false;
  return true;
}

std::string_view next_word(std::string_view& text) {
  std::size_t start = 0;
  while (start < text.size() && is_blank(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && !is_blank(text[end])) ++end;
  const std::string_view word = text.substr(start, end - start);
  text.remove_prefix(end);
  return word;
}

// The words of a row: centre, atomic number, (atomic type,) X, Y, Z. None
// for a line of any other count of words.
struct RowWords {
  std::string_view words[7];
  std::size_t count = 0;

  std::string_view coordinate(std::size_t k) const { return words[count - 3 + k]; }
};

std::optional<RowWords> row_words(std::string_view text) {
  RowWords row;
  for (std::string_view word = next_word(text); !word.empty() && row.count < 7; word = next_word(text))
    row.words[row.count++] = word;
  if (row.count != 5 && row.count != 6) return std::nullopt;
  return row;
}

// A dummy (-1) or ghost (0) atom: the block is no molecule's geometry.
bool is_element(long long atomic_number) { return atomic_number >= 1 && atomic_number <= ELEMENT_COUNT; }

// The atomic number of a row, when the line is one; the coordinates are
// only checked, not read.
std::optional<long long> row_atomic_number(std::string_view text) {
  const std::optional<RowWords> row = row_words(text);
  if (!row || !is_whole(row->words[0]) || (row->count == 6 && !is_whole(row->words[2]))) return std::nullopt;
  const std::optional<long long> atomic_number = parse_whole(row->words[1]);
  if (!atomic_number) return std::nullopt;
  for (std::size_t k = 0; k < 3; ++k)
    if (!is_decimal(row->coordinate(k))) return std::nullopt;
  return atomic_number;
}

// The atom of a row that row_atomic_number took.
GeometryAtom row_atom(std::string_view text) {
  const std::optional<RowWords> row = row_words(text);
  GeometryAtom atom;
  const long long atomic_number = parse_whole(row->words[1]).value_or(0);
  atom.atomic_number = is_element(atomic_number) ? static_cast<int>(atomic_number) : 0;
  for (std::size_t k = 0; k < 3; ++k) atom.position_angstrom[k] = parse_decimal(row->coordinate(k)).value_or(0.0);
  return atom;
}

// Calls `row` with each row of a block's text, while it gives true.
template <typename Row>
void each_row(std::string_view text, Row row) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    if (!row(text.substr(at, end - at))) return;
    at = end + 1;
  }
}

// Whether every row of a block's text is a row; `molecule` whether all are
// atoms of elements.
bool all_rows(std::string_view text, bool& molecule) {
  bool rows = true;
  molecule = true;
  each_row(text, [&](std::string_view line) {
    const std::optional<long long> atomic_number = row_atomic_number(line);
    rows = atomic_number.has_value();
    molecule = molecule && rows && is_element(*atomic_number);
    return rows;
  });
  return rows;
}

// Rows held unchecked before the closed blocks are checked.
constexpr std::size_t UNCHECKED_BYTES = std::size_t{1} << 20;

}  // namespace

GeometryScan::GeometryScan(AtributoGeneric& state, std::optional<Geometry>& geometry)
    : Atributo(state), geometry_(geometry) {
  set_watched_lines();
}

void GeometryScan::set_watched_lines() {
  // Inside a block every line counts: its rows hold digits only.
  required_letters_ = place_ == Place::Outside ? HEADING_REQUIRED : LetterSet();
  line_forms_ = place_ == Place::Outside ? HEADING_FORMS : LetterSet();
}

bool GeometryScan::revision_condition(const LogLine& line, const Estructura&) {
  if (place_ != Place::Outside) return true;
  return line.contains(STANDARD_ORIENTATION) || line.contains(INPUT_ORIENTATION);
}

std::string_view GeometryScan::rows_of(const Block& block) const {
  return std::string_view(unchecked_rows_).substr(block.begin, block.end - block.begin);
}

void GeometryScan::open_block(const LogLine& line) {
  const bool standard = line.contains(STANDARD_ORIENTATION);
  // Once a job closed a whole standard orientation, its input orientations
  // are never taken: their rows are not read.
  if (!standard && !standard_taken_ &&
      std::any_of(unchecked_.begin(), unchecked_.end(), [](const Block& block) { return block.standard; }))
    check_closed_blocks();
  if (!standard && standard_taken_) return;
  block_ = Block{line.number(), standard, 0, unchecked_rows_.size(), unchecked_rows_.size()};
  place_ = Place::BeforeRows;
  rules_ = 0;
  set_watched_lines();
}

void GeometryScan::drop_block() {
  unchecked_rows_.resize(block_.begin);
  place_ = Place::Outside;
  set_watched_lines();
}

void GeometryScan::Definir(const LogLine& line) {
  const std::string_view text = line.text();
  if (place_ == Place::Outside) {
    open_block(line);
    return;
  }
  if (is_rule(text)) {
    ++rules_;
    if (rules_ == 2) place_ = Place::Rows;
    if (rules_ == 3) close_block();
    return;
  }
  if (place_ == Place::BeforeRows) return;  // "Center     Atomic ..." and "Number     Number ..."
  if (line.contains(STANDARD_ORIENTATION) || line.contains(INPUT_ORIENTATION)) {
    // No row: the block ends here. If a row before it was none, the block
    // ended there, and this heading opens the next.
    bool molecule = true;
    const bool rows_before = all_rows(rows_of(block_), molecule);
    drop_block();
    if (!rows_before) open_block(line);
    return;
  }
  if (block_.rows >= MAX_ATOMS) {
    // A cut or damaged block is not taken: the last whole one stands.
    drop_block();
    return;
  }
  ++block_.rows;
  unchecked_rows_.append(text);  // ended by its line feed
  block_.end = unchecked_rows_.size();
}

void GeometryScan::close_block() {
  place_ = Place::Outside;
  set_watched_lines();
  if (block_.rows == 0) return;
  unchecked_.push_back(block_);
  if (unchecked_rows_.size() > UNCHECKED_BYTES) check_closed_blocks();
}

void GeometryScan::check_closed_blocks() {
  const auto whole = [this](const Block& block, bool& molecule) { return all_rows(rows_of(block), molecule); };
  for (std::size_t i = unchecked_.size(); i-- > 0;) {
    bool molecule = true;
    if (!whole(unchecked_[i], molecule)) continue;
    const auto before = unchecked_.begin() + static_cast<std::ptrdiff_t>(i);
    standard_taken_ = standard_taken_ || unchecked_[i].standard ||
                      std::any_of(unchecked_.begin(), before, [&whole](const Block& block) {
                        bool ignored = true;
                        return block.standard && whole(block, ignored);
                      });
    whole_line_ = unchecked_[i].line;
    whole_molecule_ = molecule;
    if (molecule) whole_rows_.assign(rows_of(unchecked_[i]));
    break;
  }
  unchecked_.clear();
  unchecked_rows_.clear();
}

void GeometryScan::finish() {
  if (place_ != Place::Outside) drop_block();  // cut by the job's end
  check_closed_blocks();
  if (!whole_line_) return;
  field_.take_at(true, *whole_line_, true);
  if (!whole_molecule_) {
    geometry_.reset();
    return;
  }
  Geometry geometry{{}, *whole_line_};
  each_row(whole_rows_, [&geometry](std::string_view line) {
    geometry.atoms.push_back(row_atom(line));
    return true;
  });
  geometry_ = std::move(geometry);
}

}  // namespace korvan
