#pragma once
// One single-electron-transfer step, R1 + R2 -> P1 + P2, by Marcus theory:
// ΔG° from the adiabatic species at the 1 M standard state (a run's ΔG), λ
// given or from the vertical products at the reactants' geometries, ΔG‡,
// k_SET and, when asked, its diffusion limit (the run's Collins-Kimball
// combination).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/check_failure.h"
#include "core/engine/conformers.h"
#include "core/engine/roles.h"
#include "core/engine/species_checks.h"
#include "core/job/value.h"
#include "core/kinetics/reaction_equilibrium.h"
#include "core/thermo/thermochemistry.h"
#include "core/thermo/treatment_choice.h"

namespace korvan {

// The four adiabatic species of the step, in this order.
enum class TransferSpecies : std::size_t { React1, React2, Product1, Product2 };
inline constexpr std::size_t TRANSFER_SPECIES_COUNT = 4;
// "React-1", "React-2", "Product-1", "Product-2": their names in messages.
std::string_view transfer_species_name(std::size_t index);
// The pathway role each species takes.
inline constexpr std::array<RoleIndex, TRANSFER_SPECIES_COUNT> TRANSFER_SPECIES_ROLES = {
    RoleIndex::React1, RoleIndex::React2, RoleIndex::Product1, RoleIndex::Product2};

// The vertical single points, product 1 at reactant 1's geometry and product
// 2 at reactant 2's: their names in messages, `korvan-cli transfer`'s options
// and the batch table's columns. Read without a role test (they have no
// frequencies).
inline constexpr std::array<Role, 2> TRANSFER_VERTICAL_ROLES = {{
    {RoleIndex::Product1, "Vertical 1", "Vertical 1", "--vertical1", "--vertical1-job",
     "Product 1 at reactant 1's geometry (single point)", "vertical1", "vertical1_job"},
    {RoleIndex::Product2, "Vertical 2", "Vertical 2", "--vertical2", "--vertical2-job",
     "Product 2 at reactant 2's geometry (single point)", "vertical2", "vertical2_job"},
}};

struct ElectronTransferRequest {
  std::string title = "Title";
  std::array<JobSource, TRANSFER_SPECIES_COUNT> species;  // every job set
  // Product 1 at reactant 1's geometry and product 2 at reactant 2's
  // (single points); both or neither. Neither: lambda_kcal holds λ.
  std::optional<JobSource> vertical_1;
  std::optional<JobSource> vertical_2;
  std::optional<double> lambda_kcal;
  // None: the temperature of Product-1's job, with the G the files print;
  // else each species' thermochemistry evaluated at this temperature.
  std::optional<double> temperatureK;
  // How the species' vibrations are treated when they are evaluated at
  // temperatureK: each file's own, with the parts a scan's --scale, --qs,
  // --qh, --cutoff give over it.
  TreatmentChoice treatment;
  bool diffusion = false;
  DiffusionBoxes diffusion_boxes;
};

struct ElectronTransferResult {
  std::string title;
  double temperatureK = NaN;
  double delta_g = NaN;  // ΔG°_SET, kcal/mol, 1 M
  double delta_e = NaN;  // ΔE_SET of the vertical products, kcal/mol; NaN for a given λ
  double lambda = NaN;   // kcal/mol
  bool lambda_given = false;
  double delta_g_act = NaN;  // kcal/mol
  double rate_tst = NaN;     // k_SET before the diffusion limit, M^-1 s^-1
  double k_diff = NaN;       // NaN without diffusion
  double rate = NaN;         // after the diffusion limit when it applies
  bool inverted_region = false;
};

struct ElectronTransferOutcome {
  std::optional<ElectronTransferResult> result;  // none exactly when failure is set
  // "Missing/invalid diffusion data" or "Run error".
  std::optional<CheckFailure> failure;
  std::vector<DiffusionBox> invalid_boxes;
  // "Inverted region" when −ΔG° > λ.
  std::vector<CheckFailure> notes;
};

// The largest RMS distance, after alignment, between a vertical single point
// and its reactant's geometry: the tolerance of single points on a frequency
// job's geometry.
inline constexpr double VERTICAL_GEOMETRY_RMS_ANGSTROM = 0.01;

// Why the vertical single point cannot stand for `product` at `reactant`'s
// geometry: another formula or charge than the product's, another geometry
// than the reactant's, no geometry or no energy. None when it can.
std::optional<std::string> vertical_mismatch(const JobSource& vertical, const JobSource& product,
                                             const JobSource& reactant);

// The checks that hold at every temperature: the diffusion boxes (whose
// failure names them in `invalid_boxes`) and the vertical single points.
std::optional<CheckFailure> check_electron_transfer(const ElectronTransferRequest& request,
                                                    std::vector<DiffusionBox>& invalid_boxes);

// Per species, the treatment its vibrations get when evaluated at a
// temperature; none for a job without vibrations.
std::array<std::optional<VibrationalTreatment>, TRANSFER_SPECIES_COUNT> transfer_treatments(
    const ElectronTransferRequest& request);

ElectronTransferOutcome compute_electron_transfer(const ElectronTransferRequest& request);

// K and the back transfer's k/K of a computed step, two species to two, at
// its temperature.
ReactionEquilibrium transfer_equilibrium(const ElectronTransferResult& step);

}  // namespace korvan
