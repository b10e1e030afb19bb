#include "cli/run_command.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <ostream>

#include "cli/choice_check.h"
#include "cli/document_stream.h"
#include "cli/failure_report.h"
#include "cli/number_options.h"
#include "cli/output_paths.h"
#include "cli/picture/picture_writer.h"
#include "cli/save_report.h"
#include "cli/species_loader.h"
#include "cli/usage_error.h"
#include "core/engine/pathway_run.h"
#include "core/engine/role_names.h"
#include "core/engine/roles.h"
#include "core/engine/solvents.h"
#include "core/files/text_file_writer.h"
#include "core/profile/profile_run.h"
#include "core/report/results_file.h"
#include "core/report/run_json.h"
#include "core/report/run_texts.h"
#include "core/report/temperature_mismatch.h"
#include "core/report/terminal_text.h"
#include "core/text/ascii_case.h"

namespace korvan {
namespace {

// "reactant 1" for "Reactant 1", in a help text's middle.
std::string lower_first(std::string_view text) {
  std::string lowered(text);
  if (!lowered.empty()) lowered.front() = ascii_lower(lowered.front());
  return lowered;
}

}  // namespace

void add_run_options(CLI::App& command, RunOptions& options) {
  CLI::App* run = &command;
  add_pathway_options(*run, options);
  add_thermo_source_options(*run, options);
  run->add_option("--save", options.save, "Write the results file")->type_name("OUT");
  run->add_option("--json", options.json, "Write the run as JSON")->type_name("FILE");
  run->add_option("--profile", options.profile, "Write the energy-profile diagram")->type_name("FILE.png|FILE.svg");
  run->add_flag("--profile-enthalpy", options.profile_enthalpy, "The diagram shows enthalpies, not free energies");
  add_picture_options(*run, options.picture, "--profile-size", "the diagram");
  add_units_option(*run, options.units, "of --json");
  for (const Role& role : ROLES)
    run->add_option("--" + std::string(role.csv_column) + "-name", options.names[role.slot()],
                    "What the diagram calls " + lower_first(role.cli_help) + " (default its file's base name)")
        ->type_name("TEXT");
}

void add_thermo_source_options(CLI::App& command, RunOptions& options) {
  with_choices(command.add_option("--thermo", options.thermo,
                                  "The species' G, H and E+ZPE as each file prints them, or from Korvan's own "
                                  "thermochemistry at the run's temperature (default file)"),
               THERMO_SOURCE_NAMES);
  command
      .add_option("--temperature", options.temperature,
                  "Temperature, K, with --thermo korvan (default: the files', as a run of printed energies takes)")
      ->transform(decimal_number_check())
      ->type_name("T");
  add_treatment_options(command, options.treatment);
}

std::optional<std::string> thermo_source_usage_error(const RunOptions& options) {
  if (options.temperature)
    if (auto error = positive_number_error("--temperature", *options.temperature)) return error;
  if (auto error = treatment_options_error(options.treatment)) return error;
  if (options.thermo == "korvan") return std::nullopt;
  const TreatmentOptions& treatment = options.treatment;
  const std::pair<const char*, bool> given[] = {{"--temperature", options.temperature.has_value()},
                                                {"--scale", treatment.scale.has_value()},
                                                {"--qs", treatment.qs.has_value()},
                                                {"--qh", treatment.qh.has_value()},
                                                {"--cutoff", treatment.cutoff.has_value()}};
  for (const auto& [name, is_given] : given)
    if (is_given) return std::string(name) + " needs --thermo korvan: the files' printed energies hold at their own";
  return std::nullopt;
}

void add_symmetry_options(CLI::App& command, RunOptions& options) {
  with_choices(command.add_option(
                   "--symmetry", options.symmetry,
                   "Rotational symmetry numbers from each file or from each geometry's point group (default file)"),
               SYMMETRY_SOURCE_NAMES);
  for (const Role& role : ROLES) {
    std::optional<int>& sigma = options.sigmas[role.slot()];
    command
        .add_option_function<std::string>(
            "--" + std::string(role.csv_column) + "-sigma",
            [&sigma](const std::string& text) { sigma = read_symmetry_number(text); },
            "Rotational symmetry number of " + lower_first(role.cli_help) + ", over the file's and the geometry's")
        ->type_name("N")
        ->check(CLI::Validator(
            [](const std::string& text) {
              return read_symmetry_number(text) ? std::string() : "must be a whole number from 1 to 1000";
            },
            ""));
  }
}

void add_electronic_options(CLI::App& command, RunOptions& options) {
  command.add_flag("--spin-orbit", options.spin_orbit,
                   "Atoms of the built-in table get their ground term's spin-orbit levels");
  for (const Role& role : ROLES) {
    std::optional<std::vector<ElectronicLevel>>& levels = options.levels[role.slot()];
    command
        .add_option_function<std::string>(
            "--" + std::string(role.csv_column) + "-levels",
            [&levels](const std::string& text) { levels = read_levels(text); },
            "Electronic levels g:E,... (E in cm-1) of " + lower_first(role.cli_help) + ", over the multiplicity")
        ->type_name("g:E,...")
        ->check(CLI::Validator(
            [](const std::string& text) {
              return read_levels(text) ? std::string() : "must be degeneracy:energy pairs such as 2:0,2:139.2";
            },
            ""));
  }
}

void add_units_option(CLI::App& command, std::string& units, std::string_view outputs) {
  with_choices(command.add_option("--units", units,
                                  "Bimolecular rate constants " + std::string(outputs) +
                                      " in M-1 s-1 (molar) or cm3 molecule-1 s-1 (molecule) (default molar)"),
               RATE_UNITS_NAMES);
}

RateUnits rate_units_option(const std::string& units) { return rate_units_named(units).value_or(RateUnits::molar); }

void add_pathway_options(CLI::App& command, RunOptions& options) {
  CLI::App* run = &command;
  for (const Role& role : ROLES) {
    const std::size_t i = role.slot();
    CLI::Option* file = run->add_option_function<std::vector<std::string>>(
                               std::string(role.cli_flag),
                               [&options, i](const std::vector<std::string>& files) {
                                 options.files[i] = files.front();
                                 options.conformer_files[i] = files;
                               },
                               std::string(role.cli_help) + " file (repeated: one per conformer)")
                            ->type_name("FILE")
                            ->expected(1)
                            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    if (role.is_transition_state()) file->required();
    auto jobs_into = [](std::optional<JobNumber>* first, std::vector<std::optional<JobNumber>>& all) {
      return [first, &all](const std::vector<std::string>& texts) {
        all.clear();
        for (const std::string& text : texts) all.push_back(read_job_number(text));
        if (first) *first = all.front();
      };
    };
    run->add_option_function<std::vector<std::string>>(
           std::string(role.cli_job_flag), jobs_into(&options.jobs[i], options.conformer_jobs[i]),
           "Job of the " + std::string(role.cli_flag) + " file, 1-based (default: the last; repeated: one per file)")
        ->check(job_number_check())
        ->type_name("N")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->needs(file);
    CLI::Option* single_point =
        run->add_option(single_point_flag(role), options.single_point_files[i],
                        "Single point whose electronic energy replaces the frequency job's (one per file)")
            ->type_name("FILE")
            ->expected(1)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
            ->needs(file);
    run->add_option_function<std::vector<std::string>>(
           single_point_job_flag(role), jobs_into(nullptr, options.single_point_jobs[i]),
           "Job of the " + single_point_flag(role) + " file, 1-based (default: the last)")
        ->check(job_number_check())
        ->type_name("N")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->needs(single_point);
  }
  with_choices(run->add_option("--conformers", options.conformers,
                               "A species of several conformers counts their Boltzmann ensemble or the lowest "
                               "(default ensemble)"),
               CONFORMER_CHOICE_NAMES);
  add_symmetry_options(*run, options);
  add_electronic_options(*run, options);
  const RunRequest defaults;
  run->add_option("--title", options.title, "Run title (default " + defaults.title + ")")->type_name("TEXT");
  run->add_option("--degeneracy", options.degeneracy, "Reaction path degeneracy (default " + defaults.degeneracy + ")")
      ->type_name("X")
      ->check(CLI::Validator(
          [](const std::string& text) {
            return read_degeneracy(text) ? std::string() : "must be a finite number greater than 0";
          },
          ""));
  run->add_flag("--cage", options.cage, "Correct the barrier for cage effects");
  run->add_flag("--print-data", options.print_data, "Print the input summary");
  run->add_flag("--diffusion", options.diffusion, "Limit the rate by diffusion");
  run->add_option("--solvent", options.solvent, "Solvent, with --diffusion: " + solvent_choices())->type_name("NAME");
  run->add_option("--radius1", options.radius_1, "Radius of reactant 1, Å, with --diffusion")->type_name("R");
  run->add_option("--radius2", options.radius_2, "Radius of reactant 2, Å, with --diffusion")->type_name("R");
  run->add_option("--distance", options.distance, "Reaction distance, Å, with --diffusion")->type_name("D");
  run->add_option("--viscosity", options.viscosity, "Viscosity of the solvent other, Pa·s, with --diffusion")
      ->type_name("V");
}

SpeciesInput species_input(const RunOptions& options, std::size_t slot) {
  SpeciesInput input;
  input.files = options.conformer_files[slot];
  if (input.files.empty() && !options.files[slot].empty()) input.files = {options.files[slot]};
  input.jobs = options.conformer_jobs[slot];
  if (input.jobs.empty() && options.jobs[slot]) input.jobs = {options.jobs[slot]};
  input.single_points = options.single_point_files[slot];
  input.single_point_jobs = options.single_point_jobs[slot];
  return input;
}

std::optional<std::string> pathway_usage_error(const RunOptions& options) {
  for (const Role& role : ROLES) {
    const SpeciesInputNames names{std::string(role.cli_flag), std::string(role.cli_job_flag), single_point_flag(role),
                                  single_point_job_flag(role)};
    if (auto error = species_input_error(species_input(options, role.slot()), names)) return error;
  }
  return std::nullopt;
}

std::optional<std::string> pathway_output_clash(const RunOptions& pathway, const std::vector<NamedPath>& outputs) {
  if (outputs.empty()) return std::nullopt;
  // Every file read: each conformer's and each single point's too.
  std::vector<NamedPath> inputs;
  for (const Role& role : ROLES) {
    const SpeciesInput input = species_input(pathway, role.slot());
    for (const std::string& file : input.files) inputs.push_back({std::string(role.cli_flag), file});
    for (const std::string& file : input.single_points) inputs.push_back({single_point_flag(role), file});
  }
  return output_clash(outputs, inputs);
}

PathwayLoad load_pathway_request(const RunOptions& options, const SpeciesReader& read) {
  PathwayLoad load;
  RunRequest& request = load.request;
  request.thermo = thermo_source_named(options.thermo).value_or(ThermoSource::file);
  // Korvan's own thermochemistry needs frequencies, or an atom, not printed sums.
  const bool own = request.thermo == ThermoSource::korvan;
  for (const Role& role : ROLES) {
    const std::size_t i = role.slot();
    if (options.files[i].empty()) continue;
    const JobPicker pick = [&role, &read, own](const std::string& file, const std::optional<JobNumber>& job,
                                               bool role_test) {
      if (!own || !role_test) return read(role, file, job, role_test);
      SpeciesPick picked = read(role, file, job, false);
      if (picked.structure && (picked.failure = check_loaded_for_own_thermochemistry(role, *picked.structure)))
        picked.structure.reset();
      return picked;
    };
    SpeciesLoad species = load_species_input(species_input(options, i), pick);
    for (std::string& note : species.notes) load.notes.push_back(std::move(note));
    if (species.failure) {
      load.failure = std::move(species.failure);
      return load;
    }
    request.species[i] = species.conformers.front().frequency.job;
    request.sources[i] = std::move(species.conformers);
    load.file_labels[i] = std::filesystem::path(options.files[i]).filename().string();
  }
  request.conformer_choice = options.conformers == "lowest" ? ConformerChoice::lowest : ConformerChoice::ensemble;
  request.title = options.title;
  request.cage_efects = options.cage;
  request.diffusion = options.diffusion;
  request.print_data = options.print_data;
  request.diffusion_boxes = {options.solvent, options.radius_1, options.radius_2, options.distance, options.viscosity};
  request.degeneracy = options.degeneracy;
  request.symmetry.source = symmetry_source_named(options.symmetry).value_or(SymmetrySource::file);
  request.symmetry.overrides = options.sigmas;
  for (const Role& role : ROLES) request.electronic[role.slot()] = {options.spin_orbit, options.levels[role.slot()]};
  request.treatment = treatment_choice(options.treatment);
  request.temperature_K = options.temperature;
  return load;
}

bool load_pathway(const RunOptions& options, RunRequest& request, std::array<std::string, ROLE_COUNT>& file_labels,
                  std::ostream& err, PathwayLoad* kept) {
  PathwayLoad load = load_pathway_request(options, load_species);
  for (const std::string& note : load.notes) err << CLI_PREFIX << terminal_text(note) << '\n';
  if (load.failure) report_failure(err, *load.failure);
  const bool loaded = !load.failure;
  request = std::move(load.request);
  file_labels = load.file_labels;
  if (kept) *kept = std::move(load);
  return loaded;
}

int execute_run(const RunOptions& options, std::ostream& out, std::ostream& err) {
  if (!options.profile.empty())
    if (auto error = picture_file_error("--profile", options.profile)) return usage_error(err, *error);
  if (auto error = picture_options_error(options.picture, "--profile-size", ENERGY_PROFILE_DEFAULT_SIZE))
    return usage_error(err, *error);
  if (const auto clash = pathway_output_clash(
          options, given_paths({{"--save", options.save}, {"--json", options.json}, {"--profile", options.profile}})))
    return usage_error(err, *clash);
  if (auto error = pathway_usage_error(options)) return usage_error(err, *error);
  if (auto error = thermo_source_usage_error(options)) return usage_error(err, *error);
  RunRequest request;
  std::array<std::string, ROLE_COUNT> file_labels;
  PathwayLoad loading;
  const bool loaded = load_pathway(options, request, file_labels, err, &loading);
  std::vector<std::string>& warnings = loading.notes;
  RunOutcome outcome;
  if (loaded)
    outcome = perform_run(request);
  else
    outcome.failure = loading.failure;
  // The species not read for the failure still show their files, without a job.
  for (std::size_t i = 0; i < ROLE_COUNT; ++i)
    if (request.sources[i].empty() && !options.files[i].empty())
      request.sources[i].push_back(ConformerSource{JobSource{nullptr, options.files[i], 0}, std::nullopt});
  const auto warn = [&](const CheckFailure& note) {
    report_failure(err, note);
    warnings.push_back(note.title + ": " + note.text);
  };
  if (outcome.failure) {
    if (loaded) report_failure(err, *outcome.failure);  // a species' failure was reported as it was read
    if (!options.json.empty())
      write_json_output(options.json, run_json(request, outcome, warnings, rate_units_option(options.units)), out, err);
    return 1;
  }
  if (outcome.warning) warn(*outcome.warning);
  if (outcome.note) warn(*outcome.note);
  for (const CheckFailure& note : outcome.conformer_notes) warn(note);
  for (const CheckFailure& note : outcome.notes) warn(note);
  const Ejecucion& record = *outcome.record;
  if (auto note = temperature_mismatch_note(record)) warn(*note);
  const PanelTexts panels = panel_texts(record, file_labels);
  out << terminal_text(panels.results) << terminal_text(panels.details);
  out.flush();

  // A failed save leaves the other outputs to be written all the same.
  bool written = !options.save.empty() ? write_output_file(options.save, results_file_text({record}), err) : true;
  if (!options.json.empty())
    written &= write_json_output(options.json, run_json(request, outcome, warnings, rate_units_option(options.units)),
                                 out, err);
  if (!options.profile.empty()) {
    std::array<std::string, ROLE_COUNT> file_names;
    for (std::size_t i = 0; i < file_names.size(); ++i) file_names[i] = species_display_name(options.files[i]);
    const std::array<std::string, ROLE_COUNT> names = profile_species_names(file_names, options.names);
    const ProfileQuantity quantity =
        options.profile_enthalpy ? ProfileQuantity::enthalpy : ProfileQuantity::free_energy;
    const ProfileRun run = profile_run(record, names, quantity);
    written &= PictureWriter().write_energy_profile(
        options.profile, {run}, quantity, run.title,
        picture_options_geometry(options.picture, ENERGY_PROFILE_DEFAULT_SIZE), err);
  }
  return written ? 0 : 1;
}

}  // namespace korvan
