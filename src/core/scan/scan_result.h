#pragma once
// What a temperature scan gives: one row per temperature, the fits, and the
// conditions the texts, the table and the plot describe.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ck/tunnelling.h"
#include "core/engine/roles.h"
#include "core/job/value.h"
#include "core/kinetics/rate_units.h"
#include "core/scan/rate_fits.h"
#include "core/thermo/thermochemistry.h"

namespace korvan {

// One temperature of a scan. A row without a rate keeps what was computed
// before the step that failed, and says why.
struct ScanRow {
  double temperature = NaN;  // K
  double Gact = NaN;         // kcal/mol, 1 M, less the cage correction when it applies
  double Greact = NaN;       // kcal/mol, 1 M
  double kappa = NaN;
  double rate = NaN;      // s^-1 or M^-1 s^-1; after the diffusion limit when it applies
  double rate_tst = NaN;  // before the diffusion limit
  double k_diff = NaN;    // M^-1 s^-1; NaN without diffusion
  std::string reason;     // why there is no rate; empty when there is one
  // What a row with a rate still says: the negative barrier whose rate is
  // the diffusion limit, as a run says it.
  std::string warning{};
  double lambda = NaN;  // kcal/mol, the reorganisation energy of an electron transfer
  // K = exp(-Greact/RT) in M^(products - reactants), and k/K in
  // M^(1 - products) s^-1 (core/kinetics/reaction_equilibrium.h); k/K is NaN
  // for a row without a rate.
  double equilibrium_constant = NaN;
  double reverse_rate = NaN;
};

struct ScanResult {
  std::string title;
  // A single electron transfer by Marcus theory (core/transfer): its rows
  // have λ and no κ, Gact is Marcus's ΔG‡ and Greact ΔG°.
  bool electron_transfer = false;
  bool lambda_given = false;  // λ as given, else from the vertical single points
  CK::Tunnelling tunnelling = CK::Tunnelling::eckart;
  VibrationalTreatment treatment;  // the transition state's
  // Per role, each species' treatment; none for an empty slot.
  std::array<std::optional<VibrationalTreatment>, ROLE_COUNT> species_treatments;
  bool two_reactants = false;  // rate constants in M^-1 s^-1, else s^-1
  int product_count = 1;       // the order of the reverse rate constant
  // The units the rows, the fits' A and the texts are in (scan_in_units);
  // the scan itself computes in molar units.
  RateUnits units = RateUnits::molar;
  bool cage_effects = false;  // the cage correction applies (two reactants and asked for)
  bool diffusion = false;
  std::string solvent;
  double viscosity = NaN;  // Pa s, held over the range; NaN without diffusion
  std::vector<ScanRow> rows;
  RateFits fits;
  FitOutcome<ArrheniusFit> reverse_arrhenius;  // of the rows' reverse_rate

  int reactant_count() const { return two_reactants ? 2 : 1; }
};

// A result in molar units, as run_scan gives it, with its rate constants (rate, rate_tst, k_diff, reverse_rate),
// its equilibrium constants and the fits' A in `units`; ΔG‡, κ, Ea, n, the
// Eyring fit (ΔH‡, ΔS‡ for the 1 M standard state) and every R² unchanged.
ScanResult scan_in_units(ScanResult result, RateUnits units);

}  // namespace korvan
