#include "cli/batch/batch_row.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <new>
#include <stdexcept>

#include "cli/batch/batch_transfer_row.h"
#include "cli/batch/file_cache.h"
#include "cli/batch/table_cells.h"
#include "cli/run_command.h"
#include "cli/species_loader.h"
#include "core/engine/pathway_run.h"
#include "core/engine/role_names.h"
#include "core/gaussian/read_log_gaussian.h"
#include "core/report/temperature_mismatch.h"
#include "core/text/decimal_number.h"
#include "core/thermo/treatment_names.h"

namespace korvan {
namespace {

CheckFailure invalid_cell(std::string_view column, const std::string& cell, std::string_view expected) {
  return {"Invalid table cell", std::string(column) + ": \"" + cell + "\" is not " + std::string(expected)};
}

struct RowConditions {
  bool cage = false;
  bool print_data = false;
  bool diffusion = false;
  std::array<std::vector<std::optional<JobNumber>>, ROLE_COUNT> jobs;
  std::array<std::vector<std::optional<JobNumber>>, ROLE_COUNT> single_point_jobs;
  ConformerChoice conformers = ConformerChoice::ensemble;
  SymmetryChoice symmetry;
  std::array<ElectronicChoice, ROLE_COUNT> electronic;
  ThermoSource thermo = ThermoSource::file;
  TreatmentChoice treatment;
  std::optional<double> temperature;
};

// The thermo cell and, with korvan, the temperature and treatment cells, as
// `run` takes --thermo, --temperature, --scale, --qs, --qh and --cutoff.
std::optional<CheckFailure> read_thermo_cells(const BatchRow& row, RowConditions& conditions) {
  if (!row.thermo.empty()) {
    const std::optional<ThermoSource> source = thermo_source_named(row.thermo);
    if (!source) return invalid_cell("thermo", row.thermo, "file or korvan");
    conditions.thermo = *source;
  }
  const std::pair<std::string_view, const std::string*> cells[] = {{"temperature", &row.temperature},
                                                                   {"scale", &row.scale},
                                                                   {"qs", &row.qs},
                                                                   {"qh", &row.qh},
                                                                   {"cutoff", &row.cutoff}};
  for (const auto& [column, cell] : cells)
    if (!cell->empty() && conditions.thermo != ThermoSource::korvan)
      return invalid_cell(column, *cell, "empty without thermo korvan");
  const std::pair<std::string_view, const std::string*> numbers[] = {
      {"temperature", &row.temperature}, {"scale", &row.scale}, {"cutoff", &row.cutoff}};
  std::array<std::optional<double>, 3> values;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto& [column, cell] = numbers[i];
    if (cell->empty()) continue;
    values[i] = parse_decimal_number(*cell);
    if (!values[i] || !std::isfinite(*values[i]) || *values[i] <= 0)
      return invalid_cell(column, *cell, "a finite number greater than 0");
  }
  conditions.temperature = values[0];
  conditions.treatment.frequency_scale = values[1];
  conditions.treatment.cutoff_cm1 = values[2];
  if (!row.qs.empty() && !(conditions.treatment.entropy = entropy_treatment_from_name(row.qs)))
    return invalid_cell("qs", row.qs, "none, grimme or truhlar");
  if (!row.qh.empty() && !(conditions.treatment.enthalpy = enthalpy_treatment_from_name(row.qh)))
    return invalid_cell("qh", row.qh, "none or head-gordon");
  return std::nullopt;
}

// The job numbers of a job cell, one per item; the failure of the first that
// is none.
std::optional<CheckFailure> read_job_cell(std::string_view column, const std::string& cell,
                                          std::vector<std::optional<JobNumber>>& jobs) {
  for (const std::string& item : cell_items(cell)) {
    jobs.push_back(read_job_number(item));
    if (!jobs.back()) return invalid_cell(column, cell, "a job number");
  }
  return std::nullopt;
}

// The channel and fraction cells, when the table has them. The summary keeps
// them even when the fraction fails the row.
std::optional<ChannelCells> read_channel_cells(const BatchRow& row) {
  if (!row.channel && !row.fraction) return std::nullopt;
  ChannelCells cells;
  if (row.channel) cells.channel = read_channel_cell(*row.channel);
  cells.fraction = row.fraction ? read_fraction_cell(*row.fraction) : 1.0;
  return cells;
}

// The cells that `korvan-cli run` would take as flags and job numbers; a bad
// one fails the row before anything is loaded, as a bad option fails a run.
std::optional<CheckFailure> read_conditions(const BatchRow& row, RowConditions& conditions) {
  struct FlagCell {
    std::string_view column;
    const std::string& cell;
    bool& value;
  };
  for (const FlagCell& flag :
       {FlagCell{"cage", row.cage, conditions.cage}, FlagCell{"print_data", row.print_data, conditions.print_data},
        FlagCell{"diffusion", row.diffusion, conditions.diffusion},
        FlagCell{"spin_orbit", row.spin_orbit, conditions.electronic[0].spin_orbit}}) {
    const auto value = read_yes_no_cell(flag.cell);
    if (!value) return invalid_cell(flag.column, flag.cell, "yes/no, true/false or 1/0");
    flag.value = *value;
  }
  for (const Role& role : ROLES)
    if (row.species[role.slot()].find('\0') != std::string::npos)
      return CheckFailure{"Invalid table cell", std::string(role.csv_column) + ": a file name cannot hold a NUL byte"};
  // The run's own box, before any file is read.
  if (!row.degeneracy.empty())
    if (std::optional<CheckFailure> failure = degeneracy_failure(row.degeneracy)) return failure;
  if (row.fraction && !read_fraction_cell(*row.fraction))
    return invalid_cell("fraction", *row.fraction, "a molar fraction in (0, 1]");
  for (const Role& role : ROLES)
    for (const auto& [column, cell] : {std::pair{std::string(role.csv_column), &row.species[role.slot()]},
                                       std::pair{single_point_column(role), &row.single_points[role.slot()]}}) {
      const std::vector<std::string> items = cell_items(*cell);
      if (std::find(items.begin(), items.end(), std::string()) != items.end())
        return invalid_cell(column, *cell, "a list of files separated by \";\"");
    }
  for (const Role& role : ROLES) {
    if (row.single_points[role.slot()].find('\0') != std::string::npos)
      return CheckFailure{"Invalid table cell", single_point_column(role) + ": a file name cannot hold a NUL byte"};
    if (auto failure = read_job_cell(role.job_column, row.jobs[role.slot()], conditions.jobs[role.slot()]))
      return failure;
    if (auto failure = read_job_cell(single_point_job_column(role), row.single_point_jobs[role.slot()],
                                     conditions.single_point_jobs[role.slot()]))
      return failure;
  }
  if (row.conformers == "lowest")
    conditions.conformers = ConformerChoice::lowest;
  else if (!row.conformers.empty() && row.conformers != "ensemble")
    return invalid_cell("conformers", row.conformers, "ensemble or lowest");
  if (!row.symmetry.empty()) {
    const std::optional<SymmetrySource> source = symmetry_source_named(row.symmetry);
    if (!source) return invalid_cell("symmetry", row.symmetry, "file or geometry");
    conditions.symmetry.source = *source;
  }
  for (const Role& role : ROLES) {
    const std::string& cell = row.sigmas[role.slot()];
    if (cell.empty()) continue;
    conditions.symmetry.overrides[role.slot()] = read_symmetry_number(cell);
    if (!conditions.symmetry.overrides[role.slot()])
      return invalid_cell(std::string(role.csv_column) + "_sigma", cell, "a whole number from 1 to 1000");
  }
  for (ElectronicChoice& choice : conditions.electronic) choice.spin_orbit = conditions.electronic[0].spin_orbit;
  for (const Role& role : ROLES) {
    const std::string& cell = row.levels[role.slot()];
    if (cell.empty()) continue;
    conditions.electronic[role.slot()].levels = read_levels(cell);
    if (!conditions.electronic[role.slot()].levels)
      return invalid_cell(std::string(role.csv_column) + "_levels", cell,
                          "degeneracy:energy pairs such as 2:0,2:139.2");
  }
  return read_thermo_cells(row, conditions);
}

}  // namespace

