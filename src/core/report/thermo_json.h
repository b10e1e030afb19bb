#pragma once
// `korvan-cli thermo --json`: one object per job with frequencies.

#include <nlohmann/json.hpp>
#include <optional>

#include "core/report/thermo_table.h"
#include "core/thermo/thermo_input.h"

namespace korvan {

// {"job", "temperature", "pressure" (null by concentration), "concentration",
//  "scale", "qs", "qh", "cutoff" (the treatment the job got, as the options
//  name it: null for a job without vibrations, and the cutoff in cm^-1 null
//  for a harmonic one), "electronic_energy", "frequency_job_energy", "spc_energy", "zpe",
//  "enthalpy", "qh_enthalpy", "entropy_term", "qh_entropy_term",
//  "free_energy", "qh_free_energy", "imaginary_frequencies",
//  "symmetry_number", "electronic_partition_function"}, then "reason" for a job without a result; Hartree.
// `temperature_K`: the one asked for, or none for the job's own.
// `single_point_energy`: the electronic energy of --spc, when given.
nlohmann::ordered_json thermo_row_json(const ThermoTableRow& row, std::optional<double> temperature_K,
                                       const StandardState& state, const VibrationalTreatment& treatment,
                                       const std::optional<ThermoInput>& input,
                                       std::optional<double> single_point_energy);

}  // namespace korvan
