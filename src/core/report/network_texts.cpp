#include "core/report/network_texts.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/format/number_format.h"
#include "core/network/network_simulation.h"
#include "core/report/csv_fields.h"
#include "core/report/json_number.h"

namespace korvan {
namespace {

double final_concentration(const NetworkSimulation& simulation, std::size_t species) {
  return simulation.integration.concentrations[species].back();
}

// Consumed: below its start at the end, by more than the tolerance allows.
bool consumed(const NetworkSimulation& simulation, std::size_t species) {
  const double start = simulation.model.initial_concentrations[species];
  return start > 0.0 && final_concentration(simulation, species) < start * (1.0 - 1e3 * simulation.settings.rtol);
}

std::optional<std::size_t> limiting_species(const NetworkSimulation& simulation) {
  std::optional<std::size_t> limiting;
  for (std::size_t i = 0; i < simulation.model.species_names.size(); ++i)
    if (consumed(simulation, i) &&
        (!limiting || simulation.model.initial_concentrations[i] < simulation.model.initial_concentrations[*limiting]))
      limiting = i;
  return limiting;
}

bool only_formed(const NetworkSimulation& simulation, std::size_t species) {
  if (simulation.model.initial_concentrations[species] != 0.0) return false;
  for (const ElementaryReaction& reaction : simulation.model.reactions)
    for (std::size_t reactant : reaction.reactants)
      if (reactant == species) return false;
  return true;
}

// A species' name as a CSV header cell: quoted only where it needs to be.
void append_csv_name(std::string& line, const std::string& name) {
  if (name.find_first_of(",\"\r\n") == std::string::npos)
    line += name;
  else
    append_csv_quoted(line, name);
}

std::string k_text(double k, int order) { return format_sci(k, 3) + " " + network_rate_units(order); }

}  // namespace

std::string step_source_text(const NetworkSimulation& simulation, std::size_t step) {
  const StepRate& rate = simulation.rates[step];
  if (!rate.from_files) return "given";
  return "files: ΔG‡ " + format_fixed2(rate.gibbs_activation) + " kcal/mol, κ " + format_general6(rate.kappa) + " (" +
         rate.tunnelling + ")";
}

std::optional<std::string> yield_text(const NetworkSimulation& simulation, std::size_t species) {
  if (!only_formed(simulation, species)) return std::nullopt;
  const std::optional<std::size_t> limiting = limiting_species(simulation);
  if (!limiting) return std::nullopt;
  const double yield =
      100.0 * final_concentration(simulation, species) / simulation.model.initial_concentrations[*limiting];
  return format_fixed2(yield) + " % of " + simulation.model.species_names[*limiting];
}

std::string simulation_report_text(const NetworkSimulation& simulation) {
  const NetworkDefinition& network = simulation.network;
  std::string text = "Network: " + network.file_name + "\n";
  text += "Temperature: " + format_general6(simulation.temperatureK) + " K\n\nSteps\n";
  for (std::size_t i = 0; i < network.steps.size(); ++i) {
    const NetworkStep& step = network.steps[i];
    const StepRate& rate = simulation.rates[i];
    text += "  line " + std::to_string(step.line) + ": " + step_equation(network, step) + "\n";
    text += "    k forward: " + k_text(rate.k_forward, rate.forward_order) + "\n";
    if (step.reversible) text += "    k reverse: " + k_text(rate.k_reverse, rate.reverse_order) + "\n";
    text += "    from: " + step_source_text(simulation, i) + "\n";
  }
  text += "\nFinal concentrations at t = " + format_general6(simulation.settings.end_time_s) + " s, M\n";
  std::size_t width = 0;
  for (const std::string& name : simulation.model.species_names) width = std::max(width, name.size());
  for (std::size_t i = 0; i < simulation.model.species_names.size(); ++i) {
    const std::string& name = simulation.model.species_names[i];
    text +=
        "  " + name + std::string(width - name.size(), ' ') + "  " + format_sci(final_concentration(simulation, i), 4);
    if (const auto yield = yield_text(simulation, i)) text += "  yield " + *yield;
    text += "\n";
  }
  const SolverStatistics& statistics = simulation.integration.statistics;
  text += "\nSolver: " + statistics.method + "; rtol " + format_general6(simulation.settings.rtol) + ", atol " +
          format_general6(simulation.settings.atol_molar) + " M; " + std::to_string(statistics.steps) + " steps, " +
          std::to_string(statistics.jacobian_evaluations) + " Jacobian evaluations\n";
  return text;
}

std::string simulation_json(const NetworkSimulation& simulation) {
  const NetworkDefinition& network = simulation.network;
  nlohmann::ordered_json steps = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < network.steps.size(); ++i) {
    const NetworkStep& step = network.steps[i];
    const StepRate& rate = simulation.rates[i];
    steps.push_back(
        {{"line", step.line},
         {"equation", step_equation(network, step)},
         {"k_forward", json_number_or_null(rate.k_forward)},
         {"k_reverse", step.reversible ? json_number_or_null(rate.k_reverse) : nullptr},
         {"units_forward", network_rate_units(rate.forward_order)},
         {"units_reverse", step.reversible ? nlohmann::ordered_json(network_rate_units(rate.reverse_order)) : nullptr},
         {"source", rate.from_files ? "files" : "given"}});
  }
  nlohmann::ordered_json concentrations = nlohmann::ordered_json::object(), final = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < simulation.model.species_names.size(); ++i) {
    const std::string& name = simulation.model.species_names[i];
    concentrations[name] = simulation.integration.concentrations[i];
    final[name] = final_concentration(simulation, i);
  }
  const SolverStatistics& statistics = simulation.integration.statistics;
  nlohmann::ordered_json document;
  document["temperature"] = simulation.temperatureK;
  document["steps"] = steps;
  document["time"] = simulation.integration.times;
  document["concentrations"] = concentrations;
  document["final"] = final;
  document["solver"] = {{"method", statistics.method},
                        {"rtol", simulation.settings.rtol},
                        {"atol", simulation.settings.atol_molar},
                        {"steps", statistics.steps},
                        {"jacobian_evaluations", statistics.jacobian_evaluations}};
  return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

