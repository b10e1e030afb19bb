#include "core/engine/species_sources.h"

#include <algorithm>
#include <array>
#include <variant>
#include <vector>

#include "core/engine/roles.h"
#include "core/job/estructura.h"
#include "core/job/job_thermo_input.h"
#include "core/text/ascii_case.h"
#include "core/thermo/treatment_choice.h"
#include "core/thermo/treatment_names.h"

namespace korvan {
namespace {

// ORCA keywords that choose the kind of job, its accuracy or its output, not
// the method or basis (ORCA 5 manual, "simple input"). "PAL4" ... are taken
// by their prefix.
constexpr std::array<std::string_view, 53> ORCA_JOB_KEYWORDS = {
    "opt",       "optts",        "freq",        "numfreq",    "anfreq",       "sp",          "engrad",    "numgrad",
    "tightopt",  "verytightopt", "looseopt",    "normalopt",  "copt",         "zopt",        "irc",       "scants",
    "neb",       "neb-ts",       "md",          "tightscf",   "verytightscf", "loosescf",    "sloppyscf", "normalscf",
    "strongscf", "extremescf",   "usesym",      "nousesym",   "autostart",    "noautostart", "moread",    "printbasis",
    "miniprint", "smallprint",   "normalprint", "largeprint", "allpop",       "nopop",       "xyzfile",   "pdbfile",
    "slowconv",  "veryslowconv", "kdiis",       "soscf",      "nososcf",      "keepdens",    "rhf",       "uhf",
    "rohf",      "rks",          "uks",         "roks",       "nofinalgrid"};

std::string lower(std::string_view text) { return ascii_lowercase(text); }

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

template <typename Visit>
void for_each_word(std::string_view text, Visit visit) {
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && is_blank(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && !is_blank(text[end])) ++end;
    if (end > at) visit(text.substr(at, end - at));
    at = end;
  }
}

// Keywords taken by a prefix and a number: the cores ("PAL8") and the
// integration grids, an accuracy setting ("DefGrid3", ORCA 4's "Grid5
// FinalGrid6").
constexpr std::array<std::string_view, 4> ORCA_NUMBERED_KEYWORDS = {"pal", "defgrid", "grid", "finalgrid"};

bool is_orca_job_keyword(const std::string& word) {
  for (std::string_view prefix : ORCA_NUMBERED_KEYWORDS)
    if (word.size() > prefix.size() && word.starts_with(prefix) &&
        std::all_of(word.begin() + static_cast<std::ptrdiff_t>(prefix.size()), word.end(),
                    [](unsigned char c) { return std::isdigit(c); }))
      return true;
  return std::find(ORCA_JOB_KEYWORDS.begin(), ORCA_JOB_KEYWORDS.end(), word) != ORCA_JOB_KEYWORDS.end();
}

// An ORCA input line without its comment: "#" to the end of the line.
std::string without_comments(std::string_view keywords) {
  std::string text;
  bool comment = false;
  for (char c : keywords) {
    if (c == '\n') comment = false;
    if (c == '#') comment = true;
    if (!comment) text.push_back(c);
  }
  return text;
}

// " #p opt freq b3lyp/6-31g(d)": the word that joins a method and a basis
// with a slash (not a slash inside an option such as iop(3/76=1000)).
std::string gaussian_level(std::string_view route) {
  std::string level;
  for_each_word(route, [&](std::string_view word) {
    const std::size_t slash = word.find('/');
    if (!level.empty() || slash == 0 || slash == std::string_view::npos) return;
    const std::string_view method = word.substr(0, slash);
    if (std::all_of(method.begin(), method.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; }))
      level = lower(word);
  });
  return level;
}

// "! B3LYP def2-SVP Opt Freq\n! TightSCF\n" gives "b3lyp def2-svp".
std::string orca_level(std::string_view keywords) {
  std::string level;
  for_each_word(without_comments(keywords), [&](std::string_view word) {
    while (!word.empty() && word.front() == '!') word.remove_prefix(1);
    const std::string keyword = lower(word);
    if (keyword.empty() || is_orca_job_keyword(keyword)) return;
    if (!level.empty()) level += ' ';
    level += keyword;
  });
  return level;
}

