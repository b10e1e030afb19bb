#include "core/report/run_texts.h"

#include <algorithm>
#include <cmath>

#include "core/engine/ejecucion.h"
#include "core/format/number_format.h"
#include "core/report/conformer_texts.h"

namespace korvan {
namespace {

std::string with_brackets(const std::string& file_label) {
  return file_label.empty() ? std::string() : " [" + file_label + "]";
}

// "G=..,  ZPE=..,  eH=.." of one species; reactants and products print a
// missing value as 0, the transition state as nan.
std::string species_energies(const Estructura& estructura, bool transition_state) {
  auto value = [transition_state](const AtributoGeneric& attribute) {
    return format_general6(transition_state ? attribute.getValue() : attribute.no_nan_value());
  };
  return "G=" + value(estructura.Thermal_Free_Energies) + ",  ZPE=" + value(estructura.zpe) +
         ",  eH=" + value(estructura.eH_ts);
}

// The same of a species from conformers or a single point: the sums the run
// counted.
std::string counted_energies(const Ejecucion& ej, std::size_t slot) {
  const PathwayEnergies& energies = ej.run_energies;
  auto value = [slot](const SpeciesSums& sums) {
    const std::array<double, ROLE_COUNT> values = {sums.R1, sums.R2, sums.TS, sums.P1, sums.P2};
    return format_general6(values[slot]);
  };
  return "G=" + value(energies.G) + ",  ZPE=" + value(energies.Z) + ",  eH=" + value(energies.H);
}

// The species' line energies: as counted when it comes from more than one
// calculation or from Korvan's own thermochemistry, else as its file printed
// them.
std::string summary_energies(const Ejecucion& ej, RoleIndex role, const Estructura& estructura) {
  const std::size_t slot = static_cast<std::size_t>(role);
  if (ej.own_thermochemistry || from_several_calculations(ej.sources[slot])) return counted_energies(ej, slot);
  return species_energies(estructura, role == RoleIndex::TransitionState);
}

// A species' G in the results file's data entry: the one the run counted
// for a species of several conformers, with a single point or from Korvan's
// own thermochemistry, else the printed one (0 for a reactant or product
// without it).
std::string data_entry_free_energy(const Ejecucion& ej, RoleIndex role, const Estructura& estructura) {
  const std::size_t slot = static_cast<std::size_t>(role);
  if (ej.own_thermochemistry || from_several_calculations(ej.sources[slot])) {
    const SpeciesSums& G = ej.run_energies.G;
    const std::array<double, ROLE_COUNT> values = {G.R1, G.R2, G.TS, G.P1, G.P2};
    return format_raw(values[slot]);
  }
  const AtributoGeneric& printed = estructura.Thermal_Free_Energies;
  return format_raw(role == RoleIndex::TransitionState ? printed.getValue() : printed.no_nan_value());
}

// The enthalpy and zero-point lines, alike in the Details panel and the results file.
std::string enthalpy_and_zpe_lines(const Ejecucion& ej) {
  std::string text = "Reaction enthalpies (dH)\n";
  text += "\tdH reaction (kcal/mol):  \t" + format_round2(ej.dH_react) + "\n";
  text += "\tdH activation (kcal/mol):\t" + format_round2(ej.dHact) + "\n\n";
  text += "Reaction ZPE (dZPE)  \n";
  text += "\tdZPE reaction (kcal/mol):  \t" + format_round2(ej.Zreact) + "\n";
  text += "\tdZPE activation (kcal/mol):\t" + format_round2(ej.Zact) + "\n\n";
  return text;
}

std::string sigma_text(const std::optional<int>& sigma) { return sigma ? std::to_string(*sigma) : "-"; }

}  // namespace

std::string symmetry_block(const Ejecucion& ej) {
  const bool changed = std::any_of(ej.symmetry.begin(), ej.symmetry.end(),
                                   [](const auto& species) { return species && species->ratio() != 1.0; });
  if (!changed) return "";
  std::string text = "Symmetry numbers (σ: file, geometry, used)\n";
  for (const Role& role : ROLES) {
    const std::optional<SpeciesSymmetry>& species = ej.symmetry[role.slot()];
    if (!species || !ej.species_present[role.slot()]) continue;
    const std::string geometry =
        species->geometry ? species->geometry->name + " " + std::to_string(species->geometry->symmetry_number) : "-";
    text += "\t" + std::string(role.name) + ":\t" + sigma_text(species->file) + ", " + geometry + ", " +
            sigma_text(species->used) + "\n";
  }
  return text + "\n";
}

std::string results_block(const Ejecucion& ej) {
  const CK::tst& tunnel = ej.CalcularTunel;
  std::string text = "Pathway:  " + ej.pathway + "\n";
  text += "Gibbs Free Energy of \n\treaction (kcal/mol):   " + format_round2(ej.Greact) + "\n\n";
  text += "Gibbs Free Energy of \n\tactivation " + std::string(ej.cage_efects ? "with cage effects \n\t" : "") +
          " (kcal/mol):   " + format_round2(ej.Gact) + "\n\n";
  text += "Rate Constant " + std::string(ej.cage_efects ? "\n\twith cage effects " : "") + ":    " +
          format_sci2(ej.rateCte) + "\n\n";
  text += "ALPH1:" + format_round2(tunnel.ALPH1) + "\n";
  text += "ALPH2:" + format_round2(tunnel.ALPH2) + "\n";
  text += "u:" + format_round2(tunnel.U) + "\n";
  text += "Kappa:" + format_round2(tunnel.Kappa) + "\n";
  text += std::string(29, '_') + "\n";
  return text;
}

std::string details_block(const Ejecucion& ej) {
  std::string text = "Pathway:  " + ej.pathway + "\n";
  text += "Imag. Freq. (cm-1):  \t\t\t" + format_round2(ej.frequency_negative) + "\n\n";
  text += enthalpy_and_zpe_lines(ej);
  text += "Temperature (K):  " + format_round2(ej.temp) + (ej.cage_efects ? "\n\n\n\n" : "\n\n");
  // What the diffusion limit did to the rate constant: k = k_diff k_TST / (k_diff + k_TST).
  if (ej.diffusion) {
    text += "Diffusion limit\n";
    text += "\tk_TST (M⁻¹ s⁻¹):   \t" + format_sci2(ej.rateTST) + "\n";
    text += "\tk_diff (M⁻¹ s⁻¹):  \t" + format_sci2(ej.kDiff) + "\n\n";
  }
  text += conformer_block(ej);
  text += symmetry_block(ej);
  text += std::string(38, '_') + "\n";
  return text;
}

std::string input_summary(const Ejecucion& ej, const std::array<std::string, ROLE_COUNT>& file_labels) {
  const double ts_frequency = std::fabs(as_double(ej.transition_rate->frecNeg.getValue()));
  std::string text = "=== Input summary ===\n";
  text += "Pathway title: " + ej.title + "\n\n";
  text += "Species (Thermal Free Enthalpy, ZPE, eH):\n";
  text +=
      "  React-1" + with_brackets(file_labels[0]) + "  " + summary_energies(ej, RoleIndex::React1, *ej.React_1) + "\n";
  text +=
      "  React-2" + with_brackets(file_labels[1]) + "  " + summary_energies(ej, RoleIndex::React2, *ej.React_2) + "\n";
  text += "  TS     " + with_brackets(file_labels[2]) + "  " +
          summary_energies(ej, RoleIndex::TransitionState, *ej.transition_rate) +
          ",  |ν‡|=" + format_general6(ts_frequency) + " cm⁻¹\n";
  text += "  Prod-1 " + with_brackets(file_labels[3]) + "  " +
          summary_energies(ej, RoleIndex::Product1, *ej.Product_1) + "\n";
  text += "  Prod-2 " + with_brackets(file_labels[4]) + "  " +
          summary_energies(ej, RoleIndex::Product2, *ej.product_2) + "\n\n";
  text += "Conditions & options:\n";
  text += "  Temperature (K): " + format_general6(ej.temp) + "\n";
  if (ej.own_thermochemistry) text += "  Thermochemistry: Korvan's own, at this temperature\n";
  text += "  Tunneling:       YES (κ computed by CK.tst)\n";
  text += "  Degeneracy:      " + format_general6(ej.degeneracy) + "\n";
  text += "  Cage effects:    " + std::string(ej.cage_efects ? "YES" : "NO") + "\n";
  for (const Role& role : ROLES) {
    const std::optional<SpeciesSymmetry>& species = ej.symmetry[role.slot()];
    if (species && species->ratio() != 1.0)
      text += "  σ " + std::string(role.name) + ": " + sigma_text(species->used) + " (file " +
              sigma_text(species->file) + ")\n";
  }
  if (ej.diffusion) {
    text += "  Diffusion:       YES\n";
    text += "    Solvent:       " + ej.solvent + "\n";
    text += "    Radius R1 (Å): " + format_general6(ej.radius_1) + "\n";
    text += "    Radius R2 (Å): " + format_general6(ej.radius_2) + "\n";
    text += "    Rxn dist (Å):  " + format_general6(ej.reaction_distance) + "\n";
  } else {
    text += "  Diffusion:       NO\n";
  }
  text += "======================\n\n";
  return text;
}

PanelTexts panel_texts(const Ejecucion& ej, const std::array<std::string, ROLE_COUNT>& file_labels) {
  PanelTexts texts{results_block(ej), details_block(ej)};
  if (ej.PrintData) texts.details.insert(0, input_summary(ej, file_labels));
  return texts;
}

std::string record_block(const Ejecucion& ej) {
  const std::string cage = ej.cage_efects ? "with cage effects " : "";
  const CK::tst& tunnel = ej.CalcularTunel;
  std::string text;
  text.reserve(1024);  // a block is some 800 bytes: one allocation, not a dozen
  text += "Pathway: " + ej.pathway + "\n";
  if (ej.PrintData) {
    text += "Data entry: \n";
    text += "\tReact 1:        :" + data_entry_free_energy(ej, RoleIndex::React1, *ej.React_1) + "\n";
    text += "\tReact 2:        :" + data_entry_free_energy(ej, RoleIndex::React2, *ej.React_2) + "\n";
    text += "\tTransition rate :" + data_entry_free_energy(ej, RoleIndex::TransitionState, *ej.transition_rate) + "\n";
    text += "\tProd 1          :" + data_entry_free_energy(ej, RoleIndex::Product1, *ej.Product_1) + "\n";
    text += "\tProd 2          :" + data_entry_free_energy(ej, RoleIndex::Product2, *ej.product_2) + "\n";
    text += "\tDegeneracy      :" + format_raw(ej.degeneracy) + "\n";
    if (ej.diffusion) {
      text += "\tDiffusion considered: \n";
      text += "\t\tSolvent:        " + ej.solvent + "\n";
      text += "\t\tRadius React-1: " + format_raw(ej.radius_1) + "\n";
      text += "\t\tRadius React-2: " + format_raw(ej.radius_2) + "\n";
      text += "\t\tRadius Reaction distance: " + format_raw(ej.reaction_distance) + "\n";
    }
    text += "\n\n";
  }
  text += "Gibbs Free Energy of reaction (kcal/mol):\t\t" + format_round2(ej.Greact) + "\n\n";
  text += "Gibbs Free Energy of activation " + cage + " (kcal/mol):\t" + format_round2(ej.Gact) + "\n\n";
  text += "Rate Constant " + cage + ":    " + format_sci2(ej.rateCte) + "\n\n";
  text += "ALPH1:\t" + format_round2(tunnel.ALPH1) + "\n";
  text += "ALPH2:\t" + format_round2(tunnel.ALPH2) + "\n";
  text += "u:\t\t" + format_round2(tunnel.U) + "\n";
  text += "Imag. Freq. (cm-1): \t" + format_round2(ej.frequency_negative) + "\n\n";
  text += enthalpy_and_zpe_lines(ej);
  text += "Temperature (K):  " + format_round2(ej.temp) + "\n\n";
  text += std::string(38, '_') + "\n";
  return text;
}

}  // namespace korvan