SpeciesPick pick_from_reading(const Role& role, const std::string& file, const FileReading& reading,
                              const std::optional<JobNumber>& job, bool role_test) {
  if (reading.error) {
    try {
      std::rethrow_exception(reading.error);
    } catch (const ReadError& error) {
      return {nullptr, read_failure(error, role, file), std::nullopt};
    } catch (const std::bad_alloc&) {
      return {nullptr, CheckFailure{std::string(role.name) + ": " + file, "out of memory"}, std::nullopt};
    }
  }
  // The table's pass gave the cache every job a row can name: one not kept is a fault here.
  const JobAt job_at = [&reading, &file](std::size_t index) -> std::shared_ptr<const Estructura> {
    const std::optional<std::size_t> position = reading.kept.position(index);
    if (!position) throw std::logic_error(file + ": job " + std::to_string(index + 1) + " was not kept");
    return reading.borrowed[*position];
  };
  return pick_job(role, file, reading.kept.job_count, job_at, job, role_test);
}

std::string resolve_species_path(const std::filesystem::path& table_folder, const std::string& cell) {
  if (cell.empty()) return {};
  const std::filesystem::path path(cell);
  return (path.is_absolute() ? path : table_folder / path).lexically_normal().string();
}

std::string row_title(const BatchRow& row) { return row.title.empty() ? RunRequest{}.title : row.title; }

