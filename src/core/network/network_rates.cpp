#include "core/network/network_rates.h"

#include <charconv>
#include <cmath>

#include "core/engine/conformers.h"
#include "core/engine/ejecucion.h"
#include "core/engine/pathway_balance.h"
#include "core/engine/pathway_run.h"
#include "core/engine/roles.h"
#include "core/engine/symmetry_choice.h"
#include "core/kinetics/rate_units.h"
#include "core/scan/temperature_scan.h"
#include "core/thermo/treatment_names.h"

namespace korvan {
namespace {

std::string option_or(const NetworkStep& step, const std::string& key, const std::string& fallback) {
  const auto it = step.options.find(key);
  return it == step.options.end() ? fallback : it->second;
}

const std::array<RoleIndex, 2> REACTANT_ROLES = {RoleIndex::React1, RoleIndex::React2};
const std::array<RoleIndex, 2> PRODUCT_ROLES = {RoleIndex::Product1, RoleIndex::Product2};

// A step whose products hold other atoms than its reactants (or another
// charge) conserves no mass: the network is malformed, whatever its k.
void check_step_balance(const NetworkDefinition& network, const NetworkStep& step, const LoadedMap& species) {
  if (const std::optional<BalanceDifference> difference = products_balance_difference(species))
    throw NetworkError(
        network.file_name, step.line,
        "unbalanced step: the products hold " + difference->products + ", the reactants " + difference->reactants);
}

// The atoms of a step of given constants, checked when each of its species
// has a file.
void check_given_step_balance(const NetworkDefinition& network, const NetworkStep& step,
                              const NetworkSpeciesLoader& loader) {
  LoadedMap species;
  auto put = [&](RoleIndex role, std::size_t index) {
    const std::vector<NetworkFile>& files = network.species[index].calculations.files;
    if (files.empty()) return false;
    NetworkSpeciesLoad load = loader(nullptr, files.front());
    if (load.failure) throw StepRateError(network.file_name, step.line, *load.failure);
    species[role_at(role).slot()] = load.structure;
    return true;
  };
  for (std::size_t i = 0; i < step.reactants.size(); ++i)
    if (!put(REACTANT_ROLES[i], step.reactants[i])) return;
  for (std::size_t i = 0; i < step.products.size(); ++i)
    if (!put(PRODUCT_ROLES[i], step.products[i])) return;
  check_step_balance(network, step, species);
}

class StepRateCalculation {
 public:
  StepRateCalculation(const NetworkDefinition& network, const NetworkStep& step, const NetworkSpeciesLoader& loader,
                      std::vector<std::string>& notes)
      : network_(network), step_(step), loader_(loader), notes_(notes) {}

  StepRate at(double temperatureK) {
    RunRequest request = run_request();
    // Korvan's thermochemistry is taken at the network's temperature, as
    // `run --thermo korvan --temperature` takes it.
    if (request.thermo == ThermoSource::korvan) request.temperature_K = temperatureK;
    const std::string tunnelling_name = option_or(step_, "tunnelling", "eckart");
    const CK::Tunnelling tunnelling = *CK::tunnelling_from_name(tunnelling_name);
    const RunOutcome outcome = perform_run(request);
    if (outcome.failure) fail(*outcome.failure);
    if (outcome.note) note(outcome.note->title + ": " + outcome.note->text);
    StepRate rate;
    rate.from_files = true;
    rate.tunnelling = tunnelling_name;
    const Ejecucion& record = *outcome.record;
    if (tunnelling == CK::Tunnelling::eckart && record.temp == temperatureK) {
      // `korvan-cli run`'s own numbers.
      if (outcome.warning) fail(*outcome.warning);
      rate.k_forward = record.rateCte;
      rate.gibbs_activation = record.Gact;
      rate.gibbs_reaction = record.Greact;
      rate.kappa = record.Kappa;
    } else {
      // `korvan-cli scan`'s row at the network's temperature.
      const PreparedScan prepared = prepare_scan(request, request.treatment);
      if (prepared.failure) fail(*prepared.failure);
      const ScanResult result = run_scan(prepared, tunnelling, {temperatureK});
      const ScanRow& row = result.rows.front();
      if (!row.reason.empty()) fail({"No rate constant", row.reason});
      if (!row.warning.empty()) fail(negative_barrier_warning());  // as the run's warning above
      rate.k_forward = row.rate;
      rate.gibbs_activation = row.Gact;
      rate.gibbs_reaction = row.Greact;
      rate.kappa = row.kappa;
    }
    if (!(rate.k_forward > 0.0) || !std::isfinite(rate.k_forward))
      fail({"Run error", "the rate constant is not a positive number"});
    rate.forward_order = static_cast<int>(step_.reactants.size());
    rate.reverse_order = static_cast<int>(step_.products.size());
    if (step_.reversible) {
      // Detailed balance through the same transition state: K at 1 M from
      // the free energy of reaction, and k_rev = k_fwd / K.
      const double equilibrium_constant = std::exp(-rate.gibbs_reaction / (R_GAS_KCAL * temperatureK));
      rate.k_reverse = rate.k_forward / equilibrium_constant;
      if (!(rate.k_reverse > 0.0) || !std::isfinite(rate.k_reverse))
        fail({"Run error", "the reverse rate constant from the equilibrium constant is not a positive finite number"});
    }
    return rate;
  }

 private:
  [[noreturn]] void fail(const CheckFailure& box) const { throw StepRateError(network_.file_name, step_.line, box); }
  void note(const std::string& text) const {
    notes_.push_back(network_.file_name + ": line " + std::to_string(step_.line) + ": " + text);
  }

