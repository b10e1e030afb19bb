#include "core/report/about_texts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace korvan {

namespace {

std::string bullet(const std::string& text) { return " • " + text; }

// Characters, not bytes: a UTF-8 continuation byte starts no character.
std::size_t character_count(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string left_justified(std::string text, std::size_t characters) {
  const std::size_t have = character_count(text);
  if (have < characters) text.append(characters - have, ' ');
  return text;
}

// Where the text continues after `prefix` and two TABs.
double after_two_tabs(const std::string& prefix, const TextWidth& width, double tab_stop) {
  const double start = width(prefix);
  return (std::floor(start / tab_stop) + 2.0) * tab_stop;
}

// Blanks after `prefix` that bring the next character closest to `target`.
std::string padded_to(const std::string& prefix, double target, const TextWidth& width) {
  std::string padded = prefix + ' ';
  while (true) {
    const double now = width(padded);
    const double next = width(padded + ' ');
    if (next <= now) return padded;  // a font whose blank has no width cannot line anything up
    if (next > target && target - now <= next - target) return padded;
    if (next > target) return padded + ' ';
    padded += ' ';
  }
}

std::string repository_lines(const AboutContent& s) { return "\nRepository\n" + bullet(s.repository_link) + '\n'; }

}  // namespace

std::string overview_text(const AboutContent& s) {
  std::string text;
  for (const std::string& line : s.overview_lines) text += line + '\n';
  return text;
}

std::string citations_tab_text(const AboutContent& s) {
  const std::string lines[] = {
      "How to Cite (required for publications using Korvan)",
      "",
      "I) Velmora:",
      "   " + s.velmora.reference + ' ' + s.velmora.doi_link,
      "",
      "II) Tesquin methodology:",
      "   " + s.tesquin.reference + ' ' + s.tesquin.publisher_link + "  (doi:" + s.tesquin.doi + ')',
      "",
      "Funding",
      bullet(s.funding),
  };
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

std::string copied_citations_text(const AboutContent& s) {
  return "Please cite:\n1) " + s.velmora.reference + ' ' + s.velmora.doi_link + "\n2) " + s.tesquin.reference +
         " doi:" + s.tesquin.doi + '\n';
}

std::string copied_contacts_text(const AboutContent& s) {
  std::string text = "Contacts:\n";
  for (const Developer& developer : s.developers) {
    // "Engine:   engine@…": the address in the eleventh column, and a blank
    // after the colon of a name too long for it.
    std::string name = left_justified(developer.first_name + ':', 10);
    if (name.back() != ' ') name += ' ';
    text += name + developer.email + '\n';
  }
  return text;
}

std::string link_not_opened_text(std::string_view link) {
  return "No web browser could be opened. The address is:\n" + std::string(link);
}

std::string contacts_tab_text(const AboutContent& s, const TextWidth& width, double tab_stop) {
  if (s.developers.empty()) return "Developers & Contact\n" + repository_lines(s);
  std::vector<std::string> names;
  for (const Developer& developer : s.developers) names.push_back(bullet(developer.full_name));

  double widest = 0;
  for (std::size_t i = 0; i + 1 < names.size(); ++i) widest = std::max(widest, width(names[i] + ' '));
  // The last line's blanks push its TABs far enough for the longest name.
  std::string last = names.back() + ' ';
  // Bounded, in case the font's blank has no width.
  for (int blanks = 0; blanks < 200 && after_two_tabs(last, width, tab_stop) < widest; ++blanks) last += ' ';
  const double dash_at = after_two_tabs(last, width, tab_stop);

  std::string text = "Developers & Contact\n";
  for (std::size_t i = 0; i < names.size(); ++i) {
    const bool is_last = i + 1 == names.size();
    const std::string lead = is_last ? last + "\t\t" : padded_to(names[i], dash_at, width);
    text += lead + "—  " + s.developers[i].email + '\n';
  }
  return text + repository_lines(s);
}

}  // namespace korvan
