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
#include "cli/output_paths.h"
#include "core/files/text_file_writer.h"
#include "core/report/reactions_text.h"
#include "core/report/results_file.h"
#include "core/report/run_texts.h"
#include "core/report/terminal_text.h"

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
      // A cell holding a NUL fails its row unread: the system would read a shorter name.
      if (row.species[i].find('\0') != std::string::npos) continue;
      paths[i] = resolve_species_path(folder, row.species[i]);
      if (!paths[i].empty() && seen.insert(paths[i]).second) distinct.push_back(paths[i]);
    }
    row_paths.push_back(std::move(paths));
  }
  return distinct;
}

// Relative cells name files beside the table; a table read from a pipe or a
// terminal (/dev/stdin, a process substitution) has no folder of its own, and
// they are taken from the working directory.
std::filesystem::path table_folder(const std::filesystem::path& table) {
  namespace fs = std::filesystem;
  std::error_code ignored;
  if (!fs::is_regular_file(table, ignored)) return {};
  // /dev/stdin, /dev/fd/N, /proc/self/fd/N: a redirected file has its folder elsewhere.
  const fs::path folder = fs::absolute(table, ignored).lexically_normal().parent_path();
  if (folder == "/dev" || folder == "/dev/fd" || (folder.filename() == "fd" && *std::next(folder.begin()) == "proc"))
    return {};
  return table.parent_path();
}

std::vector<NamedPath> given_outputs(const BatchOptions& options) {
  std::vector<NamedPath> outputs;
  if (options.save) outputs.push_back({"--save", *options.save});
  if (options.csv) outputs.push_back({"--csv", *options.csv});
  if (options.json) outputs.push_back({"--json", *options.json});
  if (options.reactions) outputs.push_back({"--reactions", *options.reactions});
  return outputs;
}

// The first cell naming each file the rows read, for the check of the outputs.
std::vector<NamedPath> species_inputs(const std::vector<BatchRow>& rows, const std::vector<RowPaths>& row_paths) {
  std::vector<NamedPath> inputs;
  std::unordered_set<std::string> seen;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (const Role& role : ROLES) {
      const std::string& path = row_paths[r][role.slot()];
      if (!path.empty() && seen.insert(path).second)
        inputs.push_back(
            {"the " + std::string(role.csv_column) + " cell of row " + std::to_string(rows[r].number), path});
    }
  return inputs;
}

int usage_error(std::ostream& err, const std::string& text) {
  err << "korvan-cli: " << text << '\n';
  return 2;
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
    err << "korvan-cli: Save error: " << terminal_text(error.what()) << '\n';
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
  // Outputs that would replace the table, a Gaussian file or one another are
  // refused before anything is read or written.
  const std::vector<NamedPath> outputs = given_outputs(options);
  if (auto clash = output_clash(outputs, {{"the table", options.table}})) return usage_error(err, *clash);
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
    return usage_error(err, terminal_text(error.what()));
  }

  std::vector<RowPaths> row_paths;
  const std::vector<std::string> files = collect_paths(rows, table_folder(options.table), row_paths);
  if (!outputs.empty())
    if (auto clash = output_clash(outputs, species_inputs(rows, row_paths))) return usage_error(err, *clash);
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
      err << "korvan-cli: row " << rows[r].number << " (" << terminal_text(run.summary.title)
          << "): " << terminal_text(message) << '\n';
    any_failed |= run.summary.status == RowStatus::error;
    if (has_channels) channels.add(run.summary.channel_cells->channel, channel_entry(run));
    if (profiles) written &= profiles->add_row(rows[r], run, err);
    if (run.record) {
      // The panels' texts of a kept row, as `korvan-cli run` prints them.
      if (print_panels) {
        const PanelTexts panels = panel_texts(*run.record, run.file_labels);
        out << terminal_text(panels.results) << terminal_text(panels.details);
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
