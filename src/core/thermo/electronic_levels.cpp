#include "core/thermo/electronic_levels.h"

#include <array>
#include <cmath>
#include <string>

#include "core/text/decimal_number.h"
#include "core/thermo/physical_constants.h"

namespace korvan {
namespace {

struct GroundTerm {
  int atomic_number;
  int multiplicity;  // 2S+1
  // (2J+1, E_J in cm^-1 above the lowest level), from NIST ASD.
  std::array<ElectronicLevel, 3> levels;
  int count;
};

// clang-format off
constexpr std::array<GroundTerm, 17> GROUND_TERMS = {{
    {1,  2, {{{2, 0}}}, 1},                                 // H  2S1/2
    {5,  2, {{{2, 0}, {4, 15.287}}}, 2},                    // B  2P1/2, 2P3/2
    {6,  3, {{{1, 0}, {3, 16.40}, {5, 43.40}}}, 3},         // C  3P0, 3P1, 3P2
    {7,  4, {{{4, 0}}}, 1},                                 // N  4S3/2
    {8,  3, {{{5, 0}, {3, 158.265}, {1, 226.977}}}, 3},     // O  3P2, 3P1, 3P0
    {9,  2, {{{4, 0}, {2, 404.14}}}, 2},                    // F  2P3/2, 2P1/2
    {13, 2, {{{2, 0}, {4, 112.061}}}, 2},                   // Al 2P1/2, 2P3/2
    {14, 3, {{{1, 0}, {3, 77.115}, {5, 223.157}}}, 3},      // Si 3P0, 3P1, 3P2
    {15, 4, {{{4, 0}}}, 1},                                 // P  4S3/2
    {16, 3, {{{5, 0}, {3, 396.055}, {1, 573.640}}}, 3},     // S  3P2, 3P1, 3P0
    {17, 2, {{{4, 0}, {2, 882.352}}}, 2},                   // Cl 2P3/2, 2P1/2
    {31, 2, {{{2, 0}, {4, 826.19}}}, 2},                    // Ga 2P1/2, 2P3/2
    {32, 3, {{{1, 0}, {3, 557.134}, {5, 1409.961}}}, 3},    // Ge 3P0, 3P1, 3P2
    {33, 4, {{{4, 0}}}, 1},                                 // As 4S3/2
    {34, 3, {{{5, 0}, {3, 1989.497}, {1, 2534.35}}}, 3},    // Se 3P2, 3P1, 3P0
    {35, 2, {{{4, 0}, {2, 3685.24}}}, 2},                   // Br 2P3/2, 2P1/2
    {53, 2, {{{4, 0}, {2, 7602.97}}}, 2},                   // I  2P3/2, 2P1/2
}};
// clang-format on

}  // namespace

std::optional<std::vector<ElectronicLevel>> spin_orbit_levels(int atomic_number, int multiplicity) {
  for (const GroundTerm& term : GROUND_TERMS) {
    if (term.atomic_number != atomic_number) continue;
    if (term.multiplicity != multiplicity) return std::nullopt;
    double weight = 0, weighted = 0;
    for (int i = 0; i < term.count; ++i) {
      weight += term.levels[i].degeneracy;
      weighted += term.levels[i].degeneracy * term.levels[i].energy_cm1;
    }
    const double mean = weighted / weight;
    std::vector<ElectronicLevel> levels;
    levels.reserve(static_cast<std::size_t>(term.count));
    for (int i = 0; i < term.count; ++i)
      levels.push_back({term.levels[i].degeneracy, term.levels[i].energy_cm1 - mean});
    return levels;
  }
  return std::nullopt;
}

std::optional<std::vector<ElectronicLevel>> read_levels(std::string_view text) {
  std::vector<ElectronicLevel> levels;
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view pair = text.substr(0, comma);
    const std::size_t colon = pair.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::optional<double> degeneracy = parse_decimal_number(pair.substr(0, colon));
    const std::optional<double> energy = parse_decimal_number(pair.substr(colon + 1));
    if (!degeneracy || !(*degeneracy > 0) || !energy || levels.size() >= 1000) return std::nullopt;
    levels.push_back({*degeneracy, *energy});
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return levels;
}

ElectronicTerms electronic_terms(const std::vector<ElectronicLevel>& levels, double temperature_K) {
  // x_i = E_i / kT; the sums shifted by the lowest x so that no term overflows.
  double lowest = HUGE_VAL;
  for (const ElectronicLevel& level : levels)
    lowest = std::min(lowest, level.energy_cm1 * codata2018::WAVENUMBER_CM_TO_KELVIN / temperature_K);
  double q = 0, mean_x = 0;
  for (const ElectronicLevel& level : levels) {
    const double x = level.energy_cm1 * codata2018::WAVENUMBER_CM_TO_KELVIN / temperature_K;
    const double weight = level.degeneracy * std::exp(-(x - lowest));
    q += weight;
    mean_x += weight * x;
  }
  mean_x /= q;
  ElectronicTerms terms;
  terms.partition_function = q * std::exp(-lowest);
  // ln q = ln(sum) - lowest; S/k = ln q + <x>; E/kT = <x>.
  terms.energy_over_kT = mean_x;
  terms.entropy_over_k = std::log(q) - lowest + mean_x;
  return terms;
}

}  // namespace korvan
