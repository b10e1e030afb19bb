#include "core/engine/species_checks.h"

#include <cmath>
#include <variant>

#include "core/engine/solvents.h"
#include "core/job/estructura.h"
#include "core/job/job_thermo_input.h"
#include "core/reading/read_failure_texts.h"
#include "core/text/decimal_number.h"
#include "core/text/trim.h"
#include "core/thermo/thermo_input.h"

namespace korvan {

bool thermo_ok(const Estructura& estructura) {
  return !is_nan(estructura.Thermal_Free_Energies.getValue()) && !is_nan(estructura.zpe.getValue()) &&
         !is_nan(estructura.eH_ts.getValue()) && !is_nan(estructura.temp.getValue());
}

long long imag_count(const Estructura& estructura) {
  // multFreqs holds the count of a line reporting other than one imaginary
  // frequency; frecNeg is read only after a line reporting exactly one.
  if (estructura.multFreqs.found()) {
    if (const long long* count = std::get_if<long long>(&estructura.multFreqs.getValue())) return *count;
  }
  return as_double(estructura.frecNeg.getValue()) < 0 ? 1 : 0;
}

namespace {

// ORCA's thermochemistry of a single atom divides by its moments of inertia,
// all zero, and prints "inf" or "nan" for what depends on them.
bool is_orca_atom_without_free_energy(const Estructura& estructura) {
  const std::optional<ThermoInput>& input = estructura.thermoInput.input();
  return estructura.program() == "ORCA" && estructura.iSThermo.found() && input && input->atom_count == 1 &&
         is_nan(estructura.Thermal_Free_Energies.getValue());
}

// The role's count of imaginary modes: exactly 1 for a transition state, 0
// for any other species.
std::optional<CheckFailure> imaginary_modes_failure(const Role& role, const Estructura& estructura) {
  const std::string role_name(role.name);
  const long long ic = imag_count(estructura);
  if (role.is_transition_state()) {
    if (ic != 1)
      return CheckFailure{
          "Invalid TS", "Transition state must have exactly 1 imaginary frequency (found " + std::to_string(ic) + ")."};
  } else if (ic != 0) {
    return CheckFailure{"Invalid structure",
                        role_name + " must have 0 imaginary frequencies (found " + std::to_string(ic) + ")."};
  }
  return std::nullopt;
}

}  // namespace

std::optional<CheckFailure> check_loaded(const Role& role, const Estructura& estructura) {
  const std::string role_name(role.name);
  if (is_orca_atom_without_free_energy(estructura))
    return CheckFailure{"Thermo missing",
                        role_name + ": a single atom, for which ORCA prints inf or nan in place of the free energy G."};
  if (!thermo_ok(estructura))
    return CheckFailure{"Thermo missing", role_name + ": missing/invalid thermochemical data (G, ZPE, H or T)."};
  return imaginary_modes_failure(role, estructura);
}

std::optional<CheckFailure> check_loaded_for_own_thermochemistry(const Role& role, const Estructura& estructura) {
  if (!job_thermo_input(estructura))
    return CheckFailure{"Thermo missing", std::string(role.name) +
                                              ": no frequency calculation, and not a single atom whose "
                                              "translation and electronic levels Korvan computes."};
  return imaginary_modes_failure(role, estructura);
}

std::optional<std::string> termination_note(std::string_view where, std::size_t job_number,
                                            const Estructura& estructura) {
  if (estructura.normalTerm.found()) return std::nullopt;
  return std::string(where) + ": job " + std::to_string(job_number) +
         " did not terminate normally; its values may be incomplete";
}

std::optional<std::string> thermochemistry_blocks_note(std::string_view where, std::size_t job_number,
                                                       const Estructura& estructura) {
  const std::optional<ThermoInput>& input = estructura.thermoInput.input();
  if (!input || input->thermochemistry_blocks < 2) return std::nullopt;
  return std::string(where) + ": job " + std::to_string(job_number) + " holds " +
         std::to_string(input->thermochemistry_blocks) + " thermochemistry blocks; its values are the last one's";
}

std::vector<CheckFailure> job_notes(std::string_view where, std::size_t job_number, const Estructura& estructura) {
  std::vector<CheckFailure> notes;
  if (auto note = termination_note(where, job_number, estructura))
    notes.push_back({std::string(INCOMPLETE_JOB_TITLE), std::move(*note)});
  if (auto note = thermochemistry_blocks_note(where, job_number, estructura))
    notes.push_back({std::string(SEVERAL_BLOCKS_TITLE), std::move(*note)});
  return notes;
}

CheckFailure no_job_failure(std::string_view file_name) {
  return CheckFailure{"Read error", not_recognised_text(file_name)};
}

std::optional<RoleIndex> run_temperature_role(const LoadedMap& loaded) {
  if (loaded[role_at(RoleIndex::Product1).slot()]) return RoleIndex::Product1;
  if (loaded[role_at(RoleIndex::TransitionState).slot()]) return RoleIndex::TransitionState;
  return std::nullopt;
}

std::optional<CheckFailure> assert_minimum_loaded(const LoadedMap& loaded) {
  const auto& [react_1, react_2, transition_state, product_1, product_2] = loaded;
  if (!transition_state) return CheckFailure{"Missing data", "Please load: Transition state"};
  if (!react_1 && !react_2)
    return CheckFailure{"Missing data", "Please load at least one reactant (React-1 or React-2)."};
  if (!product_1 && !product_2)
    return CheckFailure{"Missing data", "Please load at least one product (Product-1 or Product-2)."};
  return std::nullopt;
}

std::optional<double> require_pos_float(std::string_view text, std::string_view label,
                                        std::vector<std::string>& errors) {
  const std::string_view trimmed = trim_blanks(text);
  const std::string label_text(label);
  if (trimmed.empty()) {
    errors.push_back(label_text + " (empty)");
    return std::nullopt;
  }
  const std::optional<double> number = parse_decimal_number(trimmed);
  if (!number) {
    errors.push_back(label_text + " (not a number)");
    return std::nullopt;
  }
  if (*number <= 0) {
    errors.push_back(label_text + " (must be > 0)");
    return std::nullopt;
  }
  return number;
}

std::optional<double> read_degeneracy(std::string_view text) {
  const std::optional<double> number = parse_decimal_number(text);
  if (!number || !(*number > 0) || !std::isfinite(*number)) return std::nullopt;
  return number;
}

CheckFailure invalid_degeneracy() { return {"Invalid degeneracy", "Reaction path degeneracy must be a number."}; }

std::optional<CheckFailure> degeneracy_failure(std::string_view text) {
  if (!parse_decimal_number(text)) return invalid_degeneracy();
  if (!read_degeneracy(text))
    return CheckFailure{"Invalid degeneracy", "Reaction path degeneracy must be greater than 0."};
  return std::nullopt;
}

namespace {

// "Solvent (not Benzene, Gas phase (Air), Pentyl ethanoate, Water or Other)":
// a name the table does not hold has no viscosity, and a rate from it would
// be NaN.
std::string unlisted_solvent_item() {
  std::string text = "Solvent (not ";
  for (const Solvent& solvent : SOLVENTS) text += std::string(solvent.name) + ", ";
  text.resize(text.size() - 2);
  return text + " or " + std::string(OTHER_SOLVENT) + ")";
}

}  // namespace

DiffusionReading read_diffusion_inputs(const DiffusionBoxes& boxes) {
  DiffusionReading reading;
  std::vector<std::string> errors;
  if (trim_blanks(boxes.solvent).empty())
    errors.emplace_back("Solvent");
  else if (!equals_other(boxes.solvent) && !table_viscosity(boxes.solvent))
    errors.push_back(unlisted_solvent_item());

  auto read_box = [&](const std::string& text, std::string_view label, DiffusionBox box) {
    std::optional<double> value = require_pos_float(text, label, errors);
    if (!value) reading.invalid.push_back(box);
    return value;
  };
  const std::optional<double> radius_1 = read_box(boxes.radius_1, "Radius — Reactant-1 (Å)", DiffusionBox::Radius1);
  const std::optional<double> radius_2 = read_box(boxes.radius_2, "Radius — Reactant-2 (Å)", DiffusionBox::Radius2);
  const std::optional<double> distance = read_box(boxes.distance, "Reaction distance (Å)", DiffusionBox::Distance);
  if (equals_other(boxes.solvent)) {
    if (std::optional<double> viscosity = read_box(boxes.viscosity, "Viscosity (Pa·s)", DiffusionBox::Viscosity))
      reading.visc_custom = *viscosity;
  }

  if (!errors.empty()) {
    std::string text = "Please provide valid values for:";
    for (const std::string& item : errors) text += "\n- " + item;
    reading.failure = CheckFailure{"Missing/invalid diffusion data", text};
    return reading;
  }
  reading.radius_1 = *radius_1;
  reading.radius_2 = *radius_2;
  reading.distance = *distance;
  return reading;
}

}  // namespace korvan
