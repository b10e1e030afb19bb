#include "cli/run_command.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <ostream>

#include "cli/number_options.h"
#include "cli/output_paths.h"
#include "cli/profile/profile_writer.h"
#include "cli/species_loader.h"
#include "cli/usage_error.h"
#include "core/engine/pathway_run.h"
#include "core/engine/roles.h"
#include "core/engine/solvents.h"
#include "core/files/text_file_writer.h"
#include "core/profile/profile_run.h"
#include "core/report/results_file.h"
#include "core/report/run_texts.h"
#include "core/report/temperature_mismatch.h"
#include "core/report/terminal_text.h"

namespace korvan {
namespace {

void report(std::ostream& err, const CheckFailure& box) {
  err << "korvan-cli: " << terminal_text(box.title) << ": " << terminal_text(box.text) << '\n';
}

// A results file saved over a Gaussian file it reads would destroy it.
std::optional<std::string> save_clash(const RunOptions& options) {
  std::vector<NamedPath> outputs;
  if (!options.save.empty()) outputs.push_back({"--save", options.save});
  if (!options.profile.empty()) outputs.push_back({"--profile", options.profile});
  if (outputs.empty()) return std::nullopt;
  std::vector<NamedPath> inputs;
  for (const Role& role : ROLES)
    if (!options.files[role.slot()].empty()) inputs.push_back({std::string(role.cli_flag), options.files[role.slot()]});
  return output_clash(outputs, inputs);
}

}  // namespace

void add_run_options(CLI::App& command, RunOptions& options) {
  CLI::App* run = &command;
  add_pathway_options(*run, options);
  run->add_option("--save", options.save, "Write the results file")->type_name("OUT");
  run->add_option("--profile", options.profile, "Write the energy-profile diagram")->type_name("FILE.png|FILE.svg");
  run->add_flag("--profile-enthalpy", options.profile_enthalpy, "The diagram shows enthalpies, not free energies");
}

void add_pathway_options(CLI::App& command, RunOptions& options) {
  CLI::App* run = &command;
  for (const Role& role : ROLES) {
    CLI::Option* file =
        run->add_option(std::string(role.cli_flag), options.files[role.slot()], std::string(role.cli_help) + " file")
            ->type_name("FILE");
    if (role.is_transition_state()) file->required();
    std::optional<JobNumber>& job = options.jobs[role.slot()];
    run->add_option_function<std::string>(
           std::string(role.cli_job_flag), [&job](const std::string& text) { job = read_job_number(text); },
           "Job of that file, 1-based (default: the last)")
        ->check(job_number_check())
        ->type_name("N")
        ->needs(file);
  }
  run->add_option("--title", options.title, "Run title")->type_name("TEXT");
  run->add_option("--degeneracy", options.degeneracy, "Reaction path degeneracy")->type_name("X");
  run->add_flag("--cage", options.cage, "Correct the barrier for cage effects");
  run->add_flag("--print-data", options.print_data, "Print the input summary");
  run->add_flag("--diffusion", options.diffusion, "Limit the rate by diffusion");
  run->add_option("--solvent", options.solvent, "Solvent: " + solvent_choices())->type_name("NAME");
  run->add_option("--radius1", options.radius_1, "Radius of reactant 1, Å")->type_name("R");
  run->add_option("--radius2", options.radius_2, "Radius of reactant 2, Å")->type_name("R");
  run->add_option("--distance", options.distance, "Reaction distance, Å")->type_name("D");
  run->add_option("--viscosity", options.viscosity, "Viscosity of the solvent other, Pa·s")->type_name("V");
}

bool load_pathway(const RunOptions& options, RunRequest& request, std::array<std::string, ROLE_COUNT>& file_labels,
                  std::ostream& err) {
  for (const Role& role : ROLES) {
    const std::size_t i = role.slot();
    if (options.files[i].empty()) continue;
    SpeciesPick pick = load_species(role, options.files[i], options.jobs[i]);
    if (pick.note) err << "korvan-cli: " << terminal_text(*pick.note) << '\n';
    if (pick.failure) {
      report(err, *pick.failure);
      return false;
    }
    request.species[i] = std::move(pick.structure);
    file_labels[i] = std::filesystem::path(options.files[i]).filename().string();
  }
  request.title = options.title;
  request.cage_efects = options.cage;
  request.diffusion = options.diffusion;
  request.print_data = options.print_data;
  request.diffusion_boxes = {options.solvent, options.radius_1, options.radius_2, options.distance, options.viscosity};
  request.degeneracy = options.degeneracy;
  return true;
}

int execute_run(const RunOptions& options, std::ostream& out, std::ostream& err) {
  if (!options.profile.empty())
    if (auto error = profile_file_error("--profile", options.profile)) return usage_error(err, *error);
  if (const std::optional<std::string> clash = save_clash(options)) return refused_files_error(err, *clash);
  RunRequest request;
  std::array<std::string, ROLE_COUNT> file_labels;
  if (!load_pathway(options, request, file_labels, err)) return 1;

  const RunOutcome outcome = perform_run(request);
  if (outcome.failure) {
    report(err, *outcome.failure);
    return 1;
  }
  if (outcome.warning) report(err, *outcome.warning);
  if (outcome.note) report(err, *outcome.note);
  const Ejecucion& record = *outcome.record;
  if (auto note = temperature_mismatch_note(record)) report(err, *note);
  const PanelTexts panels = panel_texts(record, file_labels);
  out << terminal_text(panels.results) << terminal_text(panels.details);
  out.flush();

  if (!options.save.empty()) {
    try {
      write_text_file(options.save, results_file_text({record}));
    } catch (const SaveError& error) {
      report(err, {"Save error", error.what()});
      return 1;
    }
  }
  if (!options.profile.empty()) {
    std::array<std::string, ROLE_COUNT> names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = species_display_name(options.files[i]);
    const ProfileQuantity quantity =
        options.profile_enthalpy ? ProfileQuantity::enthalpy : ProfileQuantity::free_energy;
    const ProfileRun run = profile_run(record, names, quantity);
    if (!ProfileWriter().write(options.profile, {run}, quantity, run.title, err)) return 1;
  }
  return 0;
}

}  // namespace korvan
