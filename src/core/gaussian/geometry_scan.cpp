#include "core/gaussian/geometry_scan.h"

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

// An atom of a row; none for a line that is no row.
std::optional<GeometryAtom> row_atom(std::string_view text, bool& element) {
  std::string_view words[7];
  std::size_t count = 0;
  for (std::string_view word = next_word(text); !word.empty() && count < 7; word = next_word(text))
    words[count++] = word;
  if (count != 5 && count != 6) return std::nullopt;
  const std::optional<long long> centre = parse_whole(words[0]);
  const std::optional<long long> atomic_number = parse_whole(words[1]);
  if (!centre || !atomic_number || (count == 6 && !parse_whole(words[2]))) return std::nullopt;
  GeometryAtom atom;
  for (std::size_t k = 0; k < 3; ++k) {
    const std::optional<double> coordinate = parse_decimal(words[count - 3 + k]);
    if (!coordinate) return std::nullopt;
    atom.position_angstrom[k] = *coordinate;
  }
  // A dummy (-1) or ghost (0) atom: the block is no molecule's geometry.
  element = *atomic_number >= 1 && *atomic_number <= ELEMENT_COUNT;
  atom.atomic_number = element ? static_cast<int>(*atomic_number) : 0;
  return atom;
}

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

void GeometryScan::Definir(const LogLine& line) {
  const std::string_view text = line.text();
  if (place_ == Place::Outside) {
    standard_ = line.contains(STANDARD_ORIENTATION);
    // Once a job printed a standard orientation, its input orientations are
    // never taken: their rows are not read.
    if (!standard_ && standard_taken_) return;
    block_ = Geometry{{}, line.number()};
    place_ = Place::BeforeRows;
    rules_ = 0;
    molecule_ = true;
    set_watched_lines();
    return;
  }
  if (is_rule(text)) {
    ++rules_;
    if (rules_ == 2) place_ = Place::Rows;
    if (rules_ == 3) close_block();
    return;
  }
  if (place_ == Place::BeforeRows) return;  // "Center     Atomic ..." and "Number     Number ..."
  bool element = true;
  const std::optional<GeometryAtom> atom = row_atom(text, element);
  if (!atom || block_.atoms.size() >= MAX_ATOMS) {
    // A cut or damaged block is not taken: the last whole one stands.
    place_ = Place::Outside;
    set_watched_lines();
    return;
  }
  molecule_ = molecule_ && element;
  block_.atoms.push_back(*atom);
}

void GeometryScan::close_block() {
  place_ = Place::Outside;
  set_watched_lines();
  if (block_.atoms.empty()) return;
  if (standard_ || !standard_taken_) {
    standard_taken_ = standard_taken_ || standard_;
    const long long line = block_.line;
    if (molecule_)
      geometry_ = std::move(block_);
    else
      geometry_.reset();
    field_.take_at(true, line, true);
  }
  block_ = Geometry{};
}

}  // namespace korvan
