#pragma once
// The text of `korvan-cli thermo`: the conditions, then one line per job
// with a frequency calculation (E, ZPE, H, T*S, T*qh-S, G, qh-G in Hartree),
// then the imaginary modes each job left out.

#include <optional>
#include <string>
#include <vector>

#include "core/thermo/thermochemistry.h"

namespace korvan {

struct ThermoTableRow {
  long long job;  // 1-based
  ThermoOutcome outcome;
  std::vector<double> imaginary_frequencies_cm1;  // scaled, left out
  bool default_temperature = false;               // the file printed none
};

// `temperature_K` is the one asked for, or none when each job used its own.
// `single_point`: the single point whose electronic energy the rows hold, as
// single_point_text names it. Ends in exactly one line feed.
std::string thermo_table_text(const std::string& file, std::optional<double> temperature_K, const StandardState& state,
                              const VibrationalTreatment& treatment, const std::vector<ThermoTableRow>& rows,
                              const std::optional<std::string>& single_point = std::nullopt);

}  // namespace korvan
