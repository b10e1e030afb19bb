#include "core/report/thermo_json.h"

#include "core/thermo/treatment_names.h"

namespace korvan {

using Json = nlohmann::ordered_json;

nlohmann::ordered_json thermo_row_json(const ThermoTableRow& row, std::optional<double> temperature_K,
                                       const StandardState& state, const VibrationalTreatment& treatment,
                                       const std::optional<ThermoInput>& input,
                                       std::optional<double> single_point_energy) {
  const ThermoResult* result = row.outcome.result ? &*row.outcome.result : nullptr;
  std::optional<double> temperature = temperature_K;
  if (!temperature && input) temperature = input->temperature_K;
  auto value = [&](double ThermoResult::*field) { return result ? Json(result->*field) : Json(nullptr); };
  auto energy = [&](const ThermoEnergies ThermoResult::*set, double ThermoEnergies::*field) {
    return result ? Json(result->*set.*field) : Json(nullptr);
  };
  auto entropy = [&](const ThermoEnergies ThermoResult::*set) {
    return result ? Json((result->*set).entropy_term.total) : Json(nullptr);
  };
  // The treatment applies to a job with vibrations; its cutoff to a
  // quasi-harmonic treatment.
  const bool vibrations = input && !input->frequencies_cm1.empty();
  const bool quasi_harmonic =
      treatment.entropy != QuasiHarmonicEntropy::None || treatment.enthalpy != QuasiHarmonicEnthalpy::None;
  const auto name = [&](std::string_view text) { return vibrations ? Json(std::string(text)) : Json(nullptr); };
  Json object{{"job", row.job},
              {"temperature", temperature ? Json(*temperature) : Json(nullptr)},
              {"pressure", state.concentration_molar ? Json(nullptr) : Json(state.pressure_atm)},
              {"concentration", state.concentration_molar ? Json(*state.concentration_molar) : Json(nullptr)},
              {"scale", treatment.frequency_scale},
              {"qs", name(entropy_treatment_name(treatment.entropy))},
              {"qh", name(enthalpy_treatment_name(treatment.enthalpy))},
              {"cutoff", vibrations && quasi_harmonic ? Json(treatment.cutoff_cm1) : Json(nullptr)},
              {"electronic_energy", value(&ThermoResult::electronic_energy)},
              {"frequency_job_energy",
               input && input->electronic_energy_hartree ? Json(*input->electronic_energy_hartree) : Json(nullptr)},
              {"spc_energy", single_point_energy ? Json(*single_point_energy) : Json(nullptr)},
              {"zpe", energy(&ThermoResult::harmonic, &ThermoEnergies::zpe)},
              {"enthalpy", energy(&ThermoResult::harmonic, &ThermoEnergies::enthalpy)},
              {"qh_enthalpy", energy(&ThermoResult::quasi_harmonic, &ThermoEnergies::enthalpy)},
              {"entropy_term", entropy(&ThermoResult::harmonic)},
              {"qh_entropy_term", entropy(&ThermoResult::quasi_harmonic)},
              {"free_energy", energy(&ThermoResult::harmonic, &ThermoEnergies::free_energy)},
              {"qh_free_energy", energy(&ThermoResult::quasi_harmonic, &ThermoEnergies::free_energy)},
              {"imaginary_frequencies", row.imaginary_frequencies_cm1},
              {"symmetry_number", input && input->symmetry_number ? Json(*input->symmetry_number) : Json(nullptr)},
              {"electronic_partition_function", result ? Json(result->electronic_partition_function) : Json(nullptr)}};
  if (!result) object["reason"] = row.outcome.reason;
  return object;
}

}  // namespace korvan
