#include "core/report/scan_texts.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/engine/species_sources.h"
#include "core/format/number_format.h"
#include "core/kinetics/rate_units.h"
#include "core/report/csv_fields.h"
#include "core/report/json_number.h"
#include "core/thermo/treatment_names.h"

namespace korvan {
namespace {

constexpr const char* MISSING = "—";

std::string or_missing(double value, std::string (*format)(double)) {
  return std::isfinite(value) ? format(value) : std::string(MISSING);
}

std::string fixed2(double value) { return format_fixed(value, 2); }
// Three decimals while that stays readable; deep tunnelling in exponent form.
std::string kappa_text(double value) { return std::fabs(value) < 1e4 ? format_fixed(value, 3) : format_sci2(value); }

std::string tunnelling_title(CK::Tunnelling tunnelling) {
  switch (tunnelling) {
    case CK::Tunnelling::eckart:
      return "Eckart";
    case CK::Tunnelling::wigner:
      return "Wigner";
    case CK::Tunnelling::none:
      break;
  }
  return "none";
}

// Code points, which is what a terminal's columns count for these texts.
std::size_t display_width(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string pad_left(const std::string& text, std::size_t width) {
  const std::size_t shown = display_width(text);
  return std::string(width > shown ? width - shown : 0, ' ') + text;
}

std::string rate_symbol(const ScanResult& result) { return rate_units_symbol(result.reactant_count(), result.units); }

std::string quality_text(double r2, double max_rel_dev) {
  return "R² = " + format_fixed(r2, 6) + ", largest deviation " + format_fixed(max_rel_dev * 100.0, 2) + " %";
}

std::string arrhenius_line(const ScanResult& result) {
  const std::string name = "Arrhenius fit, ln k = ln A − Ea/(RT): ";
  const auto& outcome = result.fits.arrhenius;
  if (!outcome.fit) return name + "none (" + outcome.reason + ")";
  const ArrheniusFit& fit = *outcome.fit;
  return name + "A = " + format_sci(fit.A, 3) + " " + rate_symbol(result) + ", Ea = " + format_fixed(fit.Ea, 3) +
         " kcal/mol, " + quality_text(fit.r2, fit.max_rel_dev);
}

std::string modified_arrhenius_line(const ScanResult& result) {
  const std::string name = "Modified Arrhenius fit, k = A·Tⁿ·exp(−Ea/(RT)): ";
  const auto& outcome = result.fits.modified_arrhenius;
  if (!outcome.fit) return name + "none (" + outcome.reason + ")";
  const ModifiedArrheniusFit& fit = *outcome.fit;
  return name + "A = " + format_sci(fit.A, 3) + " " + rate_symbol(result) + " K⁻ⁿ, n = " + format_fixed(fit.n, 3) +
         ", Ea = " + format_fixed(fit.Ea, 3) + " kcal/mol, " + quality_text(fit.r2, fit.max_rel_dev);
}

std::string eyring_line(const ScanResult& result) {
  const std::string name = "Eyring fit, ln(k/T) against 1/T: ";
  const auto& outcome = result.fits.eyring;
  if (!outcome.fit) return name + "none (" + outcome.reason + ")";
  const EyringFit& fit = *outcome.fit;
  return name + "ΔH‡ = " + format_fixed(fit.dH, 3) + " kcal/mol, ΔS‡ = " + format_fixed(fit.dS, 2) + " cal/(mol·K), " +
         quality_text(fit.r2, fit.max_rel_dev);
}

nlohmann::ordered_json json_text(const std::string& text) {
  if (text.empty()) return nullptr;
  return text;
}

template <class Fit, class Fill>
nlohmann::ordered_json json_fit(const FitOutcome<Fit>& outcome, Fill fill) {
  nlohmann::ordered_json object = fill(outcome.fit ? *outcome.fit : Fit{});
  object["reason"] = json_text(outcome.reason);
  return object;
}

// T, ΔG°, λ, ΔG‡ and k; with diffusion also k_SET and k_diff.
ScanTable electron_transfer_scan_table(const ScanResult& result) {
  const std::string units = rate_symbol(result);
  ScanTable table;
  table.headers = {"T (K)", "ΔG° (kcal/mol)", "λ (kcal/mol)", "ΔG‡ (kcal/mol)", "k (" + units + ")"};
  if (result.diffusion) {
    table.headers.push_back("k_SET (" + units + ")");
    table.headers.push_back("k_diff (" + units + ")");
  }
  for (const ScanRow& row : result.rows) {
    std::vector<std::string> cells = {format_general6(row.temperature), or_missing(row.Greact, fixed2),
                                      or_missing(row.lambda, fixed2), or_missing(row.Gact, fixed2),
                                      or_missing(row.rate, format_sci2)};
    if (result.diffusion) {
      cells.push_back(or_missing(row.rate_tst, format_sci2));
      cells.push_back(or_missing(row.k_diff, format_sci2));
    }
    table.cells.push_back(std::move(cells));
    table.notes.push_back(row.reason);
  }
  return table;
}

std::string treatment_text(const VibrationalTreatment& treatment) {
  std::string text = "frequencies scaled by " + format_general6(treatment.frequency_scale) +
                     "; quasi-harmonic entropy: " + std::string(entropy_treatment_name(treatment.entropy)) +
                     ", enthalpy: " + std::string(enthalpy_treatment_name(treatment.enthalpy));
  if (treatment.entropy != QuasiHarmonicEntropy::None || treatment.enthalpy != QuasiHarmonicEnthalpy::None)
    text += " (cutoff " + format_general6(treatment.cutoff_cm1) + " cm⁻¹)";
  return text;
}

// The transition state's (an electron transfer's React-1's) treatment, or
// each species' where they differ.
std::string species_treatment_text(const ScanResult& result) {
  if (const std::optional<std::string> each = species_treatments_text(result.species_treatments))
    return "frequencies scaled by " + format_general6(result.treatment.frequency_scale) +
           "; each file's own treatment: " + *each;
  return treatment_text(result.treatment);
}

std::string diffusion_text(const ScanResult& result) {
  return "Diffusion: viscosity held at " + format_general6(result.viscosity) + " Pa·s (" + result.solvent +
         ") over the whole range\n";
}

std::string electron_transfer_conditions_text(const ScanResult& result) {
  std::string text = "Electron-transfer scan (Marcus): " + result.title + "\n";
  text += "Thermochemistry: " + species_treatment_text(result) + "\n";
  text += "Every species' G at each temperature and 1 atm; ΔG° and ΔG‡ for the 1 M standard state; λ ";
  text += result.lambda_given ? "as given" : "= ΔE − ΔG° from the vertical single points";
  text += "\n";
  if (result.diffusion) text += diffusion_text(result);
  return text;
}

}  // namespace

ScanTable scan_table(const ScanResult& result) {
  if (result.electron_transfer) return electron_transfer_scan_table(result);
  const std::string units = rate_symbol(result);
  ScanTable table;
  table.headers = {"T (K)", "ΔG‡ (kcal/mol)", "κ", "k (" + units + ")"};
  if (result.diffusion) {
    table.headers.push_back("k_TST (" + units + ")");
    table.headers.push_back("k_diff (" + rate_units_symbol(2, result.units) + ")");
  }
  for (const ScanRow& row : result.rows) {
    std::vector<std::string> cells = {format_general6(row.temperature), or_missing(row.Gact, fixed2),
                                      or_missing(row.kappa, kappa_text), or_missing(row.rate, format_sci2)};
    if (result.diffusion) {
      cells.push_back(or_missing(row.rate_tst, format_sci2));
      cells.push_back(or_missing(row.k_diff, format_sci2));
    }
    table.cells.push_back(std::move(cells));
    table.notes.push_back(row.reason.empty() ? row.warning : row.reason);
  }
  return table;
}

std::string scan_conditions_text(const ScanResult& result) {
  if (result.electron_transfer) return electron_transfer_conditions_text(result);
  std::string text = "Temperature scan: " + result.title + "\n";
  text += "Tunnelling: " + tunnelling_title(result.tunnelling) + "; ";
  text += species_treatment_text(result) + "\n";
  text += "Every species' G, H and E+ZPE at each temperature and 1 atm; ΔG‡ and ΔG for the 1 M standard state";
  if (result.cage_effects) text += ", ΔG‡ with cage effects";
  text += "\n";
  if (result.diffusion) text += diffusion_text(result);
  return text;
}

std::string scan_fits_text(const ScanResult& result) {
  return arrhenius_line(result) + "\n" + modified_arrhenius_line(result) + "\n" + eyring_line(result) + "\n";
}

std::string scan_report_text(const ScanResult& result) {
  const ScanTable table = scan_table(result);
  std::vector<std::size_t> widths;
  for (const std::string& header : table.headers) widths.push_back(display_width(header));
  for (const auto& cells : table.cells)
    for (std::size_t c = 0; c < cells.size(); ++c) widths[c] = std::max(widths[c], display_width(cells[c]));

  auto line = [&](const std::vector<std::string>& cells, const std::string& note) {
    std::string text;
    for (std::size_t c = 0; c < cells.size(); ++c) text += (c ? "  " : "") + pad_left(cells[c], widths[c]);
    if (!note.empty()) text += "  " + note;
    return text + "\n";
  };
  std::string text = scan_conditions_text(result) + "\n" + line(table.headers, "");
  for (std::size_t r = 0; r < table.cells.size(); ++r) text += line(table.cells[r], table.notes[r]);
  return text + "\n" + scan_fits_text(result);
}

std::string scan_csv(const ScanResult& result) {
  // An electron transfer has λ where a pathway has κ.
  std::string text = result.electron_transfer ? "temperature,Gact,Greact,lambda,rate,rate_tst,k_diff,reason\n"
                                              : "temperature,Gact,Greact,kappa,rate,rate_tst,k_diff,reason\n";
  for (const ScanRow& row : result.rows) {
    const double fourth = result.electron_transfer ? row.lambda : row.kappa;
    for (double value : {row.temperature, row.Gact, row.Greact, fourth, row.rate, row.rate_tst, row.k_diff})
      text += csv_number(value) + ",";
    if (!row.reason.empty()) append_csv_quoted(text, row.reason);
    text += "\n";
  }
  return text;
}

std::string scan_json(const ScanResult& result) {
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (const ScanRow& row : result.rows)
    rows.push_back({{"temperature", json_number_or_null(row.temperature)},
                    {"Gact", json_number_or_null(row.Gact)},
                    {"Greact", json_number_or_null(row.Greact)},
                    {result.electron_transfer ? "lambda" : "kappa",
                     json_number_or_null(result.electron_transfer ? row.lambda : row.kappa)},
                    {"rate", json_number_or_null(row.rate)},
                    {"rate_tst", json_number_or_null(row.rate_tst)},
                    {"k_diff", json_number_or_null(row.k_diff)},
                    {"reason", json_text(row.reason)},
                    {"equilibrium_constant", json_number_or_null(row.equilibrium_constant)},
                    {"reverse_rate", json_number_or_null(row.reverse_rate)}});
  nlohmann::ordered_json document;
  document["rows"] = rows;
  const auto arrhenius = [](const ArrheniusFit& fit) {
    return nlohmann::ordered_json{{"A", json_number_or_null(fit.A)},
                                  {"Ea", json_number_or_null(fit.Ea)},
                                  {"r2", json_number_or_null(fit.r2)},
                                  {"max_rel_dev", json_number_or_null(fit.max_rel_dev)}};
  };
  document["arrhenius"] = json_fit(result.fits.arrhenius, arrhenius);
  document["modified_arrhenius"] = json_fit(result.fits.modified_arrhenius, [](const ModifiedArrheniusFit& fit) {
    return nlohmann::ordered_json{{"A", json_number_or_null(fit.A)},
                                  {"n", json_number_or_null(fit.n)},
                                  {"Ea", json_number_or_null(fit.Ea)},
                                  {"r2", json_number_or_null(fit.r2)},
                                  {"max_rel_dev", json_number_or_null(fit.max_rel_dev)}};
  });
  document["eyring"] = json_fit(result.fits.eyring, [](const EyringFit& fit) {
    return nlohmann::ordered_json{{"dH", json_number_or_null(fit.dH)},
                                  {"dS", json_number_or_null(fit.dS)},
                                  {"r2", json_number_or_null(fit.r2)},
                                  {"max_rel_dev", json_number_or_null(fit.max_rel_dev)}};
  });
  document["rate_units"] = rate_symbol(result);
  document["tunnelling"] = result.electron_transfer
                               ? nlohmann::ordered_json(nullptr)
                               : nlohmann::ordered_json(std::string(CK::tunnelling_name(result.tunnelling)));
  document["viscosity"] = json_number_or_null(result.viscosity);
  if (result.electron_transfer) document["kind"] = "electron-transfer";
  document["reverse_arrhenius"] = json_fit(result.reverse_arrhenius, arrhenius);
  // As rate_units names them.
  document["equilibrium_constant_units"] =
      concentration_power_symbol(result.product_count - result.reactant_count(), result.units);
  document["reverse_rate_units"] = rate_units_symbol(result.product_count, result.units);
  return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

std::string scan_point_label(double temperatureK, double rate, const ScanResult& result) {
  return "T = " + format_general6(temperatureK) + " K, k = " + format_sci2(rate) + " " + rate_symbol(result);
}

}  // namespace korvan
