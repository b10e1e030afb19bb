#include "cli/thermo_command.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/choice_check.h"
#include "cli/document_stream.h"
#include "cli/failure_report.h"
#include "cli/number_options.h"
#include "cli/usage_error.h"
#include "core/engine/conformer_checks.h"
#include "core/engine/single_point.h"
#include "core/engine/species_checks.h"
#include "core/engine/symmetry_choice.h"
#include "core/job/job_thermo_input.h"
#include "core/reading/read_output.h"
#include "core/report/conformer_texts.h"
#include "core/report/terminal_text.h"
#include "core/report/thermo_json.h"
#include "core/report/thermo_table.h"

namespace korvan {
namespace {

using Json = nlohmann::ordered_json;

// Checks the option values; the reason for the first bad one.
std::optional<std::string> read_conditions(const ThermoOptions& options, ThermoConditions& conditions) {
  const std::pair<const char*, const std::optional<double>*> numbers[] = {{"--temperature", &options.temperature},
                                                                          {"--pressure", &options.pressure},
                                                                          {"--concentration", &options.concentration}};
  for (const auto& [name, value] : numbers)
    if (*value)
      if (auto error = positive_number_error(name, **value)) return error;
  if (auto error = treatment_options_error(options.treatment)) return error;
  if (options.pressure && options.concentration) return std::string("--pressure excludes --concentration");
  conditions.temperature_K = options.temperature;
  conditions.standard_state.pressure_atm = options.pressure.value_or(1.0);
  conditions.standard_state.concentration_molar = options.concentration;
  conditions.treatment = vibrational_treatment(options.treatment);
  return std::nullopt;
}

ThermoTableRow job_row(long long job, const std::optional<ThermoInput>& input, const ThermoConditions& conditions) {
  ThermoTableRow row{job, {}, {}};
  if (!input) {
    row.outcome.reason = "no frequency calculation";
    return row;
  }
  row.default_temperature = !conditions.temperature_K && input->conditions_are_defaults;
  const std::optional<double> temperature = conditions.temperature_K ? conditions.temperature_K : input->temperature_K;
  if (!temperature) {
    row.outcome = compute_thermochemistry(*input, conditions);  // names all that is missing
    return row;
  }
  std::optional<ThermoModel> model = ThermoModel::prepare(*input, conditions.treatment, row.outcome.reason);
  if (!model) return row;
  row.outcome = model->evaluate(*temperature, conditions.standard_state);
  row.imaginary_frequencies_cm1 = model->imaginary_frequencies_cm1();
  return row;
}

// The jobs of the file, in order, each kept only when it has frequencies:
// the rest are none, so that a long optimisation holds only its last job.
using FrequencyJobs = std::vector<std::shared_ptr<Estructura>>;

// The single point of --spc, once checked against the job it stands for.
struct ThermoSinglePoint {
  long long frequency_job = 0;  // 1-based
  JobSource source;
  double shift = 0.0;  // E_spc - E_freq
  double energy = 0.0;
};

// The energies with the single point's electronic energy in place of the
// frequency job's.
void shift_energies(ThermoResult& result, double shift) {
  result.electronic_energy += shift;
  for (ThermoEnergies* energies : {&result.harmonic, &result.quasi_harmonic}) {
    energies->e_plus_zpe += shift;
    energies->enthalpy += shift;
    energies->free_energy += shift;
  }
}

// The single point of --spc for the one job it can stand for; none, with the
// message printed and `code` set, when it cannot.
std::optional<ThermoSinglePoint> read_single_point(const ThermoOptions& options, const FrequencyJobs& jobs,
                                                   long long first, long long last, std::ostream& err, int& code) {
  std::vector<long long> frequency_jobs;
  for (long long job = first; job <= last; ++job)
    if (jobs[static_cast<std::size_t>(job - 1)]) frequency_jobs.push_back(job);
  if (frequency_jobs.size() > 1) {
    code = usage_error(err, "--spc: " + options.file + " holds " + std::to_string(frequency_jobs.size()) +
                                " jobs with frequencies; choose one with --job");
    return std::nullopt;
  }
  if (frequency_jobs.empty()) {
    err << "korvan-cli: " << terminal_text(options.file) << ": "
        << (options.job ? "job " + options.job->digits + " has no frequencies" : "no job with frequencies") << '\n';
    code = 1;
    return std::nullopt;
  }
  const long long job = frequency_jobs.front();
  // Only the single point's job is kept: the job asked for, or the last.
  std::optional<std::size_t> wanted;
  if (options.single_point_job) wanted = job_index(*options.single_point_job, std::numeric_limits<std::size_t>::max());
  OneJob single_point_job;
  try {
    single_point_job = read_output_job(options.single_point, wanted);
  } catch (const ReadError& error) {
    err << "korvan-cli: " << terminal_text(options.single_point) << ": " << terminal_text(error.where_and_why())
        << '\n';
    code = 1;
    return std::nullopt;
  }
  const std::size_t count = single_point_job.job_count;
  std::optional<std::size_t> index = count ? std::optional<std::size_t>(count - 1) : std::nullopt;
  if (options.single_point_job) index = job_index(*options.single_point_job, count);
  if (!index) {
    err << "korvan-cli: " << terminal_text(options.single_point) << ": "
        << (options.single_point_job ? "no job " + options.single_point_job->digits : std::string("no job")) << '\n';
    code = 1;
    return std::nullopt;
  }
  ThermoSinglePoint single_point;
  single_point.frequency_job = job;
  single_point.source = {single_point_job.job, options.single_point, static_cast<long long>(*index) + 1};
  const ConformerSource conformer{{jobs[static_cast<std::size_t>(job - 1)], options.file, job}, single_point.source};
  if (const std::optional<std::string> mismatch = single_point_mismatch(conformer)) {
    code = usage_error(err, "--spc: " + *mismatch);
    return std::nullopt;
  }
  try {
    single_point.shift = single_point_shift(conformer);
  } catch (const std::exception& error) {
    err << "korvan-cli: " << terminal_text(error.what()) << '\n';
    code = 1;
    return std::nullopt;
  }
  single_point.energy = single_point_energy(*single_point.source.job)->hartree;
  return single_point;
}

}  // namespace

void add_thermo_options(CLI::App& command, ThermoOptions& options) {
  CLI::App* thermo = &command;
  thermo->add_option("FILE", options.file, "Gaussian or ORCA output file")->required();
  thermo
      ->add_option_function<std::string>(
          "--job", [&options](const std::string& text) { options.job = read_job_number(text); },
          "Only this job (1-based; default every job)")
      ->check(job_number_check())
      ->type_name("N");
  thermo->add_option("--temperature", options.temperature, "Temperature, K (default: each job's own)")
      ->transform(decimal_number_check())
      ->type_name("T");
  CLI::Option* pressure = thermo->add_option("--pressure", options.pressure, "Pressure, atm (default 1)")
                              ->transform(decimal_number_check())
                              ->type_name("ATM");
  CLI::Option* concentration = thermo
                                   ->add_option("--concentration", options.concentration,
                                                "Standard state by concentration, mol/L (default: by pressure)")
                                   ->transform(decimal_number_check())
                                   ->type_name("M");
  pressure->excludes(concentration);
  add_treatment_options(*thermo, options.treatment);
  CLI::Option* single_point =
      thermo->add_option("--spc", options.single_point, "Single point whose electronic energy replaces the job's")
          ->type_name("FILE");
  thermo
      ->add_option_function<std::string>(
          "--spc-job", [&options](const std::string& text) { options.single_point_job = read_job_number(text); },
          "Job of the single-point file (1-based; default the last)")
      ->check(job_number_check())
      ->type_name("N")
      ->needs(single_point);
  with_choices(thermo->add_option(
                   "--symmetry", options.symmetry,
                   "Rotational symmetry number from each job's file or its geometry's point group (default file)"),
               SYMMETRY_SOURCE_NAMES);
  thermo
      ->add_option_function<std::string>(
          "--sigma", [&options](const std::string& text) { options.sigma = read_symmetry_number(text); },
          "Rotational symmetry number of every job, over the file's and the geometry's")
      ->type_name("N")
      ->check(CLI::Validator(
          [](const std::string& text) {
            return read_symmetry_number(text) ? std::string() : "must be a whole number from 1 to 1000";
          },
          ""));
  thermo->add_flag("--spin-orbit", options.spin_orbit,
                   "Atoms of the built-in table get their ground term's spin-orbit levels");
  thermo
      ->add_option_function<std::string>(
          "--levels", [&options](const std::string& text) { options.levels = read_levels(text); },
          "Electronic levels g:E,g:E,... (E in cm-1) of every job, over the multiplicity")
      ->type_name("g:E,...")
      ->check(CLI::Validator(
          [](const std::string& text) {
            return read_levels(text) ? std::string() : "must be degeneracy:energy pairs such as 2:0,2:139.2";
          },
          ""));
  thermo->add_flag("--json", options.json, "Print the results as JSON");
}

int execute_thermo(const ThermoOptions& options, std::ostream& out, std::ostream& err) {
  ThermoConditions conditions;
  if (std::optional<std::string> reason = read_conditions(options, conditions)) {
    return usage_error(err, *reason);
  }
  FrequencyJobs jobs;
  try {
    read_output_jobs(options.file, [&jobs](std::shared_ptr<Estructura> job) {
      // A job of one atom needs no frequency calculation.
      if (!job_thermo_input(*job)) job.reset();
      jobs.push_back(std::move(job));
    });
  } catch (const ReadError& error) {
    // As inspect reports it: the path as given, then where and why.
    report_failure(err, options.file, error.where_and_why());
    return 1;
  }
  const auto count = static_cast<long long>(jobs.size());
  long long first = 1, last = count;
  if (options.job) {
    const std::optional<std::size_t> index = job_index(*options.job, jobs.size());
    if (!index) {
      report_failure(err, options.file, "no job " + options.job->digits);
      return 1;
    }
    first = last = static_cast<long long>(*index) + 1;
  }

  std::optional<ThermoSinglePoint> single_point;
  if (!options.single_point.empty()) {
    int code = 0;
    single_point = read_single_point(options, jobs, first, last, err, code);
    if (!single_point) return code;
    first = last = single_point->frequency_job;
  }

  std::vector<ThermoTableRow> rows;
  Json objects = Json::array();
  bool any_frequencies = false, any_result = false;
  std::optional<VibrationalTreatment> shown_treatment;  // the first job's with frequencies
  for (long long job = first; job <= last; ++job) {
    const Estructura* estructura = jobs[static_cast<std::size_t>(job - 1)].get();
    std::optional<ThermoInput> input;
    if (estructura) input = job_thermo_input(*estructura, {options.spin_orbit, options.levels});
    if (input)
      input = with_symmetry_number(
          *input, *estructura, symmetry_source_named(options.symmetry).value_or(SymmetrySource::file), options.sigma);
    if (input)
      for (const CheckFailure& note : job_notes(options.file, static_cast<std::size_t>(job), *estructura))
        err << "korvan-cli: " << terminal_text(note.text) << '\n';
    // Each job its file's own treatment, with the parts given over it.
    ThermoConditions job_conditions = conditions;
    if (input) job_conditions.treatment = chosen_treatment(*input, treatment_choice(options.treatment));
    if (input && !shown_treatment) shown_treatment = job_conditions.treatment;
    ThermoTableRow row = job_row(job, input, job_conditions);
    if (single_point && row.outcome.result) shift_energies(*row.outcome.result, single_point->shift);
    any_frequencies = any_frequencies || input.has_value();
    any_result = any_result || row.outcome.result.has_value();
    if (options.json)
      objects.push_back(thermo_row_json(row, conditions.temperature_K, conditions.standard_state,
                                        job_conditions.treatment, input,
                                        single_point ? std::optional(single_point->energy) : std::nullopt));
    if (input) rows.push_back(std::move(row));
  }
  if (!any_frequencies) {
    report_failure(err, options.file,
                   options.job ? "job " + options.job->digits + " has no frequencies" : "no job with frequencies");
    return 1;
  }
  if (options.json) {
    if (!hand_over_document(out, objects)) out << objects.dump(2) << '\n';
  } else {
    out << terminal_text(thermo_table_text(
        options.file, conditions.temperature_K, conditions.standard_state,
        shown_treatment.value_or(conditions.treatment), rows,
        single_point ? std::optional<std::string>(single_point_text(single_point->source)) : std::nullopt));
  }
  return any_result ? 0 : 1;
}

}  // namespace korvan
