#include "cli/batch/batch_runner.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <thread>
#include <unordered_set>

#include "cli/batch/batch_profiles.h"
#include "cli/batch/batch_reactions.h"
#include "cli/batch/batch_row.h"
#include "cli/batch/batch_summary.h"
#include "cli/batch/batch_table.h"
#include "cli/batch/progress_line.h"
#include "cli/usage_error.h"
#include "core/files/text_file_writer.h"
#include "core/report/reactions_text.h"
#include "core/report/results_file.h"
#include "core/report/run_texts.h"

namespace korvan {
namespace {

using RowPaths = std::array<std::string, ROLE_COUNT>;

// Each row's species paths, and the distinct paths in order of first use so
// the readers start with the files the first rows need.
std::vector<std::string> collect_paths(const std::vector<BatchRow>& rows, const std::filesystem::path& folder,
                                       std::vector<RowPaths>& row_paths) {
  std::vector<std::string> distinct;
  std::unordered_set<std::string> seen;
  row_paths.reserve(rows.size());
  for (const BatchRow& row : rows) {
    RowPaths paths;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      paths[i] = resolve_species_path(folder, row.species[i]);
      if (!paths[i].empty() && seen.insert(paths[i]).second) distinct.push_back(paths[i]);
    }
    row_paths.push_back(std::move(paths));
  }
  return distinct;
}

unsigned reader_threads(unsigned asked) {
  if (asked > 0) return asked;
  return std::max(1u, std::thread::hardware_concurrency());
}

bool write_output(const std::filesystem::path& path, const std::string& text, std::ostream& err) {
  try {
    write_text_file(path, text);
    return true;
  } catch (const SaveError& error) {
    err << "korvan-cli: Save error: " << error.what() << '\n';
    return false;
  }
}

// Each row's Gamma into its summary, once every channel is known.
void fill_branching(std::vector<RowSummary>& summaries, const std::vector<Reaction>& reactions) {
  const auto branching = branching_by_row(reactions);
  for (RowSummary& summary : summaries)
    if (const auto found = branching.find(summary.row); found != branching.end()) summary.branching = found->second;
}

}  // namespace

int run_batch(const BatchOptions& options, std::ostream& out, std::ostream& err, const FileReader& reader) {
  std::optional<BatchProfiles> profiles;
  if (options.profiles) {
    if (auto error = profile_format_error(options.profile_format)) return usage_error(err, *error);
    if (auto error = profile_file_error("--profiles", "diagram." + options.profile_format))
      return usage_error(err, *error);
    profiles.emplace(*options.profiles, options.profile_format,
                     options.profile_enthalpy ? ProfileQuantity::enthalpy : ProfileQuantity::free_energy);
  }
  std::vector<BatchRow> rows;
  try {
    rows = read_batch_table(options.table);
  } catch (const TableError& error) {
    err << "korvan-cli: " << error.what() << '\n';
    return 2;
  }

  std::vector<RowPaths> row_paths;
  const std::vector<std::string> files = collect_paths(rows, options.table.parent_path(), row_paths);
  ProgressLine progress(err, options.stderr_is_terminal, rows.size());
  FileCache cache(files, reader_threads(options.threads), reader);

  std::vector<RowSummary> summaries;
  std::vector<Ejecucion> records;
  const bool print_panels = !options.save && !options.csv && !options.json;
  summaries.reserve(rows.size());
  bool any_failed = false;
  bool written = !profiles || profiles->prepare(err);
  if (!written) profiles.reset();
  const bool has_channels = !rows.empty() && rows.front().channel.has_value();
  ReactionChannels channels;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (const std::string& path : row_paths[r])
      while (!path.empty() && !cache.wait_for(path, std::chrono::milliseconds(100))) progress.update(r);
    RowRun run = run_batch_row(rows[r], row_paths[r], cache);
    if (!run.messages.empty()) progress.clear();
    for (const std::string& message : run.messages)
      err << "korvan-cli: row " << rows[r].number << " (" << run.summary.title << "): " << message << '\n';
    any_failed |= run.summary.status == RowStatus::error;
    if (has_channels) channels.add(run.summary.channel_cells->channel, channel_entry(run));
    if (profiles) written &= profiles->add_row(rows[r], run, err);
    if (run.record) {
      // The panels' texts of a kept row, as `korvan-cli run` prints them.
      if (print_panels) {
        const PanelTexts panels = panel_texts(*run.record, run.file_labels);
        out << panels.results << panels.details;
      }
      records.push_back(std::move(*run.record));
    }
    summaries.push_back(std::move(run.summary));
    progress.update(r + 1);
  }
  progress.finish(rows.size());
  if (profiles) written &= profiles->finish(err);
  const std::vector<Reaction> reactions = channels.reactions();
  if (has_channels) {
    fill_branching(summaries, reactions);
    out << reactions_block(reactions);
  } else if (options.reactions) {
    err << "korvan-cli: --reactions: the table has no channel column\n";
  }

  if (options.save) written &= write_output(*options.save, results_file_text(records), err);
  if (options.csv) written &= write_output(*options.csv, summary_csv(summaries), err);
  if (options.json) written &= write_output(*options.json, summary_json(summaries), err);
  if (options.reactions)
    written &= write_output(*options.reactions, reactions_text_for(*options.reactions, reactions), err);
  return any_failed || !written ? 1 : 0;
}

}  // namespace korvan
