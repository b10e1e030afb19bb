#include "cli/thermo_command.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/usage_error.h"
#include "core/reading/read_output.h"
#include "core/report/thermo_table.h"
#include "core/thermo/treatment_names.h"

namespace korvan {
namespace {

using Json = nlohmann::ordered_json;

// A finite positive number, the whole text read; none otherwise.
std::optional<double> positive_number(const std::string& text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end || !std::isfinite(value) || value <= 0.0) return std::nullopt;
  return value;
}

// Checks the option values; a reason for the first bad one.
std::optional<std::string> read_conditions(const ThermoOptions& options, ThermoConditions& conditions) {
  const struct {
    const char* name;
    const std::optional<std::string>& text;
  } numbers[] = {{"--temperature", options.temperature},
                 {"--pressure", options.pressure},
                 {"--concentration", options.concentration},
                 {"--scale", options.scale},
                 {"--cutoff", options.cutoff}};
  std::optional<double> values[5];
  for (std::size_t i = 0; i < std::size(numbers); ++i) {
    if (!numbers[i].text) continue;
    values[i] = positive_number(*numbers[i].text);
    if (!values[i])
      return std::string(numbers[i].name) + ": \"" + *numbers[i].text + "\" is not a finite positive number";
  }
  if (options.pressure && options.concentration)
    return std::string("--pressure and --concentration exclude each other");
  conditions.temperature_K = values[0];
  if (values[1]) conditions.standard_state.pressure_atm = *values[1];
  conditions.standard_state.concentration_molar = values[2];
  if (values[3]) conditions.treatment.frequency_scale = *values[3];
  if (values[4]) conditions.treatment.cutoff_cm1 = *values[4];
  // CLI11 has checked the names.
  conditions.treatment.entropy = entropy_treatment_from_name(options.entropy).value_or(QuasiHarmonicEntropy::None);
  conditions.treatment.enthalpy = enthalpy_treatment_from_name(options.enthalpy).value_or(QuasiHarmonicEnthalpy::None);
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
    row.outcome.reason = "missing the temperature";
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

CLI::App* add_thermo_command(CLI::App& app, ThermoOptions& options) {
  CLI::App* thermo = app.add_subcommand("thermo", "Thermochemistry of every job with frequencies, at any conditions");
  thermo->add_option("FILE", options.file, "Gaussian or ORCA output file")->required();
  thermo->add_option("--job", options.job, "Only this job (1-based; default every job)")->type_name("N");
  thermo->add_option("--temperature", options.temperature, "Temperature, K (default: each job's own)")->type_name("T");
  CLI::Option* pressure =
      thermo->add_option("--pressure", options.pressure, "Pressure, atm (default 1)")->type_name("ATM");
  CLI::Option* concentration =
      thermo->add_option("--concentration", options.concentration, "Standard state by concentration, mol/L")
          ->type_name("M");
  pressure->excludes(concentration);
  thermo->add_option("--scale", options.scale, "Frequency scale factor (default 1)")->type_name("S");
  thermo->add_option("--qs", options.entropy, "Quasi-harmonic entropy (default none)")
      ->type_name("none|grimme|truhlar")
      ->check(CLI::IsMember({"none", "grimme", "truhlar"}));
  thermo->add_option("--qh", options.enthalpy, "Quasi-harmonic enthalpy (default none)")
      ->type_name("none|head-gordon")
      ->check(CLI::IsMember({"none", "head-gordon"}));
  thermo->add_option("--cutoff", options.cutoff, "Quasi-harmonic cutoff, cm-1 (default 100)")->type_name("CM1");
  thermo->add_flag("--json", options.json, "Print the results as JSON");
  return thermo;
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
    err << "korvan-cli: " << error.what() << '\n';
    return 1;
  }
  const auto count = static_cast<long long>(reading.structures.size());
  if (options.job && (*options.job < 1 || *options.job > count)) {
    err << "korvan-cli: " << options.file << ": no job " << *options.job << '\n';
    return 1;
  }
  const long long first = options.job.value_or(1), last = options.job.value_or(count);

  std::vector<ThermoTableRow> rows;
  Json objects = Json::array();
  bool any_frequencies = false, any_result = false;
  for (long long job = first; job <= last; ++job) {
    const std::optional<ThermoInput>& input =
        reading.structures[static_cast<std::size_t>(job - 1)]->thermoInput.input();
    ThermoTableRow row = job_row(job, input, conditions);
    any_frequencies = any_frequencies || input.has_value();
    any_result = any_result || row.outcome.result.has_value();
    if (options.json) objects.push_back(row_json(row, conditions, input));
    if (input) rows.push_back(std::move(row));
  }
  if (!any_frequencies) {
    err << "korvan-cli: " << options.file << ": "
        << (options.job ? "job " + std::to_string(*options.job) + " has no frequencies" : "no job with frequencies")
        << '\n';
    return 1;
  }
  if (options.json)
    out << objects.dump(2) << '\n';
  else
    out << thermo_table_text(options.file, conditions.temperature_K, conditions.standard_state, conditions.treatment,
                             rows);
  return any_result ? 0 : 1;
}

}  // namespace korvan
