#include "cli/batch/batch_row.h"

#include <new>

#include "cli/batch/file_cache.h"
#include "cli/batch/table_cells.h"
#include "cli/species_loader.h"
#include "core/engine/pathway_run.h"
#include "core/gaussian/read_log_gaussian.h"
#include "core/report/temperature_mismatch.h"

namespace korvan {
namespace {

CheckFailure invalid_cell(std::string_view column, const std::string& cell, std::string_view expected) {
  return {"Invalid table cell", std::string(column) + ": \"" + cell + "\" is not " + std::string(expected)};
}

struct RowConditions {
  bool cage = false;
  bool print_data = false;
  bool diffusion = false;
  std::array<std::optional<JobNumber>, ROLE_COUNT> jobs;
};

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
        FlagCell{"diffusion", row.diffusion, conditions.diffusion}}) {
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
  for (const Role& role : ROLES) {
    const std::string& cell = row.jobs[role.slot()];
    if (cell.empty()) continue;
    conditions.jobs[role.slot()] = read_job_number(cell);
    if (!conditions.jobs[role.slot()]) return invalid_cell(role.job_column, cell, "a job number");
  }
  return std::nullopt;
}

// A file's reading as `korvan-cli run` would have loaded it: the read error,
// or the job pick and role test on its structures.
SpeciesPick pick_from_reading(const Role& role, const std::string& file, const FileReading& reading,
                              const std::optional<JobNumber>& job) {
  if (reading.error) {
    try {
      std::rethrow_exception(reading.error);
    } catch (const ReadError& error) {
      return {nullptr, read_failure(error, role, file), std::nullopt};
    } catch (const std::bad_alloc&) {
      return {nullptr, CheckFailure{std::string(role.name) + ": " + file, "out of memory"}, std::nullopt};
    }
  }
  return pick_job(role, file, reading.structures, job);
}

}  // namespace

std::string resolve_species_path(const std::filesystem::path& table_folder, const std::string& cell) {
  if (cell.empty()) return {};
  const std::filesystem::path path(cell);
  return (path.is_absolute() ? path : table_folder / path).lexically_normal().string();
}

std::string row_title(const BatchRow& row) { return row.title.empty() ? "Title" : row.title; }

RowRun run_batch_row(const BatchRow& row, const std::array<std::string, ROLE_COUNT>& paths, const FileCache& cache) {
  RowRun run;
  run.summary.row = row.number;
  run.summary.title = row_title(row);
  run.summary.channel_cells = read_channel_cells(row);
  auto fail = [&run](const CheckFailure& failure) {
    run.summary.status = RowStatus::error;
    run.summary.message = failure.title + ": " + failure.text;
    run.messages.push_back(run.summary.message);
    return std::move(run);
  };

  RowConditions conditions;
  if (auto failure = read_conditions(row, conditions)) return fail(*failure);

  RunRequest request;
  request.title = run.summary.title;
  for (const Role& role : ROLES) {
    const std::size_t i = role.slot();
    if (paths[i].empty()) continue;
    run.file_labels[i] = std::filesystem::path(row.species[i]).filename().string();
    SpeciesPick pick = pick_from_reading(role, row.species[i], cache.get(paths[i]), conditions.jobs[i]);
    if (pick.note) run.messages.push_back(*pick.note);
    if (pick.termination_note) run.messages.push_back(*pick.termination_note);
    if (pick.failure) return fail(*pick.failure);
    request.species[i] = pick.structure;
  }
  request.cage_efects = conditions.cage;
  request.diffusion = conditions.diffusion;
  request.print_data = conditions.print_data;
  request.diffusion_boxes = {row.solvent, row.radius1, row.radius2, row.distance, row.viscosity};
  request.degeneracy = row.degeneracy.empty() ? "1" : row.degeneracy;

  RunOutcome outcome = perform_run(request);
  if (outcome.failure) return fail(*outcome.failure);
  run.record = std::move(outcome.record);
  run.summary.numbers = summary_numbers(*run.record);
  if (outcome.warning) {
    run.summary.status = RowStatus::warning;
    run.summary.message = outcome.warning->title + ": " + outcome.warning->text;
    run.messages.push_back(run.summary.message);
  }
  if (outcome.note) run.messages.push_back(outcome.note->title + ": " + outcome.note->text);
  for (const CheckFailure& note : outcome.notes) run.messages.push_back(note.title + ": " + note.text);
  // Notes go to stderr only: the row's status and message stay the run's.
  if (auto note = temperature_mismatch_note(*run.record)) run.messages.push_back(note->title + ": " + note->text);
  return run;
}

}  // namespace korvan
