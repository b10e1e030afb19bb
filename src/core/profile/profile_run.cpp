#include "core/profile/profile_run.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/engine/ejecucion.h"
#include "core/format/number_format.h"
#include "core/report/terminal_text.h"

namespace korvan {
namespace {

std::string joined(const std::string& first, const std::string& second, const char* fallback) {
  if (first.empty() && second.empty()) return fallback;
  if (first.empty() || second.empty()) return first + second;
  return first + " + " + second;
}

}  // namespace

ProfileRun profile_run(const Ejecucion& record, const std::array<std::string, ROLE_COUNT>& names,
                       ProfileQuantity quantity) {
  ProfileRun run;
  // Titles and file names come from outside: a control character or a byte
  // that is not UTF-8 would make the SVG file ill-formed XML.
  std::array<std::string, ROLE_COUNT> shown;
  for (std::size_t i = 0; i < names.size(); ++i) {
    shown[i] = terminal_text(names[i]);
    // A species of several conformers goes by its first file's name.
    const std::size_t conformers = record.sources[i].size();
    if (!shown[i].empty() && conformers > 1) shown[i] += " (" + std::to_string(conformers) + " conformers)";
  }
  run.title = terminal_text(record.title);
  run.reactants = joined(shown[0], shown[1], "Reactants");
  run.transition_state = shown[2].empty() ? "TS" : shown[2];
  run.products = joined(shown[3], shown[4], "Products");
  const bool free_energy = quantity == ProfileQuantity::free_energy;
  run.barrier = free_energy ? record.Gact : record.dHact;
  run.reaction = free_energy ? record.Greact : record.dH_react;
  return run;
}

ProfileRun electron_transfer_profile_run(const std::string& title, const std::array<std::string, ROLE_COUNT>& names,
                                         double delta_g_act, double delta_g) {
  ProfileRun run;
  run.title = terminal_text(title);
  const auto shown = [&names](RoleIndex role) { return terminal_text(names[static_cast<std::size_t>(role)]); };
  run.reactants = joined(shown(RoleIndex::React1), shown(RoleIndex::React2), "Reactants");
  run.transition_state = electron_transfer_profile_top();
  run.products = joined(shown(RoleIndex::Product1), shown(RoleIndex::Product2), "Products");
  run.barrier = delta_g_act;
  run.reaction = delta_g;
  return run;
}

std::string electron_transfer_profile_top() { return "Electron transfer"; }

std::string species_display_name(const std::string& path) {
  if (path.empty()) return {};
  return std::filesystem::path(path).stem().string();
}

std::array<std::string, ROLE_COUNT> profile_species_names(const std::array<std::string, ROLE_COUNT>& display_names,
                                                          const std::array<std::string, ROLE_COUNT>& given_names) {
  std::array<std::string, ROLE_COUNT> names = display_names;
  for (std::size_t i = 0; i < names.size(); ++i)
    if (!names[i].empty() && !given_names[i].empty()) names[i] = given_names[i];
  return names;
}

std::string profile_axis_title(ProfileQuantity quantity) {
  return quantity == ProfileQuantity::free_energy ? "\xCE\x94G (kcal/mol)" : "\xCE\x94H (kcal/mol)";
}

std::string profile_value_text(double value) {
  std::string text = format_fixed(value, 1);
  if (text == "-0.0") return "0.0";
  if (text.starts_with('-')) text.replace(0, 1, "\xE2\x88\x92");
  return text;
}

std::string profile_gap_note(ProfileQuantity quantity, bool transition_state) {
  std::string symbol = quantity == ProfileQuantity::free_energy ? "\xCE\x94G" : "\xCE\x94H";
  if (transition_state) symbol += "\xE2\x80\xA1";
  return symbol + ": no value";
}

std::string profile_title(const std::vector<ProfileRun>& runs) {
  std::vector<std::string> titles;
  for (const ProfileRun& run : runs)
    if (std::find(titles.begin(), titles.end(), run.title) == titles.end()) titles.push_back(run.title);
  std::string text;
  for (const std::string& title : titles) text += (text.empty() ? "" : " / ") + title;
  return text;
}

std::string profile_list_item(std::size_t index, const std::string& title) {
  return std::to_string(index + 1) + ". " + title;
}

std::string profile_no_run_text() {
  return "No run yet. Load the species and press \"Data ok, Run\": every run since start-up is listed here.";
}

}  // namespace korvan
