#include "core/transfer/electron_transfer.h"

#include <cmath>
#include <exception>

#include "core/engine/ejecucion.h"
#include "core/engine/single_point.h"
#include "core/format/number_format.h"
#include "core/job/estructura.h"
#include "core/job/job_composition.h"
#include "core/molecule/geometry_alignment.h"
#include "core/thermo/thermochemistry.h"
#include "core/transfer/marcus.h"

namespace korvan {
namespace {

constexpr std::array<std::string_view, TRANSFER_SPECIES_COUNT> SPECIES_NAMES = {"React-1", "React-2", "Product-1",
                                                                                "Product-2"};

std::string label(const JobSource& source) { return source.file + " job " + std::to_string(source.job_number); }

CheckFailure run_error(std::string text) { return {"Run error", std::move(text)}; }

const Estructura& job_of(const ElectronTransferRequest& request, TransferSpecies species) {
  return *request.species[static_cast<std::size_t>(species)].job;
}

// Each species' G in Hartree at `temperatureK`: as its file prints it, or
// from its thermochemistry evaluated at that temperature.
std::array<double, TRANSFER_SPECIES_COUNT> free_energies(const ElectronTransferRequest& request, double temperatureK) {
  std::array<double, TRANSFER_SPECIES_COUNT> G{};
  for (std::size_t i = 0; i < TRANSFER_SPECIES_COUNT; ++i) {
    const JobSource& source = request.species[i];
    const std::string where = std::string(SPECIES_NAMES[i]) + ": " + label(source);
    if (!request.temperatureK) {
      G[i] = printed_conformer_energies({source, std::nullopt}).free_energy;
      continue;
    }
    const std::optional<ThermoInput>& input = source.job->thermoInput.input();
    std::string reason = "no frequency calculation in this job";
    std::optional<ThermoModel> model;
    if (input) model = ThermoModel::prepare(*input, chosen_treatment(*input, request.treatment), reason);
    if (!model) throw EngineError(where + ": " + reason);
    const ThermoOutcome outcome = model->evaluate(temperatureK, StandardState{});
    if (!outcome.result) throw EngineError(where + ": " + outcome.reason);
    G[i] = outcome.result->quasi_harmonic.free_energy;  // the harmonic one without a treatment
  }
  return G;
}

// ΔE_SET = [E(P1 at R1) + E(P2 at R2)] − [E(R1) + E(R2)], kcal/mol.
double vertical_energy_change(const ElectronTransferRequest& request) {
  const auto electronic = [](const JobSource& source) {
    const std::optional<double> energy = frequency_job_energy(*source.job);
    if (!energy) throw EngineError(label(source) + ": no electronic energy");
    return *energy;
  };
  const double reactants = electronic(request.species[0]) + electronic(request.species[1]);
  const double verticals =
      single_point_energy(*request.vertical_1->job)->hartree + single_point_energy(*request.vertical_2->job)->hartree;
  return HARTREE_TO_KCAL * (verticals - reactants);
}

std::optional<CheckFailure> check_verticals(const ElectronTransferRequest& request) {
  const std::array<std::pair<const JobSource*, std::size_t>, 2> pairs = {
      {{&*request.vertical_1, 0}, {&*request.vertical_2, 1}}};
  for (const auto& [vertical, reactant] : pairs)
    if (const auto mismatch = vertical_mismatch(*vertical, request.species[reactant + 2], request.species[reactant]))
      return run_error("Vertical " + std::to_string(reactant + 1) + ": " + *mismatch);
  return std::nullopt;
}

void limit_by_diffusion(const DiffusionReading& diffusion, const std::string& solvent, ElectronTransferResult& result) {
  result.k_diff = encounter_rate_limit(diffusion.radius_1, diffusion.radius_2, diffusion.distance,
                                       solvent_viscosity(solvent, diffusion.visc_custom), result.temperatureK);
  result.rate = diffusion_limited_rate(result.k_diff, result.rate_tst);
}

CheckFailure inverted_region_note(const ElectronTransferResult& result) {
  return {"Inverted region", "−ΔG° = " + format_fixed(-result.delta_g, 2) +
                                 " kcal/mol exceeds λ = " + format_fixed(result.lambda, 2) +
                                 " kcal/mol: the transfer lies in the Marcus inverted region, where a more "
                                 "exergonic transfer is slower"};
}

}  // namespace

std::string_view transfer_species_name(std::size_t index) { return SPECIES_NAMES[index]; }

std::optional<std::string> vertical_mismatch(const JobSource& vertical, const JobSource& product,
                                             const JobSource& reactant) {
  const std::optional<int> charge = job_charge(*vertical.job), product_charge = job_charge(*product.job);
  if (!charge || !product_charge)
    return label(!charge ? vertical : product) + " prints no charge to compare the vertical with its product";
  if (*charge != *product_charge)
    return "the vertical " + label(vertical) + " has charge " + std::to_string(*charge) + " and its product " +
           label(product) + " charge " + std::to_string(*product_charge);
  const std::optional<std::string> formula = job_formula(*vertical.job), product_formula = job_formula(*product.job);
  if (!formula || !product_formula)
    return label(!formula ? vertical : product) + " prints no geometry to compare the vertical with its product";
  if (*formula != *product_formula)
    return "the vertical " + label(vertical) + " is " + *formula + " and its product " + label(product) + " " +
           *product_formula;
  if (!reactant.job->geometry) return label(reactant) + " prints no geometry to compare the vertical with";
  const std::optional<double> rms = aligned_rms_angstrom(*reactant.job->geometry, *vertical.job->geometry);
  if (!rms)
    return "the vertical " + label(vertical) + " does not list the atoms of " + label(reactant) + " in the same order";
  if (*rms > VERTICAL_GEOMETRY_RMS_ANGSTROM)
    return "the vertical " + label(vertical) + " is on another geometry than " + label(reactant) + " (RMS " +
           format_fixed(*rms, 3) + " Å after alignment; the tolerance is 0.01 Å)";
  if (!single_point_energy(*vertical.job)) return "the vertical " + label(vertical) + " prints no electronic energy";
  return std::nullopt;
}

std::optional<CheckFailure> check_electron_transfer(const ElectronTransferRequest& request,
                                                    std::vector<DiffusionBox>& invalid_boxes) {
  if (request.diffusion) {
    DiffusionReading diffusion = read_diffusion_inputs(request.diffusion_boxes);
    if (diffusion.failure) {
      invalid_boxes = std::move(diffusion.invalid);
      return diffusion.failure;
    }
  }
  if (request.vertical_1 && request.vertical_2) return check_verticals(request);
  return std::nullopt;
}

std::array<std::optional<VibrationalTreatment>, TRANSFER_SPECIES_COUNT> transfer_treatments(
    const ElectronTransferRequest& request) {
  std::array<std::optional<VibrationalTreatment>, TRANSFER_SPECIES_COUNT> treatments;
  for (std::size_t i = 0; i < TRANSFER_SPECIES_COUNT; ++i) {
    const std::optional<ThermoInput>& input = request.species[i].job->thermoInput.input();
    if (input && !input->frequencies_cm1.empty()) treatments[i] = chosen_treatment(*input, request.treatment);
  }
  return treatments;
}

ElectronTransferOutcome compute_electron_transfer(const ElectronTransferRequest& request) {
  ElectronTransferOutcome outcome;
  if ((outcome.failure = check_electron_transfer(request, outcome.invalid_boxes))) return outcome;
  DiffusionReading diffusion;
  if (request.diffusion) diffusion = read_diffusion_inputs(request.diffusion_boxes);
  const bool with_verticals = request.vertical_1 && request.vertical_2;

  ElectronTransferResult result;
  result.title = request.title;
  try {
    result.temperatureK =
        request.temperatureK.value_or(as_double(job_of(request, TransferSpecies::Product1).temp.getValue()));
    if (!(result.temperatureK > 0.0))
      throw EngineError(label(request.species[2]) + ": no temperature; give one with the step");
    const std::array<double, TRANSFER_SPECIES_COUNT> G = free_energies(request, result.temperatureK);
    result.delta_g = standard_reaction_free_energy({G[0], G[1], 0.0, G[2], G[3]}, result.temperatureK);
    if (with_verticals) {
      result.delta_e = vertical_energy_change(request);
      result.lambda = four_point_reorganisation_energy(result.delta_e, result.delta_g);
    } else {
      result.lambda = request.lambda_kcal.value_or(NaN);
      result.lambda_given = true;
    }
    if (!(result.lambda > 0.0) || !std::isfinite(result.lambda))
      throw EngineError("the reorganisation energy λ = " + format_fixed(result.lambda, 2) +
                        " kcal/mol is not positive: Marcus theory needs λ > 0");
    result.delta_g_act = marcus_activation_free_energy(result.delta_g, result.lambda);
    result.rate_tst = result.rate = marcus_rate_constant(result.delta_g_act, result.temperatureK);
    if (request.diffusion) limit_by_diffusion(diffusion, request.diffusion_boxes.solvent, result);
  } catch (const std::exception& error) {
    outcome.failure = run_error(error.what());
    return outcome;
  }
  result.inverted_region = in_inverted_region(result.delta_g, result.lambda);
  if (result.inverted_region) outcome.notes.push_back(inverted_region_note(result));
  outcome.result = std::move(result);
  return outcome;
}

ReactionEquilibrium transfer_equilibrium(const ElectronTransferResult& step) {
  return reaction_equilibrium(step.delta_g, step.temperatureK, step.rate, 2, 2);
}

}  // namespace korvan
