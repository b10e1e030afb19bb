#include "core/report/thermo_table.h"

#include <cstdio>

#include "core/format/number_format.h"
#include "core/thermo/treatment_names.h"

namespace korvan {
namespace {

constexpr int JOB_WIDTH = 4;
constexpr int ENERGY_WIDTH = 16;

std::string right_aligned(const std::string& text, int width) {
  const int pad = width - static_cast<int>(text.size());
  return pad > 0 ? std::string(static_cast<std::size_t>(pad), ' ') + text : text;
}

// "T·S" and "T·qh-S" hold a two-byte "·": pad by characters, not bytes.
std::string heading(const std::string& text, int characters) {
  int count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  const int pad = characters - count;
  return pad > 0 ? std::string(static_cast<std::size_t>(pad), ' ') + text : text;
}

// The temperatures the jobs used when none was asked for: one value, or each job's.
std::string own_temperatures(const std::vector<ThermoTableRow>& rows) {
  std::vector<std::pair<long long, double>> used;
  bool all_defaults = true;
  for (const ThermoTableRow& row : rows)
    if (row.outcome.result) {
      used.emplace_back(row.job, row.outcome.result->temperature_K);
      all_defaults = all_defaults && row.default_temperature;
    }
  if (used.empty()) return "each job's own";
  bool same = true;
  for (const auto& [job, temperature] : used) same = same && temperature == used.front().second;
  if (same) return format_raw(used.front().second) + (all_defaults ? " (the default)" : " (the file's)");
  std::string text = "each job's own:";
  for (std::size_t i = 0; i < used.size(); ++i)
    text += (i ? ", " : " ") + format_raw(used[i].second) + " (job " + std::to_string(used[i].first) + ")";
  return text;
}

std::string imaginary_note(const ThermoTableRow& row) {
  const std::size_t count = row.imaginary_frequencies_cm1.size();
  std::string text = "Job " + std::to_string(row.job) + " leaves out " + std::to_string(count) + " imaginary " +
                     (count == 1 ? "mode" : "modes") + " (cm\u207b\u00b9):";
  for (double wavenumber : row.imaginary_frequencies_cm1) {
    char value[64];
    std::snprintf(value, sizeof value, " %.4f", wavenumber);
    text += value;
  }
  return text + "\n";
}

}  // namespace

std::string thermo_table_text(const std::string& file, std::optional<double> temperature_K, const StandardState& state,
                              const VibrationalTreatment& treatment, const std::vector<ThermoTableRow>& rows,
                              const std::optional<std::string>& single_point) {
  std::string text = "File: " + file + "\n";
  text += "Temperature (K): " + (temperature_K ? format_raw(*temperature_K) : own_temperatures(rows)) + "\n";
  if (state.concentration_molar)
    text += "Concentration (mol/L): " + format_raw(*state.concentration_molar) + "\n";
  else
    text += "Pressure (atm): " + format_raw(state.pressure_atm) + "\n";
  text += "Frequency scale factor: " + format_raw(treatment.frequency_scale) + "\n";
  text += "Quasi-harmonic entropy: " + std::string(entropy_treatment_name(treatment.entropy)) + "\n";
  text += "Quasi-harmonic enthalpy: " + std::string(enthalpy_treatment_name(treatment.enthalpy)) + "\n";
  text += "Quasi-harmonic cutoff (cm\u207b\u00b9): " + format_raw(treatment.cutoff_cm1) + "\n";
  if (single_point) text += "Single point: " + *single_point + "\n";
  text += "Energies in Hartree per particle\n\n";

  text += right_aligned("Job", JOB_WIDTH);
  for (const char* name : {"E", "ZPE", "H", "T\u00b7S", "T\u00b7qh-S", "G", "qh-G"})
    text += heading(name, ENERGY_WIDTH);
  text += "\n";
  for (const ThermoTableRow& row : rows) {
    text += right_aligned(std::to_string(row.job), JOB_WIDTH);
    if (!row.outcome.result) {
      text += "  no thermochemistry: " + row.outcome.reason + "\n";
      continue;
    }
    const ThermoResult& result = *row.outcome.result;
    for (double value :
         {result.electronic_energy, result.harmonic.zpe, result.harmonic.enthalpy, result.harmonic.entropy_term.total,
          result.quasi_harmonic.entropy_term.total, result.harmonic.free_energy, result.quasi_harmonic.free_energy})
      text += right_aligned(format_fixed6(value), ENERGY_WIDTH);
    text += "\n";
  }
  bool first_note = true;
  for (const ThermoTableRow& row : rows) {
    if (row.imaginary_frequencies_cm1.empty() || !row.outcome.result) continue;
    if (first_note) text += "\n";
    first_note = false;
    text += imaginary_note(row);
  }
  return text;
}

}  // namespace korvan
