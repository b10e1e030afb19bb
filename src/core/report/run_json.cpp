#include "core/report/run_json.h"

#include <algorithm>

#include "core/engine/pathway_run.h"
#include "core/engine/roles.h"
#include "core/kinetics/rate_units.h"
#include "core/kinetics/reaction_equilibrium.h"
#include "core/report/json_number.h"
#include "core/text/decimal_number.h"
#include "core/thermo/treatment_names.h"

namespace korvan {
namespace {

using Json = nlohmann::ordered_json;

Json text_or_null(const std::string& text) { return text.empty() ? Json(nullptr) : Json(text); }

// A box's number as the run reads it; null for an empty or unreadable box.
Json box_number(const std::string& text) { return json_number_or_null(parse_decimal_number(text)); }

// job 0: a file not read, for a run that failed first.
Json job_json(const JobSource& source) {
  return Json{{"file", source.file}, {"job", source.job_number > 0 ? Json(source.job_number) : Json(nullptr)}};
}

// A species of one job is {file, job}; one of several conformers or with a
// single point adds them all, the first being the one file and job.
Json input_json(const std::vector<ConformerSource>& conformers) {
  if (conformers.empty()) return nullptr;
  Json input = job_json(conformers.front().frequency);
  if (!from_several_calculations(conformers)) return input;
  Json list = Json::array();
  for (const ConformerSource& conformer : conformers) {
    Json entry = job_json(conformer.frequency);
    entry["single_point"] = conformer.single_point ? job_json(*conformer.single_point) : Json(nullptr);
    list.push_back(std::move(entry));
  }
  input["conformers"] = std::move(list);
  return input;
}

// Per role, each conformer counted with its G (Hartree) and Boltzmann weight;
// a species of one job is one conformer of weight 1. Null for a species not
// given, and every species null for a run that did not run.
Json conformers_json(const RunRequest& request, const Ejecucion* record) {
  Json roles = Json::object();
  for (const Role& role : ROLES) {
    const std::vector<ConformerSource>& sources = request.sources[role.slot()];
    Json& list = roles[std::string(role.csv_column)];
    if (!record || sources.empty()) {
      list = nullptr;
      continue;
    }
    const std::vector<ConformerWeight>& weights = record->run_energies.conformers[role.slot()];
    const SpeciesSums& G = record->run_energies.G;
    const std::array<double, ROLE_COUNT> free_energies = {G.R1, G.R2, G.TS, G.P1, G.P2};
    list = Json::array();
    for (std::size_t i = 0; i < sources.size(); ++i) {
      Json entry = job_json(sources[i].frequency);
      const bool counted = i < weights.size();
      entry["free_energy"] = json_number_or_null(counted ? weights[i].free_energy : free_energies[role.slot()]);
      entry["weight"] = json_number_or_null(counted ? weights[i].weight : 1.0);
      list.push_back(std::move(entry));
    }
  }
  return roles;
}

// Levels given for a species as [{degeneracy, energy (cm-1)}, ...]; null
// for none.
Json levels_json(const std::optional<std::vector<ElectronicLevel>>& levels) {
  if (!levels) return nullptr;
  Json list = Json::array();
  for (const ElectronicLevel& level : *levels)
    list.push_back(
        {{"degeneracy", json_number_or_null(level.degeneracy)}, {"energy", json_number_or_null(level.energy_cm1)}});
  return list;
}

Json options_json(const RunRequest& request, RateUnits units) {
  const DiffusionBoxes& boxes = request.diffusion_boxes;
  Json options{{"degeneracy", box_number(request.degeneracy)},
               {"cage", request.cage_efects},
               {"diffusion", request.diffusion},
               {"solvent", text_or_null(boxes.solvent)},
               {"radius1", box_number(boxes.radius_1)},
               {"radius2", box_number(boxes.radius_2)},
               {"distance", box_number(boxes.distance)},
               {"viscosity", box_number(boxes.viscosity)},
               {"conformers", conformer_choice_name(request.conformer_choice)},
               {"print_data", request.print_data}};
  options["symmetry"] = std::string(SYMMETRY_SOURCE_NAMES[static_cast<std::size_t>(request.symmetry.source)]);
  for (const Role& role : ROLES) {
    const std::optional<int>& sigma = request.symmetry.overrides[role.slot()];
    options[std::string(role.csv_column) + "_sigma"] = sigma ? Json(*sigma) : Json(nullptr);
  }
  options["spin_orbit"] = std::any_of(request.electronic.begin(), request.electronic.end(),
                                      [](const ElectronicChoice& choice) { return choice.spin_orbit; });
  for (const Role& role : ROLES)
    options[std::string(role.csv_column) + "_levels"] = levels_json(request.electronic[role.slot()].levels);
  options["thermo"] = std::string(THERMO_SOURCE_NAMES[static_cast<std::size_t>(request.thermo)]);
  // Null: each file's own temperature or treatment part.
  const TreatmentChoice& treatment = request.treatment;
  options["temperature"] = json_number_or_null(request.temperature_K);
  options["scale"] = json_number_or_null(treatment.frequency_scale);
  options["qs"] = treatment.entropy ? Json(std::string(entropy_treatment_name(*treatment.entropy))) : Json(nullptr);
  options["qh"] = treatment.enthalpy ? Json(std::string(enthalpy_treatment_name(*treatment.enthalpy))) : Json(nullptr);
  options["cutoff"] = json_number_or_null(treatment.cutoff_cm1);
  options["units"] = std::string(RATE_UNITS_NAMES[static_cast<std::size_t>(units)]);
  return options;
}

// Per role, the file's sigma, the point group and sigma of the geometry, and
// the sigma the run used; null for a species not given or a run that failed.
Json symmetry_numbers_json(const Ejecucion* record) {
  const auto number = [](const std::optional<int>& sigma) { return sigma ? Json(*sigma) : Json(nullptr); };
  Json roles = Json::object();
  for (const Role& role : ROLES) {
    Json& entry = roles[std::string(role.csv_column)];
    const std::optional<SpeciesSymmetry>* symmetry = record ? &record->symmetry[role.slot()] : nullptr;
    if (!symmetry || !*symmetry) {
      entry = nullptr;
      continue;
    }
    const std::optional<PointGroup>& geometry = (*symmetry)->geometry;
    entry = Json{{"file", number((*symmetry)->file)},
                 {"point_group", geometry ? Json(geometry->name) : Json(nullptr)},
                 {"geometry", geometry ? Json(geometry->symmetry_number) : Json(nullptr)},
                 {"used", number((*symmetry)->used)}};
  }
  return roles;
}

}  // namespace

std::string run_json(const RunRequest& request, const RunOutcome& outcome, const std::vector<std::string>& warnings,
                     RateUnits units) {
  Json document;
  document["title"] = request.title;
  Json inputs = Json::object();
  for (const Role& role : ROLES) {
    inputs[std::string(role.csv_column)] = input_json(request.sources[role.slot()]);
  }
  document["inputs"] = std::move(inputs);
  document["options"] = options_json(request, units);
  const Ejecucion* record = outcome.record ? &*outcome.record : nullptr;
  const auto number = [record](double Ejecucion::*field) {
    return record ? json_number_or_null(record->*field) : Json(nullptr);
  };
  document["delta_g"] = number(&Ejecucion::Greact);
  document["delta_g_act"] = number(&Ejecucion::Gact_without_cage);
  document["delta_g_act_cage"] = request.cage_efects ? number(&Ejecucion::Gact) : Json(nullptr);
  document["delta_h_act"] = number(&Ejecucion::dHact);
  document["delta_zpe_act"] = number(&Ejecucion::Zact);
  document["kappa"] = number(&Ejecucion::Kappa);
  const int reactants = record ? record->reactant_count : 0;
  const auto rate = [&](double Ejecucion::*field, int reactant_count) {
    return record ? json_number_or_null(rate_in(record->*field, reactant_count, units)) : Json(nullptr);
  };
  document["rate"] = rate(&Ejecucion::rateCte, reactants);
  document["units"] = reactants > 0 ? Json(rate_units_text(reactants, units)) : Json(nullptr);
  document["rate_tst"] = rate(&Ejecucion::rateTST, reactants);
  document["k_diff"] = rate(&Ejecucion::kDiff, 2);
  document["warnings"] = warnings;
  Json reason = nullptr;
  if (outcome.failure)
    reason = outcome.failure->title + ": " + outcome.failure->text;
  else if (record && !std::isfinite(record->rateCte))
    reason = outcome.warning ? outcome.warning->title + ": " + outcome.warning->text
                             : std::string("the rate constant is not a finite number");
  document["reason"] = std::move(reason);
  document["conformers"] = conformers_json(request, record);
  document["symmetry_numbers"] = symmetry_numbers_json(record);
  const ReactionEquilibrium equilibrium = record ? record_equilibrium(*record) : ReactionEquilibrium{};
  const bool ran = equilibrium.reactant_count > 0;
  document["equilibrium_constant"] = json_number_or_null(equilibrium.constant_in(units));
  document["equilibrium_constant_units"] = ran ? Json(equilibrium.constant_units(units)) : Json(nullptr);
  document["reverse_rate"] = json_number_or_null(equilibrium.reverse_rate_in(units));
  document["reverse_rate_units"] = ran ? Json(equilibrium.reverse_rate_units(units)) : Json(nullptr);
  return json_document_text(document);
}

}  // namespace korvan