constexpr std::string_view RARELY_COMPARABLE =
    "Energies from different programs or methods are rarely comparable; the results use them as given.";

// "React-1: Gaussian 09, Transition state: ORCA 5.0.4"
std::string listed(const std::array<std::string, ROLE_COUNT>& values) {
  std::string text;
  for (std::size_t role = 0; role < values.size(); ++role) {
    if (values[role].empty()) continue;
    if (!text.empty()) text += ", ";
    text += std::string(ROLES[role].name) + ": " + values[role];
  }
  return text;
}

// ORCA reads its "!" keywords in any order: "b3lyp d3bj def2-svp" and
// "def2-svp b3lyp d3bj" name one level. Its words in sorted order, to compare.
std::string level_key(std::string_view level) {
  std::vector<std::string_view> words;
  for_each_word(level, [&](std::string_view word) { words.push_back(word); });
  std::sort(words.begin(), words.end());
  std::string key;
  for (std::string_view word : words) key.append(word).push_back(' ');
  return key;
}

// True when at least two of the values that are known differ.
bool differ(const std::array<std::string, ROLE_COUNT>& values) {
  std::string first;
  for (const std::string& value : values) {
    if (value.empty()) continue;
    if (first.empty()) first = value;
    if (value != first) return true;
  }
  return false;
}

}  // namespace

std::string program_label(const Estructura& estructura) {
  if (estructura.program().empty() || estructura.program_version().empty()) return estructura.program();
  return estructura.program() + " " + estructura.program_version();
}

std::string level_of_theory(const Estructura& estructura) {
  const std::string* command = std::get_if<std::string>(&estructura.comand.getValue());
  if (!estructura.comand.found() || !command) return {};
  return estructura.program() == "ORCA" ? orca_level(*command) : gaussian_level(*command);
}

SpeciesTreatments file_treatments(const LoadedMap& species) {
  SpeciesTreatments treatments;
  for (std::size_t role = 0; role < species.size(); ++role) {
    if (!species[role]) continue;
    const std::optional<ThermoInput> input = job_thermo_input(*species[role]);
    if (input && !input->frequencies_cm1.empty()) treatments[role] = file_treatment(*input);
  }
  return treatments;
}

std::optional<std::string> species_treatments_text(const SpeciesTreatments& treatments) {
  std::array<std::string, ROLE_COUNT> descriptions;
  for (std::size_t role = 0; role < treatments.size(); ++role)
    if (treatments[role]) descriptions[role] = treatment_description(*treatments[role]);
  if (!differ(descriptions)) return std::nullopt;
  return listed(descriptions);
}

std::optional<CheckFailure> mixed_sources_note(const LoadedMap& species) {
  return mixed_sources_note(species, file_treatments(species));
}

std::optional<CheckFailure> mixed_sources_note(const LoadedMap& species, const SpeciesTreatments& treatments) {
  std::array<std::string, ROLE_COUNT> programs, labels, levels, level_keys;
  for (std::size_t role = 0; role < species.size(); ++role) {
    if (!species[role]) continue;
    programs[role] = species[role]->program();
    labels[role] = program_label(*species[role]);
    levels[role] = level_of_theory(*species[role]);
    level_keys[role] = level_key(levels[role]);
  }
  const std::optional<std::string> treated = species_treatments_text(treatments);
  const std::string treatments_sentence =
      treated ? "Their vibrations are treated differently (" + *treated + "). " : std::string();
  if (differ(programs))
    return CheckFailure{"Mixed programs", "The species come from different programs (" + listed(labels) + "). " +
                                              treatments_sentence + std::string(RARELY_COMPARABLE)};
  if (treated) return CheckFailure{"Mixed thermochemistry", treatments_sentence + std::string(RARELY_COMPARABLE)};
  if (differ(level_keys))
    return CheckFailure{"Mixed levels of theory", "The species were computed at different levels of theory (" +
                                                      listed(levels) + "). " + std::string(RARELY_COMPARABLE)};
  return std::nullopt;
}

}  // namespace korvan
