#include "core/orca/orca_banner.h"

#include "core/orca/orca_text.h"

namespace korvan::orca {
namespace {

constexpr std::string_view FRAMED_NAME = "* O   R   C   A *";
constexpr std::string_view PROGRAM_VERSION = "Program Version ";
// ORCA prints a blank line or two above the frame; a file that starts with
// more than this many blank lines is not one ORCA wrote.
constexpr int MAX_LEADING_BLANK_LINES = 4;

bool is_star_rule(std::string_view text) {
  return text.size() >= FRAMED_NAME.size() && text.find_first_not_of('*') == std::string_view::npos;
}

// The next line of `rest`, trimmed; `rest` then starts after its line end.
std::string_view take_line(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  return trimmed(line);
}

}  // namespace

bool starts_with_orca_banner(std::string_view head) {
  std::string_view line = take_line(head);
  for (int blank = 0; line.empty() && !head.empty(); ++blank) {
    if (blank == MAX_LEADING_BLANK_LINES) return false;
    line = take_line(head);
  }
  if (!is_star_rule(line)) return false;
  if (take_line(head) != FRAMED_NAME) return false;
  return is_star_rule(take_line(head));
}

std::optional<std::string> program_version(std::string_view line) {
  std::string_view text = trimmed(line);
  if (text.substr(0, PROGRAM_VERSION.size()) != PROGRAM_VERSION) return std::nullopt;
  text.remove_prefix(PROGRAM_VERSION.size());
  const std::string_view version = next_word(text);
  if (version.empty() || version.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
  return std::string(version);
}

}  // namespace korvan::orca
