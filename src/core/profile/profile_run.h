#pragma once
// What an energy-profile diagram shows of a run: its three states' names and
// the two energies relative to the reactants.

#include <array>
#include <string>
#include <vector>

#include "core/engine/roles.h"

namespace korvan {

class Ejecucion;

// Free energies (Gact, Greact: 1 M, with the cage correction when it
// applies) or enthalpies (dHact, dH_react).
enum class ProfileQuantity { free_energy, enthalpy };

struct ProfileRun {
  std::string title;
  std::string reactants;         // "R1 + R2"
  std::string transition_state;  // "TS"
  std::string products;          // "P1 + P2"
  double barrier = 0.0;          // kcal/mol above the reactants; NaN: not known
  double reaction = 0.0;         // kcal/mol, products above the reactants; NaN: not known
};

// The run's diagram data. `names` are the five species' names in role order
// (file base names, or what the user called them); an empty name is a species
// not given. A state with no name at all is called "Reactants", "TS" or
// "Products"; a species of several conformers is "{name} (3 conformers)".
ProfileRun profile_run(const Ejecucion& record, const std::array<std::string, ROLE_COUNT>& names,
                       ProfileQuantity quantity);

// An electron-transfer step's diagram, which has no transition state: the
// reactants, the Marcus barrier ΔG‡ at the top (named "Electron transfer")
// and the products at ΔG°, kcal/mol. `title` and `names` as above (the
// transition state's is not used).
ProfileRun electron_transfer_profile_run(const std::string& title, const std::array<std::string, ROLE_COUNT>& names,
                                         double delta_g_act, double delta_g);

// "Electron transfer": the top of an electron-transfer step's diagram.
std::string electron_transfer_profile_top();

// A file's base name without its extension: "aminox_subs_conf713" for
// ".../aminox_subs_conf713.log".
std::string species_display_name(const std::string& path);

// The names a diagram gives the species, in role order: the name given for a
// species (--react1-name, a react1_name cell, the Energy profile window's
// boxes) over its file's display name; none for a species without a file.
std::array<std::string, ROLE_COUNT> profile_species_names(const std::array<std::string, ROLE_COUNT>& display_names,
                                                          const std::array<std::string, ROLE_COUNT>& given_names);

// "ΔG (kcal/mol)" or "ΔH (kcal/mol)".
std::string profile_axis_title(ProfileQuantity quantity);

// A level's value as the diagram prints it: one decimal, U+2212 for a
// negative value, and no negative zero ("0.0" for -0.04).
std::string profile_value_text(double value);

// The note at a level that is not known: "ΔG‡: no value", "ΔH: no value".
std::string profile_gap_note(ProfileQuantity quantity, bool transition_state);

// The diagram title for several runs: the one title they share, or the
// titles joined with " / ".
std::string profile_title(const std::vector<ProfileRun>& runs);

// The Energy profile window's list entry of run `index` (0-based): "1. Title".
std::string profile_list_item(std::size_t index, const std::string& title);

// What the Energy profile window says before the first run.
std::string profile_no_run_text();

}  // namespace korvan
