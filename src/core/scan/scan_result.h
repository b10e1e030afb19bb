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
  double lambda = NaN;    // kcal/mol, the reorganisation energy of an electron transfer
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
  bool cage_effects = false;   // the cage correction applies (two reactants and asked for)
  bool diffusion = false;
  std::string solvent;
  double viscosity = NaN;  // Pa s, held over the range; NaN without diffusion
  std::vector<ScanRow> rows;
  RateFits fits;
};

}  // namespace korvan
