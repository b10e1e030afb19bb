#include "cli/batch/batch_transfer_row.h"

#include <algorithm>

#include "cli/batch/file_cache.h"
#include "cli/batch/table_cells.h"
#include "cli/species_loader.h"
#include "core/engine/role_names.h"
#include "core/transfer/electron_transfer.h"

namespace korvan {
namespace {

CheckFailure invalid_cell(std::string_view column, std::string text) {
  return {"Invalid table cell", std::string(column) + ": " + std::move(text)};
}

struct VerticalCells {
  const std::string& file;
  const std::string& job;
};

std::array<VerticalCells, 2> vertical_cells(const BatchRow& row) {
  return {{{row.vertical1, row.vertical1_job}, {row.vertical2, row.vertical2_job}}};
}

// The cells a transition-state pathway has and a transfer has not.
std::optional<CheckFailure> tst_cells_in_transfer_row(const BatchRow& row) {
  const Role& ts = role_at(RoleIndex::TransitionState);
  if (!row.species[ts.slot()].empty())
    return invalid_cell(ts.csv_column, "an electron-transfer row has no transition state");
  for (const Role& role : ROLES) {
    if (!row.single_points[role.slot()].empty())
      return invalid_cell(single_point_column(role),
                          "an electron-transfer row takes its energies from its species' own files");
    if (row.species[role.slot()].find(';') != std::string::npos)
      return invalid_cell(role.csv_column, "an electron-transfer row takes one file per species, not conformers");
  }
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string& cell = vertical_cells(row)[i].file;
    if (cell.find('\0') != std::string::npos)
      return invalid_cell(TRANSFER_VERTICAL_ROLES[i].csv_column, "a file name cannot hold a NUL byte");
    if (cell.find(';') != std::string::npos)
      return invalid_cell(TRANSFER_VERTICAL_ROLES[i].csv_column, "one single point, not a list");
  }
  return std::nullopt;
}

// Both verticals or λ, as `korvan-cli transfer` takes them.
std::optional<CheckFailure> lambda_or_verticals(const BatchRow& row, std::optional<double>& lambda) {
  const bool vertical_1 = !row.vertical1.empty(), vertical_2 = !row.vertical2.empty();
  if (vertical_1 != vertical_2)
    return vertical_1 ? invalid_cell("vertical2", "needed with vertical1")
                      : invalid_cell("vertical1", "needed with vertical2");
  const bool given_lambda = !row.lambda.empty();
  if (vertical_1 && given_lambda)
    return invalid_cell("lambda", "give either λ or the two vertical single points, not both");
  if (!vertical_1 && !given_lambda)
    return invalid_cell("lambda", "an electron-transfer row needs vertical1 and vertical2, or lambda");
  if (given_lambda) {
    lambda = read_lambda_cell(row.lambda);
    if (!lambda)
      return invalid_cell("lambda", "\"" + row.lambda + "\" is not a reorganisation energy in kcal/mol above 0");
  }
  return std::nullopt;
}

}  // namespace

std::optional<CheckFailure> transfer_cells_in_tst_row(const BatchRow& row) {
  const std::array<std::pair<std::string_view, const std::string*>, 5> cells = {{
      {TRANSFER_VERTICAL_ROLES[0].csv_column, &row.vertical1},
      {TRANSFER_VERTICAL_ROLES[0].job_column, &row.vertical1_job},
      {TRANSFER_VERTICAL_ROLES[1].csv_column, &row.vertical2},
      {TRANSFER_VERTICAL_ROLES[1].job_column, &row.vertical2_job},
      {"lambda", &row.lambda},
  }};
  for (const auto& [column, cell] : cells)
    if (!cell->empty()) return invalid_cell(column, "only an electron-transfer row (kind electron-transfer) takes it");
  return std::nullopt;
}

TransferRow run_transfer_row(const BatchRow& row, const RowFiles& paths, const FileCache& cache, bool diffusion,
                             const std::array<std::vector<std::optional<JobNumber>>, ROLE_COUNT>& jobs) {
  TransferRow done;
  if ((done.failure = tst_cells_in_transfer_row(row))) return done;
  ElectronTransferRequest request;
  if ((done.failure = lambda_or_verticals(row, request.lambda_kcal))) return done;

  const auto take = [&](const Role& role, const std::string& file, const std::string& path,
                        const std::optional<JobNumber>& job, bool role_test) -> std::optional<JobSource> {
    const SpeciesPick pick = pick_from_reading(role, file, cache.get(path), job, role_test);
    if (pick.note) done.notes.push_back(*pick.note);
    for (const std::string& note : pick.job_notes) done.notes.push_back(note);
    if (pick.failure) {
      done.failure = pick.failure;
      return std::nullopt;
    }
    return JobSource{pick.structure, file, pick.job_number};
  };
  for (std::size_t i = 0; i < TRANSFER_SPECIES_COUNT; ++i) {
    const Role& role = role_at(TRANSFER_SPECIES_ROLES[i]);
    const std::string& cell = row.species[role.slot()];
    if (cell.empty()) {
      done.failure = invalid_cell(role.csv_column, "an electron-transfer row needs react1, react2, prod1 and prod2");
      return done;
    }
    const std::vector<std::optional<JobNumber>>& job = jobs[role.slot()];
    std::optional<JobSource> source =
        take(role, cell, paths.species[role.slot()].front(), job.empty() ? std::nullopt : job.front(), true);
    if (!source) return done;
    request.species[i] = std::move(*source);
  }
  const std::array<std::optional<JobSource>*, 2> verticals = {&request.vertical_1, &request.vertical_2};
  for (std::size_t i = 0; i < 2 && !request.lambda_kcal; ++i) {
    const Role& role = TRANSFER_VERTICAL_ROLES[i];
    const VerticalCells cells = vertical_cells(row)[i];
    std::optional<JobNumber> job;
    if (!cells.job.empty() && !(job = read_job_number(cells.job))) {
      done.failure = invalid_cell(role.job_column, "\"" + cells.job + "\" is not a job number");
      return done;
    }
    *verticals[i] = take(role, cells.file, paths.verticals[i].front(), job, false);
    if (!*verticals[i]) return done;
  }
  request.title = row_title(row);
  request.diffusion = diffusion;
  request.diffusion_boxes = {row.solvent, row.radius1, row.radius2, row.distance, row.viscosity};
  ElectronTransferOutcome outcome = compute_electron_transfer(request);
  if (outcome.failure) {
    done.failure = outcome.failure;
    return done;
  }
  for (const CheckFailure& note : outcome.notes) done.notes.push_back(note.title + ": " + note.text);
  done.outcome = std::move(outcome);
  return done;
}

SummaryNumbers transfer_summary_numbers(const ElectronTransferResult& result) {
  SummaryNumbers numbers;
  numbers.fill(NaN);
  const auto set = [&numbers](std::string_view name, double value) {
    const auto found = std::find(SUMMARY_NUMBER_NAMES.begin(), SUMMARY_NUMBER_NAMES.end(), name);
    if (found != SUMMARY_NUMBER_NAMES.end())
      numbers[static_cast<std::size_t>(found - SUMMARY_NUMBER_NAMES.begin())] = value;
  };
  set("Greact", result.delta_g);
  set("Gact", result.delta_g_act);
  set("rateCte", result.rate);
  set("temp", result.temperatureK);
  return numbers;
}

}  // namespace korvan