std::string simulation_csv(const NetworkSimulation& simulation) {
  std::string text = "time";
  for (const std::string& name : simulation.model.species_names) {
    text += ",";
    append_csv_name(text, name);
  }
  text += "\n";
  const Integration& integration = simulation.integration;
  for (std::size_t t = 0; t < integration.times.size(); ++t) {
    text += csv_number(integration.times[t]);
    for (const std::vector<double>& series : integration.concentrations) text += "," + csv_number(series[t]);
    text += "\n";
  }
  return text;
}

NetworkTable simulation_steps_table(const NetworkSimulation& simulation) {
  NetworkTable table{{"Line", "Step", "k forward", "k reverse", "Source"}, {}};
  const NetworkDefinition& network = simulation.network;
  for (std::size_t i = 0; i < network.steps.size(); ++i) {
    const NetworkStep& step = network.steps[i];
    const StepRate& rate = simulation.rates[i];
    table.cells.push_back(
        {std::to_string(step.line), step_equation(network, step), k_text(rate.k_forward, rate.forward_order),
         step.reversible ? k_text(rate.k_reverse, rate.reverse_order) : "", step_source_text(simulation, i)});
  }
  return table;
}

NetworkTable simulation_final_table(const NetworkSimulation& simulation) {
  NetworkTable table{{"Species", "Final (M)", "Yield"}, {}};
  for (std::size_t i = 0; i < simulation.model.species_names.size(); ++i)
    table.cells.push_back({simulation.model.species_names[i], format_sci(final_concentration(simulation, i), 4),
                           yield_text(simulation, i).value_or("")});
  return table;
}

std::string simulation_steps_csv(const NetworkSimulation& simulation) {
  std::string text = "line,equation,k_forward,units_forward,k_reverse,units_reverse,source\n";
  const NetworkDefinition& network = simulation.network;
  for (std::size_t i = 0; i < network.steps.size(); ++i) {
    const NetworkStep& step = network.steps[i];
    const StepRate& rate = simulation.rates[i];
    text += std::to_string(step.line) + ",";
    append_csv_quoted(text, step_equation(network, step));
    text += "," + csv_number(rate.k_forward) + "," + network_rate_units(rate.forward_order) + ",";
    if (step.reversible)
      text += csv_number(rate.k_reverse) + "," + network_rate_units(rate.reverse_order);
    else
      text += ",";
    text += ",";
    append_csv_quoted(text, step_source_text(simulation, i));
    text += "\n";
  }
  return text;
}

}  // namespace korvan