  // Korvan's own thermochemistry needs a job's frequencies (or an atom), not
  // its printed sums, and tests it as a run does.
  NetworkSpeciesLoad load(const Role* role, const NetworkFile& file) const {
    const bool own = role && own_thermochemistry();
    NetworkSpeciesLoad load = loader_(own ? nullptr : role, file);
    if (!load.failure && own) load.failure = check_loaded_for_own_thermochemistry(*role, *load.structure);
    if (load.failure) fail(*load.failure);
    return load;
  }

  bool own_thermochemistry() const { return option_or(step_, "thermo", "file") == "korvan"; }

  TreatmentChoice treatment_choice() const {
    TreatmentChoice choice;
    if (const auto it = step_.options.find("scale"); it != step_.options.end())
      choice.frequency_scale = number_of(it->second).value();  // checked by the reader
    if (const auto it = step_.options.find("qs"); it != step_.options.end())
      choice.entropy = entropy_treatment_from_name(it->second);
    if (const auto it = step_.options.find("qh"); it != step_.options.end())
      choice.enthalpy = enthalpy_treatment_from_name(it->second);
    if (const auto it = step_.options.find("cutoff"); it != step_.options.end())
      choice.cutoff_cm1 = number_of(it->second).value();
    return choice;
  }

  // A species' conformers, each tested against its role, and their single
  // points, as a run takes them; the first conformer stands for the species.
  void put_calculations(RunRequest& request, RoleIndex index, const NetworkCalculations& calculations) const {
    const Role& role = role_at(index);
    std::vector<ConformerSource>& sources = request.sources[role.slot()];
    for (std::size_t i = 0; i < calculations.files.size(); ++i) {
      const NetworkFile& file = calculations.files[i];
      const NetworkSpeciesLoad frequency = load(&role, file);
      ConformerSource source{JobSource{frequency.structure, file.path, frequency.job_number}, std::nullopt};
      if (i < calculations.single_points.size()) {
        const NetworkFile& single_point = calculations.single_points[i];
        const NetworkSpeciesLoad energy = load(nullptr, single_point);
        source.single_point = JobSource{energy.structure, single_point.path, energy.job_number};
      }
      sources.push_back(std::move(source));
    }
    request.species[role.slot()] = sources.front().frequency.job;
    request.symmetry.overrides[role.slot()] = calculations.sigma;
    request.electronic[role.slot()].levels = calculations.levels;
  }

  void put_species(RunRequest& request, RoleIndex index, std::size_t species) const {
    const NetworkCalculations& calculations = network_.species[species].calculations;
    if (!calculations.files.empty()) put_calculations(request, index, calculations);
  }

  RunRequest run_request() const {
    RunRequest request;
    request.title = step_equation(network_, step_);
    for (std::size_t i = 0; i < step_.reactants.size(); ++i)
      put_species(request, REACTANT_ROLES[i], step_.reactants[i]);
    for (std::size_t i = 0; i < step_.products.size(); ++i) put_species(request, PRODUCT_ROLES[i], step_.products[i]);
    check_step_balance(network_, step_, request.species);
    put_calculations(request, RoleIndex::TransitionState,
                     network_.transition_states[*step_.transition_state].calculations);
    request.degeneracy = option_or(step_, "degeneracy", "1");
    request.cage_efects = option_or(step_, "cage", "no") == "yes";
    request.diffusion = option_or(step_, "diffusion", "no") == "yes";
    request.diffusion_boxes = {option_or(step_, "solvent", ""), option_or(step_, "radius1", ""),
                               option_or(step_, "radius2", ""), option_or(step_, "distance", ""),
                               option_or(step_, "viscosity", "")};
    request.conformer_choice =
        option_or(step_, "conformers", "ensemble") == "lowest" ? ConformerChoice::lowest : ConformerChoice::ensemble;
    request.symmetry.source = *symmetry_source_named(option_or(step_, "symmetry", "file"));
    const bool spin_orbit = option_or(step_, "spin_orbit", "no") == "yes";
    for (const Role& role : ROLES) request.electronic[role.slot()].spin_orbit = spin_orbit;
    request.thermo = own_thermochemistry() ? ThermoSource::korvan : ThermoSource::file;
    request.treatment = treatment_choice();
    return request;
  }

  const NetworkDefinition& network_;
  const NetworkStep& step_;
  const NetworkSpeciesLoader& loader_;
  std::vector<std::string>& notes_;
};

}  // namespace

StepRateError::StepRateError(const std::string& file, std::size_t line, const CheckFailure& box)
    : std::runtime_error(file + ": line " + std::to_string(line) + ": " + box.title + ": " + box.text) {}

std::string network_rate_units(int order) { return rate_units_text(order, RateUnits::molar); }

std::vector<StepRate> network_rates(const NetworkDefinition& network, double temperatureK,
                                    const NetworkSpeciesLoader& loader, std::vector<std::string>& notes) {
  std::vector<StepRate> rates;
  rates.reserve(network.steps.size());
  for (const NetworkStep& step : network.steps) {
    if (step.transition_state) {
      rates.push_back(StepRateCalculation(network, step, loader, notes).at(temperatureK));
      continue;
    }
    if (loader) check_given_step_balance(network, step, loader);
    StepRate rate;
    rate.k_forward = step.k_forward;
    rate.k_reverse = step.reversible ? step.k_reverse : 0.0;
    rate.forward_order = static_cast<int>(step.reactants.size());
    rate.reverse_order = static_cast<int>(step.products.size());
    rates.push_back(rate);
  }
  return rates;
}

}  // namespace korvan
