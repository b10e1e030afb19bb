#include "core/orca/orca_banner.h"

#include "core/orca/orca_text.h"

namespace korvan::orca {
namespace {

constexpr std::string_view FRAMED_NAME = "* O   R   C   A *";
constexpr std::string_view PROGRAM_VERSION = "Program Version ";

bool is_star_rule(std::string_view text) {
  return text.size() >= FRAMED_NAME.size() && text.find_first_not_of('*') == std::string_view::npos;
}

}  // namespace

bool is_framed_name(std::string_view trimmed_text) { return trimmed_text == FRAMED_NAME; }

bool starts_banner(std::span<const std::string_view> lines) {
  return lines.size() >= 3 && is_star_rule(trimmed(lines[0])) && is_framed_name(trimmed(lines[1])) &&
         is_star_rule(trimmed(lines[2]));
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
