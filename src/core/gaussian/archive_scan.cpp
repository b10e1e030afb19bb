#include "core/gaussian/archive_scan.h"

#include "core/gaussian/archive_energy.h"

namespace korvan {
namespace {

// " 1\1\GINC-NODE..." (" 1\1\ WCSS..." in some builds): the entry's first line.
constexpr Needle ARCHIVE_START{" 1\\1\\"};
// An entry is some 2 kB; one far longer is no archive entry.
constexpr std::size_t MAX_ARCHIVE_BYTES = std::size_t{1} << 20;

std::string_view without_line_end(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

ArchiveScan::ArchiveScan(AtributoGeneric& state, std::optional<ReportedEnergy>& energy)
    : Atributo(state), energy_(energy) {
  watch_lines();
}

void ArchiveScan::watch_lines() {
  // Inside an entry every line counts, a line of digits and commas too.
  required_letters_ = inside_ ? LetterSet() : ARCHIVE_START.letters;
}

bool ArchiveScan::revision_condition(const LogLine& line, const Estructura&) {
  if (inside_) return true;
  return line.text().starts_with(ARCHIVE_START.text);
}

void ArchiveScan::Definir(const LogLine& line) {
  const std::string_view text = without_line_end(line.text());
  if (!inside_) {
    inside_ = true;
    archive_.clear();
    watch_lines();
  }
  // Every line of the entry starts with one blank; one that does not, or an
  // entry grown past any real one's size, ends it unread (a cut file).
  if (!text.starts_with(' ') || archive_.size() + text.size() > MAX_ARCHIVE_BYTES) {
    inside_ = false;
    archive_.clear();
    watch_lines();
    return;
  }
  // The end mark may straddle the join with the line before: the search
  // starts one byte back, not at the entry's start, so that a long entry
  // costs linear time.
  const std::size_t searched = archive_.empty() ? 0 : archive_.size() - 1;
  archive_.append(text.substr(1));
  if (archive_.find("\\@", searched) != std::string::npos) {
    if (std::optional<ReportedEnergy> energy = highest_archive_energy(archive_)) energy_ = std::move(energy);
    inside_ = false;
    archive_.clear();
    watch_lines();
  }
  field_.take(true, true);
}

}  // namespace korvan
