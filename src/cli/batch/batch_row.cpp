#include "cli/batch/batch_row.h"

#include "cli/batch/file_cache.h"
#include "cli/batch/table_cells.h"
#include "cli/species_loader.h"
#include "core/engine/pathway_run.h"
#include "core/gaussian/read_log_gaussian.h"

namespace korvan {
namespace {

const std::array<std::string_view, 5> JOB_COLUMN_NAMES = {"react1_job", "react2_job", "ts_job", "prod1_job",
                                                          "prod2_job"};

CheckFailure invalid_cell(std::string_view column, const std::string& cell, std::string_view expected) {
  return {"Invalid table cell", std::string(column) + ": \"" + cell + "\" is not " + std::string(expected)};
}

struct RowConditions {
  bool cage = false;
  bool print_data = false;
  bool diffusion = false;
  std::array<std::optional<long long>, 5> jobs;
};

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
  for (std::size_t i = 0; i < row.jobs.size(); ++i) {
    if (row.jobs[i].empty()) continue;
    conditions.jobs[i] = read_job_cell(row.jobs[i]);
    if (!conditions.jobs[i]) return invalid_cell(JOB_COLUMN_NAMES[i], row.jobs[i], "a job number");
  }
  return std::nullopt;
}

// A file's reading as `korvan-cli run` would have loaded it: the read error,
// or the job pick and role test on its structures.
SpeciesPick pick_from_reading(std::string_view role, const std::string& file, const FileReading& reading,
                              std::optional<long long> job) {
  if (reading.error) {
    try {
      std::rethrow_exception(reading.error);
    } catch (const ReadError& error) {
      return {nullptr, read_failure(error, file), std::nullopt};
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

RowRun run_batch_row(const BatchRow& row, const std::array<std::string, 5>& paths, const FileCache& cache) {
  RowRun run;
  run.summary.row = row.number;
  run.summary.title = row_title(row);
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
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (paths[i].empty()) continue;
    run.file_labels[i] = std::filesystem::path(row.species[i]).filename().string();
    SpeciesPick pick = pick_from_reading(ROLE_NAMES[i], row.species[i], cache.get(paths[i]), conditions.jobs[i]);
    if (pick.note) run.messages.push_back(*pick.note);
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
  return run;
}

}  // namespace korvan
