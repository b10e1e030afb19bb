#include "core/scan/temperature_scan.h"

#include <exception>

#include "core/engine/roles.h"
#include "core/job/estructura.h"

namespace korvan {
namespace {

CheckFailure missing_thermochemistry(std::string_view role, const std::string& reason) {
  return {"Missing thermochemistry", std::string(role) + ": " + reason};
}

// "{title}: {text}" on one line: what a row without a rate says.
std::string row_reason(const CheckFailure& box) {
  std::string text = box.title + ": " + box.text;
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

// The sums of every species at T; the reason of the first that has none.
std::optional<PathwayEnergies> energies_at(const PreparedScan& prepared, double temperatureK, std::string& reason) {
  std::array<double, ROLE_COUNT> G{}, H{}, Z{};  // an absent species counts 0, as in a run
  for (std::size_t i = 0; i < prepared.models.size(); ++i) {
    if (!prepared.models[i]) continue;
    const ThermoOutcome outcome = prepared.models[i]->evaluate(temperatureK, StandardState{});
    if (!outcome.result) {
      reason = row_reason(missing_thermochemistry(ROLES[i].name, outcome.reason));
      return std::nullopt;
    }
    const ThermoEnergies& energies = outcome.result->quasi_harmonic;  // the harmonic ones without a treatment
    G[i] = energies.free_energy;
    H[i] = energies.enthalpy;
    Z[i] = energies.e_plus_zpe;
  }
  auto sums = [](const std::array<double, ROLE_COUNT>& v) { return SpeciesSums{v[0], v[1], v[2], v[3], v[4]}; };
  return PathwayEnergies{sums(H), sums(Z), sums(G), {}, {}};
}

// The ensembles of the conformers' own thermochemistry at T, each shifted to
// its single point's electronic energy.
std::optional<PathwayEnergies> ensemble_energies_at(const PreparedScan& prepared, double temperatureK,
                                                    std::string& reason) {
  std::array<std::optional<std::vector<ConformerEnergies>>, ROLE_COUNT> roles;
  for (std::size_t i = 0; i < ROLE_COUNT; ++i) {
    if (prepared.conformers[i].empty()) continue;
    roles[i].emplace();
    for (const ScanConformer& conformer : prepared.conformers[i]) {
      const ThermoOutcome outcome = conformer.model.evaluate(temperatureK, StandardState{});
      if (!outcome.result) {
        reason = row_reason(missing_thermochemistry(ROLES[i].name, outcome.reason));
        return std::nullopt;
      }
      const ThermoEnergies& energies = outcome.result->quasi_harmonic;
      const std::vector<double>& imaginary = conformer.model.imaginary_frequencies_cm1();
      roles[i]->push_back({energies.free_energy + conformer.single_point_shift,
                           energies.enthalpy + conformer.single_point_shift,
                           energies.e_plus_zpe + conformer.single_point_shift, imaginary.empty() ? NaN : imaginary[0]});
    }
  }
  return ensemble_pathway_energies(roles, temperatureK, prepared.request.conformer_choice);
}

ScanRow row_at(Ejecucion& record, const PreparedScan& prepared, CK::Tunnelling tunnelling, double temperatureK) {
  ScanRow row;
  row.temperature = temperatureK;
  const std::optional<PathwayEnergies> energies = has_conformers_or_single_points(prepared.request.sources)
                                                      ? ensemble_energies_at(prepared, temperatureK, row.reason)
                                                      : energies_at(prepared, temperatureK, row.reason);
  if (!energies) return row;
  try {
    record.run_at(temperatureK, *energies, tunnelling);
    if (record.warn_negative_Gact) row.reason = row_reason(negative_barrier_warning());
  } catch (const std::exception& error) {
    row.reason = row_reason(run_failure(error));
  }
  row.Gact = record.Gact;
  row.Greact = record.Greact;
  if (row.reason.empty()) {
    row.kappa = record.Kappa;
    row.rate = record.rateCte;
    row.rate_tst = record.rateTST;
    row.k_diff = record.kDiff;
  }
  return row;
}

// Every conformer's model and single-point shift; a species given as one job
// is one conformer.
std::optional<CheckFailure> prepare_conformers(const RunRequest& request, const VibrationalTreatment& treatment,
                                               std::array<std::vector<ScanConformer>, ROLE_COUNT>& conformers) {
  for (std::size_t i = 0; i < ROLE_COUNT; ++i) {
    if (!request.species[i]) continue;
    std::vector<ConformerSource> sources = request.sources[i];
    if (sources.empty()) sources.push_back({{request.species[i], {}, 0}, std::nullopt});
    for (const ConformerSource& source : sources) {
      const std::optional<ThermoInput> input = job_thermo_input(*source.frequency.job, request.electronic[i]);
      std::string reason = "no frequency calculation in this job";
      std::optional<ThermoModel> model;
      if (input)
        model = ThermoModel::prepare(with_chosen_symmetry(*input, *source.frequency.job, request.symmetry, ROLES[i]),
                                     treatment, reason);
      if (!model) return missing_thermochemistry(ROLES[i].name, source.frequency.file + ": " + reason);
      try {
        conformers[i].push_back({std::move(*model), single_point_shift(source)});
      } catch (const std::exception& error) {
        return run_failure(error);
      }
    }
  }
  return std::nullopt;
}

}  // namespace

PreparedScan prepare_scan(const RunRequest& request, const VibrationalTreatment& treatment) {
  PreparedScan prepared;
  prepared.request = request;
  prepared.treatment = treatment;
  PreparedRun run = prepare_run(request);
  prepared.failure = std::move(run.failure);
  prepared.invalid_boxes = std::move(run.invalid_boxes);
  prepared.conformer_notes = std::move(run.conformer_notes);
  if (request.diffusion && !diffusion_applies(request)) prepared.notes.push_back(unimolecular_diffusion_note());
  if (prepared.failure) return prepared;

  for (std::size_t i = 0; i < request.species.size(); ++i) {
    if (!request.species[i]) continue;
    const std::optional<ThermoInput> input = job_thermo_input(*request.species[i], request.electronic[i]);
    std::string reason = "no frequency calculation in this job";
    if (input)
      prepared.models[i] = ThermoModel::prepare(
          with_chosen_symmetry(*input, *request.species[i], request.symmetry, ROLES[i]), treatment, reason);
    if (!prepared.models[i]) {
      prepared.failure = missing_thermochemistry(ROLES[i].name, reason);
      return prepared;
    }
  }
  if (has_conformers_or_single_points(request.sources))
    if ((prepared.failure = prepare_conformers(request, treatment, prepared.conformers))) return prepared;
  prepared.record = std::move(run.record);
  // Eckart and Wigner see the transition state's imaginary mode scaled like
  // every other.
  prepared.record->frequency_negative *= treatment.frequency_scale;
  return prepared;
}

ScanResult run_scan(const PreparedScan& prepared, CK::Tunnelling tunnelling, const std::vector<double>& temperatures) {
  ScanResult result;
  const RunRequest& request = prepared.request;
  result.title = request.title;
  result.tunnelling = tunnelling;
  result.treatment = prepared.treatment;
  result.two_reactants = request.species[0] && request.species[1];
  result.cage_effects = request.cage_efects && result.two_reactants;
  result.diffusion = diffusion_applies(request);
  if (!prepared.record) return result;

  Ejecucion record = *prepared.record;
  if (result.diffusion) {
    result.solvent = request.diffusion_boxes.solvent;
    result.viscosity = record.visc();
  }
  result.rows.reserve(temperatures.size());
  std::vector<RatePoint> points;
  points.reserve(temperatures.size());
  for (double temperatureK : temperatures) {
    result.rows.push_back(row_at(record, prepared, tunnelling, temperatureK));
    points.push_back({temperatureK, result.rows.back().rate});
  }
  result.fits = fit_rates(points);
  return result;
}

}  // namespace korvan
