#include "cli/transfer/transfer_command.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <ostream>

#include "cli/document_stream.h"
#include "cli/failure_report.h"
#include "cli/number_options.h"
#include "cli/output_paths.h"
#include "cli/save_report.h"
#include "cli/species_loader.h"
#include "cli/usage_error.h"
#include "core/engine/roles.h"
#include "core/engine/solvents.h"
#include "core/report/terminal_text.h"
#include "core/report/transfer_texts.h"
#include "core/transfer/electron_transfer.h"

namespace korvan {
namespace {

// What the four species' file options hold: each is required here.
constexpr std::array<std::string_view, TRANSFER_SPECIES_COUNT> SPECIES_HELP = {"Reactant 1", "Reactant 2", "Product 1",
                                                                               "Product 2"};

void add_file_option(CLI::App& command, const Role& role, std::string_view help, std::string& file,
                     std::optional<JobNumber>& job, bool required) {
  CLI::Option* option =
      command.add_option(std::string(role.cli_flag), file, std::string(help) + " file")->type_name("FILE");
  if (required) option->required();
  command
      .add_option_function<std::string>(
          std::string(role.cli_job_flag), [&job](const std::string& text) { job = read_job_number(text); },
          "Job of the " + std::string(role.cli_flag) + " file, 1-based (default: the last)")
      ->check(job_number_check())
      ->type_name("N")
      ->needs(option);
}

}  // namespace

std::optional<std::string> transfer_options_error(const TransferOptions& options) {
  const bool vertical_1 = !options.verticals[0].empty(), vertical_2 = !options.verticals[1].empty();
  if (vertical_1 != vertical_2) return vertical_1 ? "--vertical1 needs --vertical2" : "--vertical2 needs --vertical1";
  if (vertical_1 && options.lambda_kcal) return "--lambda: give either λ or the two vertical single points, not both";
  if (!vertical_1 && !options.lambda_kcal) return "give --vertical1 and --vertical2, or --lambda";
  if (options.lambda_kcal && !(*options.lambda_kcal > 0.0 && std::isfinite(*options.lambda_kcal)))
    return "--lambda: the reorganisation energy is a positive number of kcal/mol";
  if (options.temperatureK && !(*options.temperatureK > 0.0 && std::isfinite(*options.temperatureK)))
    return "--temperature: a positive number of K";
  return std::nullopt;
}

namespace {

std::optional<std::string> transfer_output_clash(const TransferOptions& options) {
  const std::vector<NamedPath> outputs = given_paths({{"--save", options.save}, {"--json", options.json}});
  if (outputs.empty()) return std::nullopt;
  std::vector<NamedPath> inputs;
  for (std::size_t i = 0; i < TRANSFER_SPECIES_COUNT; ++i)
    inputs.push_back({std::string(role_at(TRANSFER_SPECIES_ROLES[i]).cli_flag), options.files[i]});
  for (std::size_t i = 0; i < 2; ++i)
    if (!options.verticals[i].empty())
      inputs.push_back({std::string(TRANSFER_VERTICAL_ROLES[i].cli_flag), options.verticals[i]});
  return output_clash(outputs, inputs);
}

// The job of one file, its notes on stderr; none after reporting its failure.
std::optional<JobSource> read_job(const Role& role, const std::string& file, const std::optional<JobNumber>& job,
                                  bool role_test, std::ostream& err, std::optional<CheckFailure>& failure) {
  const SpeciesPick pick = load_species(role, file, job, role_test);
  if (pick.note) err << CLI_PREFIX << terminal_text(*pick.note) << '\n';
  for (const std::string& note : pick.job_notes) err << CLI_PREFIX << terminal_text(note) << '\n';
  if (pick.failure) {
    report_failure(err, *pick.failure);
    failure = pick.failure;
    return std::nullopt;
  }
  return JobSource{pick.structure, file, pick.job_number};
}

}  // namespace

std::optional<ElectronTransferRequest> read_transfer_request(const TransferOptions& options, std::ostream& err,
                                                             std::optional<CheckFailure>& failure) {
  ElectronTransferRequest request;
  for (std::size_t i = 0; i < TRANSFER_SPECIES_COUNT; ++i) {
    std::optional<JobSource> source =
        read_job(role_at(TRANSFER_SPECIES_ROLES[i]), options.files[i], options.jobs[i], true, err, failure);
    if (!source) return std::nullopt;
    request.species[i] = std::move(*source);
  }
  std::array<std::optional<JobSource>*, 2> verticals = {&request.vertical_1, &request.vertical_2};
  for (std::size_t i = 0; i < 2; ++i) {
    if (options.verticals[i].empty()) continue;
    *verticals[i] =
        read_job(TRANSFER_VERTICAL_ROLES[i], options.verticals[i], options.vertical_jobs[i], false, err, failure);
    if (!*verticals[i]) return std::nullopt;
  }
  request.title = options.title;
  request.lambda_kcal = options.lambda_kcal;
  request.temperatureK = options.temperatureK;
  request.diffusion = options.diffusion;
  request.diffusion_boxes = {options.solvent, options.radius_1, options.radius_2, options.distance, options.viscosity};
  return request;
}

void add_vertical_options(CLI::App& command, TransferOptions& options) {
  for (std::size_t i = 0; i < 2; ++i)
    add_file_option(command, TRANSFER_VERTICAL_ROLES[i], TRANSFER_VERTICAL_ROLES[i].cli_help, options.verticals[i],
                    options.vertical_jobs[i], false);
  command.add_option("--lambda", options.lambda_kcal, "Reorganisation energy λ, kcal/mol, instead of the verticals")
      ->transform(decimal_number_check())
      ->type_name("KCAL");
}

void add_transfer_options(CLI::App& command, TransferOptions& options) {
  for (std::size_t i = 0; i < TRANSFER_SPECIES_COUNT; ++i)
    add_file_option(command, role_at(TRANSFER_SPECIES_ROLES[i]), SPECIES_HELP[i], options.files[i], options.jobs[i],
                    true);
  add_vertical_options(command, options);
  command
      .add_option("--temperature", options.temperatureK,
                  "Kelvin: the species' thermochemistry evaluated there (default: Product 1's file, as printed)")
      ->transform(decimal_number_check())
      ->type_name("T");
  command.add_flag("--diffusion", options.diffusion, "Limit the rate by diffusion");
  command.add_option("--solvent", options.solvent, "Solvent, with --diffusion: " + solvent_choices())
      ->type_name("NAME");
  command.add_option("--radius1", options.radius_1, "Radius of reactant 1, Å, with --diffusion")->type_name("R");
  command.add_option("--radius2", options.radius_2, "Radius of reactant 2, Å, with --diffusion")->type_name("R");
  command.add_option("--distance", options.distance, "Reaction distance, Å, with --diffusion")->type_name("D");
  command.add_option("--viscosity", options.viscosity, "Viscosity of the solvent other, Pa·s, with --diffusion")
      ->type_name("V");
  command.add_option("--title", options.title, "Step title (default " + ElectronTransferRequest{}.title + ")")
      ->type_name("TEXT");
  command.add_option("--save", options.save, "Write the step's text")->type_name("OUT");
  command.add_option("--json", options.json, "Write the step as JSON")->type_name("FILE");
}

int execute_transfer(const TransferOptions& options, std::ostream& out, std::ostream& err) {
  if (const auto error = transfer_options_error(options)) return usage_error(err, *error);
  if (const auto clash = transfer_output_clash(options)) return usage_error(err, *clash);
  ElectronTransferOutcome outcome;
  if (const std::optional<ElectronTransferRequest> request = read_transfer_request(options, err, outcome.failure)) {
    outcome = compute_electron_transfer(*request);
    if (outcome.failure) report_failure(err, *outcome.failure);
  }
  if (outcome.failure) {
    if (!options.json.empty()) write_json_output(options.json, electron_transfer_json(outcome), out, err);
    return 1;
  }
  for (const CheckFailure& note : outcome.notes) report_failure(err, note);
  const std::string text = electron_transfer_text(outcome);
  out << terminal_text(text);
  out.flush();
  bool written = options.save.empty() || write_output_file(options.save, text, err);
  if (!options.json.empty()) written &= write_json_output(options.json, electron_transfer_json(outcome), out, err);
  return written ? 0 : 1;
}

}  // namespace korvan
