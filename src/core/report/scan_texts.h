#pragma once
// The texts of a temperature scan: the table as the window and stdout show
// it, the fits, the CSV and JSON files, and the label of a plotted point.

#include <string>
#include <vector>

#include "core/scan/scan_result.h"

namespace korvan {

// The texts are in the result's units (scan_in_units).
//
// The table: T, ΔG‡, κ and k; with diffusion also k_TST and k_diff. A value
// that is missing shows as "—"; a row's note is its reason.
struct ScanTable {
  std::vector<std::string> headers;
  std::vector<std::vector<std::string>> cells;  // one row per scan row
  std::vector<std::string> notes;               // one per scan row; empty for a row with a rate
};
ScanTable scan_table(const ScanResult& result);

// The lines above the table: title, tunnelling and thermochemistry, the
// standard states, and with diffusion the viscosity held over the range.
std::string scan_conditions_text(const ScanResult& result);
// One line per fit, or the reason it is absent.
std::string scan_fits_text(const ScanResult& result);
// What `korvan-cli scan` prints: the conditions, the table in columns (each
// note after its row), a blank line and the fits.
std::string scan_report_text(const ScanResult& result);

// A header row and one line per row, LF line ends: temperature, Gact,
// Greact, kappa, rate, rate_tst, k_diff, reason. Numbers in the shortest form
// that reads back to the same double; a missing one is an empty cell.
std::string scan_csv(const ScanResult& result);
// {"rows": [...], "arrhenius": {...}, "modified_arrhenius": {...}, "eyring":
// {...}, "rate_units", "tunnelling", "viscosity", "reverse_arrhenius": {A, Ea,
// r2, max_rel_dev, reason}, "equilibrium_constant_units",
// "reverse_rate_units"}: full-precision numbers, null for a value that is
// missing; an absent fit has null values and its reason. Each row ends in its
// equilibrium_constant and reverse_rate.
std::string scan_json(const ScanResult& result);

// "T = 300 K, k = 1.23e+05 M⁻¹ s⁻¹": what hovering a plotted point shows, in
// the result's units.
std::string scan_point_label(double temperatureK, double rate, const ScanResult& result);

}  // namespace korvan
