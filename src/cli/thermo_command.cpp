#include "cli/thermo_command.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/number_options.h"
#include "cli/usage_error.h"
#include "core/engine/species_checks.h"
#include "core/reading/read_output.h"
#include "core/report/terminal_text.h"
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

Json row_json(const ThermoTableRow& row, const ThermoConditions& conditions, const std::optional<ThermoInput>& input) {
  const StandardState& state = conditions.standard_state;
  const ThermoResult* result = row.outcome.result ? &*row.outcome.result : nullptr;
  std::optional<double> temperature = conditions.temperature_K;
  if (!temperature && input) temperature = input->temperature_K;
  auto value = [&](double ThermoResult::*field) { return result ? Json(result->*field) : Json(nullptr); };
  auto energy = [&](const ThermoEnergies ThermoResult::*set, double ThermoEnergies::*field) {
    return result ? Json(result->*set.*field) : Json(nullptr);
  };
  auto entropy = [&](const ThermoEnergies ThermoResult::*set) {
    return result ? Json((result->*set).entropy_term.total) : Json(nullptr);
  };
  Json object{{"job", row.job},
              {"temperature", temperature ? Json(*temperature) : Json(nullptr)},
              {"pressure", state.concentration_molar ? Json(nullptr) : Json(state.pressure_atm)},
              {"concentration", state.concentration_molar ? Json(*state.concentration_molar) : Json(nullptr)},
              {"scale", conditions.treatment.frequency_scale},
              {"electronic_energy", value(&ThermoResult::electronic_energy)},
              {"zpe", energy(&ThermoResult::harmonic, &ThermoEnergies::zpe)},
              {"enthalpy", energy(&ThermoResult::harmonic, &ThermoEnergies::enthalpy)},
              {"qh_enthalpy", energy(&ThermoResult::quasi_harmonic, &ThermoEnergies::enthalpy)},
              {"entropy_term", entropy(&ThermoResult::harmonic)},
              {"qh_entropy_term", entropy(&ThermoResult::quasi_harmonic)},
              {"free_energy", energy(&ThermoResult::harmonic, &ThermoEnergies::free_energy)},
              {"qh_free_energy", energy(&ThermoResult::quasi_harmonic, &ThermoEnergies::free_energy)},
              {"imaginary_frequencies", row.imaginary_frequencies_cm1}};
  if (!result) object["reason"] = row.outcome.reason;
  return object;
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
  CLI::Option* concentration =
      thermo->add_option("--concentration", options.concentration, "Standard state by concentration, mol/L")
          ->transform(decimal_number_check())
          ->type_name("M");
  pressure->excludes(concentration);
  add_treatment_options(*thermo, options.treatment);
  thermo->add_flag("--json", options.json, "Print the results as JSON");
}

int execute_thermo(const ThermoOptions& options, std::ostream& out, std::ostream& err) {
  ThermoConditions conditions;
  if (std::optional<std::string> reason = read_conditions(options, conditions)) {
    return usage_error(err, *reason);
  }
  OutputReading reading;
  try {
    reading = read_output(options.file);
  } catch (const ReadError& error) {
    // As inspect reports it: the path as given, then where and why.
    err << "korvan-cli: " << terminal_text(options.file) << ": " << terminal_text(error.where_and_why()) << '\n';
    return 1;
  }
  const auto count = static_cast<long long>(reading.structures.size());
  long long first = 1, last = count;
  if (options.job) {
    const std::optional<std::size_t> index = job_index(*options.job, reading.structures.size());
    if (!index) {
      err << "korvan-cli: " << terminal_text(options.file) << ": no job " << options.job->digits << '\n';
      return 1;
    }
    first = last = static_cast<long long>(*index) + 1;
  }

  std::vector<ThermoTableRow> rows;
  Json objects = Json::array();
  bool any_frequencies = false, any_result = false;
  for (long long job = first; job <= last; ++job) {
    const Estructura& estructura = *reading.structures[static_cast<std::size_t>(job - 1)];
    const std::optional<ThermoInput>& input = estructura.thermoInput.input();
    if (input)
      if (const auto note = termination_note(options.file, static_cast<std::size_t>(job), estructura))
        err << "korvan-cli: " << terminal_text(*note) << '\n';
    ThermoTableRow row = job_row(job, input, conditions);
    any_frequencies = any_frequencies || input.has_value();
    any_result = any_result || row.outcome.result.has_value();
    if (options.json) objects.push_back(row_json(row, conditions, input));
    if (input) rows.push_back(std::move(row));
  }
  if (!any_frequencies) {
    err << "korvan-cli: " << terminal_text(options.file) << ": "
        << (options.job ? "job " + options.job->digits + " has no frequencies" : "no job with frequencies") << '\n';
    return 1;
  }
  if (options.json)
    out << objects.dump(2) << '\n';
  else
    out << terminal_text(thermo_table_text(options.file, conditions.temperature_K, conditions.standard_state,
                                           conditions.treatment, rows));
  return any_result ? 0 : 1;
}

}  // namespace korvan