RowRun run_batch_row(const BatchRow& row, const RowFiles& paths, const FileCache& cache) {
  RowRun run;
  run.summary.row = row.number;
  run.summary.title = row_title(row);
  run.summary.channel_cells = read_channel_cells(row);
  run.summary.kind = read_kind_cell(row.kind);
  auto fail = [&run](const CheckFailure& failure) {
    run.summary.status = RowStatus::error;
    run.summary.message = failure.title + ": " + failure.text;
    run.messages.push_back(run.summary.message);
    return std::move(run);
  };

  RowConditions conditions;
  if (auto failure = read_conditions(row, conditions)) return fail(*failure);
  const std::optional<RowKind>& kind = run.summary.kind;
  if (!kind) return fail(invalid_cell("kind", row.kind, "tst or electron-transfer"));
  if (*kind == RowKind::electron_transfer) {
    TransferRow transfer = run_transfer_row(row, paths, cache, conditions.diffusion, conditions.jobs);
    for (std::string& note : transfer.notes) run.messages.push_back(std::move(note));
    if (transfer.failure) return fail(*transfer.failure);
    const ElectronTransferResult& step = *transfer.outcome->result;
    run.summary.numbers = transfer_summary_numbers(step);
    // A + B -> A+ + B-: two reactants, two products.
    run.summary.equilibrium = transfer_equilibrium(step);
    run.transfer = std::move(transfer.outcome);
    // Its species' names for a diagram, as a run's.
    for (const Role& role : ROLES)
      if (!paths.species[role.slot()].empty())
        run.file_labels[role.slot()] =
            std::filesystem::path(cell_items(row.species[role.slot()]).front()).filename().string();
    run.names = row.names;
    return run;
  }
  if (auto failure = transfer_cells_in_tst_row(row)) return fail(*failure);

  // The row as the options of `korvan-cli run` (an empty cell is the option
  // left out), loaded and run as `run` loads and runs them.
  RunOptions options;
  options.title = run.summary.title;
  for (const Role& role : ROLES) {
    const std::size_t i = role.slot();
    if (paths.species[i].empty()) continue;
    options.conformer_files[i] = cell_items(row.species[i]);
    options.files[i] = options.conformer_files[i].front();
    options.conformer_jobs[i] = conditions.jobs[i];
    options.single_point_files[i] = cell_items(row.single_points[i]);
    options.single_point_jobs[i] = conditions.single_point_jobs[i];
    const SpeciesInputNames names{std::string(role.csv_column), std::string(role.job_column), single_point_column(role),
                                  single_point_job_column(role)};
    if (auto error = species_input_error(species_input(options, i), names)) return fail({"Invalid table cell", *error});
  }
  if (!row.degeneracy.empty()) options.degeneracy = row.degeneracy;
  options.conformers = conformer_choice_name(conditions.conformers);
  options.cage = conditions.cage;
  options.print_data = conditions.print_data;
  options.diffusion = conditions.diffusion;
  options.solvent = row.solvent;
  options.radius_1 = row.radius1;
  options.radius_2 = row.radius2;
  options.distance = row.distance;
  options.viscosity = row.viscosity;
  options.thermo = THERMO_SOURCE_NAMES[static_cast<std::size_t>(conditions.thermo)];  // the role test it takes
  // The items as written name the files in messages; the cache holds them
  // under their paths, in the same order.
  const SpeciesReader from_cache = [&](const Role& role, const std::string& file, const std::optional<JobNumber>& job,
                                       bool role_test) {
    const std::size_t i = role.slot();
    const std::string* path = &file;
    for (std::size_t k = 0; k < options.conformer_files[i].size(); ++k)
      if (options.conformer_files[i][k] == file) path = &paths.species[i][k];
    if (path == &file)
      for (std::size_t k = 0; k < options.single_point_files[i].size(); ++k)
        if (options.single_point_files[i][k] == file) path = &paths.single_points[i][k];
    return pick_from_reading(role, file, cache.get(*path), job, role_test);
  };
  PathwayLoad load = load_pathway_request(options, from_cache);
  run.file_labels = load.file_labels;
  run.names = row.names;
  for (std::string& note : load.notes) run.messages.push_back(std::move(note));
  if (load.failure) return fail(*load.failure);
  RunRequest& request = load.request;
  request.symmetry = conditions.symmetry;  // read and checked from its cells already
  request.electronic = conditions.electronic;
  request.treatment = conditions.treatment;
  request.temperature_K = conditions.temperature;

  RunOutcome outcome = perform_run(request);
  if (outcome.failure) return fail(*outcome.failure);
  run.record = std::move(outcome.record);
  run.summary.numbers = summary_numbers(*run.record);
  run.summary.equilibrium = record_equilibrium(*run.record);
  if (outcome.warning) {
    run.summary.status = RowStatus::warning;
    run.summary.message = outcome.warning->title + ": " + outcome.warning->text;
    run.messages.push_back(run.summary.message);
  }
  if (outcome.note) run.messages.push_back(outcome.note->title + ": " + outcome.note->text);
  for (const CheckFailure& note : outcome.conformer_notes) run.messages.push_back(note.title + ": " + note.text);
  for (const CheckFailure& note : outcome.notes) run.messages.push_back(note.title + ": " + note.text);
  // Notes go to stderr only: the row's status and message stay the run's.
  if (auto note = temperature_mismatch_note(*run.record)) run.messages.push_back(note->title + ": " + note->text);
  return run;
}

}  // namespace korvan
