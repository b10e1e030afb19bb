#include "cli/simulate/simulate_command.h"

#include <CLI/CLI.hpp>
#include <array>
#include <cmath>
#include <ostream>

#include "cli/choice_check.h"
#include "cli/document_stream.h"
#include "cli/output_paths.h"
#include "cli/picture/picture_writer.h"
#include "cli/save_report.h"
#include "cli/usage_error.h"
#include "core/files/text_file_writer.h"
#include "core/network/network_simulation.h"
#include "core/network/network_species_files.h"
#include "core/report/network_texts.h"
#include "core/report/terminal_text.h"

namespace korvan {
namespace {

// The numbers and choices that CLI11 does not check itself.
std::optional<std::string> option_error(const SimulateOptions& options) {
  if (!(options.end_time_s > 0.0) || !std::isfinite(options.end_time_s))
    return "--time: the end time is a positive number of seconds";
  if (options.temperatureK && (!(*options.temperatureK > 0.0) || !std::isfinite(*options.temperatureK)))
    return "--temperature: a positive number of K";
  if (options.points < 2 || options.points > 100000) return "--points: from 2 to 100000 output times";
  if (!(options.rtol > 0.0 && options.rtol < 1.0)) return "--rtol: a relative tolerance above 0 and below 1";
  if (!(options.atol > 0.0) || !std::isfinite(options.atol)) return "--atol: a positive number of M";
  if (!options.plot.empty())
    if (auto error = picture_file_error("--plot", options.plot)) return error;
  return picture_options_error(options.picture, "--profile-size", CONCENTRATION_PLOT_DEFAULT_SIZE);
}

// Outputs that would overwrite the network, a file it names, or each other.
std::optional<std::string> simulate_output_clash(const SimulateOptions& options, const NetworkDefinition& network) {
  const std::vector<NamedPath> outputs =
      given_paths({{"--csv", options.csv}, {"--json", options.json}, {"--plot", options.plot}});
  if (outputs.empty()) return std::nullopt;
  std::vector<NamedPath> inputs;
  inputs.push_back({"the network", options.network});
  auto add = [&inputs](const std::string& what, const NetworkCalculations& calculations) {
    for (const std::vector<NetworkFile>* files : {&calculations.files, &calculations.single_points})
      for (const NetworkFile& file : *files) inputs.push_back({what, file.path});
  };
  for (const NetworkSpecies& species : network.species) add("species " + species.name, species.calculations);
  for (const NetworkTransitionState& ts : network.transition_states) add("ts " + ts.name, ts.calculations);
  return output_clash(outputs, inputs);
}

}  // namespace

void add_simulate_options(CLI::App& command, SimulateOptions& options) {
  command.add_option("NETWORK", options.network, "The network file")->required()->type_name("NETWORK");
  command.add_option("--time", options.end_time_s, "End time, s")->required()->type_name("T_END");
  command.add_option("--temperature", options.temperatureK, "Kelvin (default: the file's, else 298.15)")
      ->type_name("T");
  command.add_option("--points", options.points, "Output times (default 200)")->type_name("N");
  constexpr std::array<std::string_view, 2> time_scales = {"linear", "log"};
  with_choices(
      command.add_option("--time-scale", options.time_scale, "Output times spaced evenly or in log (default linear)"),
      time_scales);
  command.add_option("--csv", options.csv, "Write the concentrations as CSV")->type_name("FILE");
  command.add_option("--json", options.json, "Write the steps and concentrations as JSON")->type_name("FILE");
  command.add_option("--plot", options.plot, "Write the concentrations' plot")->type_name("FILE.png|FILE.svg");
  add_picture_options(command, options.picture, "--profile-size", "the plot");
  command.add_option("--rtol", options.rtol, "Relative tolerance (default 1e-8)")->type_name("R");
  command.add_option("--atol", options.atol, "Absolute tolerance, M (default 1e-14)")->type_name("A");
}

int execute_simulate(const SimulateOptions& options, std::ostream& out, std::ostream& err) {
  if (const auto error = option_error(options)) return usage_error(err, *error);
  NetworkDefinition network;
  try {
    network = read_network_file(options.network);
  } catch (const NetworkError& error) {
    return usage_error(err, error.what());  // a malformed network, as a malformed batch table
  }
  if (const auto clash = simulate_output_clash(options, network)) return usage_error(err, *clash);

  IntegrationSettings settings;
  settings.end_time_s = options.end_time_s;
  settings.points = static_cast<std::size_t>(options.points);
  settings.scale = options.time_scale == "log" ? TimeScale::log : TimeScale::linear;
  settings.rtol = options.rtol;
  settings.atol_molar = options.atol;
  const double temperatureK = network_temperature(network, options.temperatureK);
  NetworkSpeciesFiles files;
  NetworkSimulation simulation;
  try {
    simulation = simulate_network(std::move(network), temperatureK, files.loader(), settings);
  } catch (const StepRateError& error) {
    for (const std::string& note : files.notes()) err << "korvan-cli: " << terminal_text(note) << '\n';
    err << "korvan-cli: " << terminal_text(error.what()) << '\n';
    return 1;
  } catch (const NetworkError& error) {
    for (const std::string& note : files.notes()) err << "korvan-cli: " << terminal_text(note) << '\n';
    return usage_error(err, error.what());  // an unbalanced step: the network is malformed
  }
  for (const std::string& note : files.notes()) err << "korvan-cli: " << terminal_text(note) << '\n';
  for (const std::string& note : simulation.notes) err << "korvan-cli: " << terminal_text(note) << '\n';
  if (simulation.integration.failure) {
    err << "korvan-cli: Simulation error: " << terminal_text(*simulation.integration.failure) << '\n';
    return 1;
  }
  out << terminal_text(simulation_report_text(simulation));
  out.flush();

  bool written = true;
  if (!options.csv.empty()) written &= write_output_file(options.csv, simulation_csv(simulation), err);
  if (!options.json.empty()) written &= write_json_output(options.json, simulation_json(simulation), out, err);
  if (!options.plot.empty())
    written &= PictureWriter().write_concentration_plot(
        options.plot, simulation, picture_options_geometry(options.picture, CONCENTRATION_PLOT_DEFAULT_SIZE), err);
  return written ? 0 : 1;
}

}  // namespace korvan
