#include "cli/batch/batch_runner.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>
#include <unordered_set>

#include "cli/batch/batch_profiles.h"
#include "cli/batch/batch_reactions.h"
#include "cli/batch/batch_row.h"
#include "cli/batch/batch_summary.h"
#include "cli/batch/batch_table.h"
#include "cli/batch/progress_line.h"
#include "cli/batch/row_queue.h"
#include "cli/output_paths.h"
#include "cli/output_spool.h"
#include "cli/save_report.h"
#include "core/files/text_file_writer.h"
#include "core/report/reactions_text.h"
#include "core/report/results_file.h"
#include "core/report/run_texts.h"
#include "core/report/terminal_text.h"

namespace korvan {
namespace {

using RowPaths = std::array<std::string, ROLE_COUNT>;

RowPaths row_paths(const BatchRow& row, const std::filesystem::path& folder) {
  RowPaths paths;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // A cell holding a NUL fails its row unread: the system would read a shorter name.
    if (row.species[i].find('\0') != std::string::npos) continue;
    paths[i] = resolve_species_path(folder, row.species[i]);
  }
  return paths;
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

int usage_error(std::ostream& err, const std::string& text) {
  err << "korvan-cli: " << text << '\n';
  return 2;
}

// A first pass over the whole table: a table that cannot be used is refused
// before anything runs. Gives the distinct paths in order of first use, so
// the readers start with the files the first rows need, and the row count.
struct TableFacts {
  std::vector<std::string> files;
  std::vector<NamedPath> inputs;  // the first cell naming each file, for the check of the outputs
  std::size_t rows = 0;
  bool channels = false;       // the table has a channel column
  bool channel_cells = false;  // it has a channel or a fraction column: the summaries end in their fields
};

TableFacts check_table(BatchTableReader& table, const std::filesystem::path& folder) {
  TableFacts facts;
  std::unordered_set<std::string> seen;
  std::unordered_set<std::string> seen_cells;  // a table names the same files again and again
  for (BatchRow row; table.next(row); ++facts.rows) {
    facts.channels = facts.channels || row.channel.has_value();
    facts.channel_cells = facts.channel_cells || row.channel.has_value() || row.fraction.has_value();
    bool new_cell = false;
    for (const std::string& cell : row.species) new_cell = seen_cells.insert(cell).second || new_cell;
    if (!new_cell) continue;
    const RowPaths paths = row_paths(row, folder);
    for (const Role& role : ROLES) {
      const std::string& path = paths[role.slot()];
      if (path.empty() || !seen.insert(path).second) continue;
      facts.files.push_back(path);
      facts.inputs.push_back(
          {"the " + std::string(role.csv_column) + " cell of row " + std::to_string(row.number), path});
    }
  }
  return facts;
}

// Rows ahead of the one written next, per thread: enough to keep every
// thread busy while an earlier row takes longer, few enough to hold.
constexpr std::size_t ROWS_AHEAD_PER_THREAD = 128;

unsigned reader_threads(unsigned asked) {
  if (asked > 0) return asked;
  return std::max(1u, std::thread::hardware_concurrency());
}

// Each row's Gamma into its summary, once every channel is known.
void fill_branching(std::vector<RowSummary>& summaries, const std::vector<Reaction>& reactions) {
  const auto branching = branching_by_row(reactions);
  for (RowSummary& summary : summaries)
    if (const auto found = branching.find(summary.row); found != branching.end()) summary.branching = found->second;
}

bool save_output(OutputSpool& spool, const std::filesystem::path& path, std::ostream& err) {
  try {
    spool.save(path);
    return true;
  } catch (const SaveError& error) {
    report_save_error(err, error);
    return false;
  }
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
  const std::filesystem::path folder = table_folder(options.table);
  TableFacts facts;
  std::unique_ptr<BatchTableReader> table;
  std::string table_text;  // a table that cannot be read twice (a pipe), held
  try {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(options.table, ignored)) {
      BatchTableReader first_pass(options.table);
      facts = check_table(first_pass, folder);
      table = std::make_unique<BatchTableReader>(options.table);
    } else {
      table_text = read_table_text(options.table);
      BatchTableReader first_pass(table_text, options.table.string());
      facts = check_table(first_pass, folder);
      table = std::make_unique<BatchTableReader>(table_text, options.table.string());
    }
  } catch (const TableError& error) {
    return usage_error(err, terminal_text(error.what()));
  }
  if (!outputs.empty())
    if (auto clash = output_clash(outputs, facts.inputs)) return usage_error(err, *clash);
  if (profiles) {
    facts.inputs.push_back({"the table", options.table});
    auto open_table = [&] {
      return table_text.empty() && std::filesystem::is_regular_file(options.table)
                 ? std::make_unique<BatchTableReader>(options.table)
                 : std::make_unique<BatchTableReader>(table_text, options.table.string());
    };
    try {
      if (auto clash = profiles->clash(open_table, facts.inputs, outputs)) return usage_error(err, *clash);
    } catch (const TableError&) {
      // The table changed since its first pass; its rows are cut where it now fails.
    }
  }

  ProgressLine progress(err, options.stderr_is_terminal, facts.rows);
  const unsigned threads = reader_threads(options.threads);
  FileCache cache(facts.files, threads, reader);

  const bool print_panels = !options.save && !options.csv && !options.json;
  // The summaries of a table with channels wait for the last row, which
  // gives every row its branching; the others go out row by row.
  const bool stream_summaries = !facts.channels;
  std::vector<RowSummary> summaries;
  bool written = !profiles || profiles->prepare(err);
  if (!written) profiles.reset();
  ReactionChannels channels;
  std::optional<OutputSpool> results, csv, json;
  if (options.save) results.emplace();
  if (options.csv && stream_summaries) (csv.emplace()).append(summary_csv_header(facts.channel_cells));
  if (options.json && stream_summaries) json.emplace();
  std::optional<SummaryJsonStream> json_entries;
  if (json) json_entries.emplace([&json](std::string_view text) { json->append(text); });

  const bool keep_records = facts.channels || profiles.has_value();
  // The table was read whole once already: it can only fail now if it
  // changed in between, and then its rows are cut there.
  const auto next_row = [&table](BatchRow& row) {
    try {
      return table->next(row);
    } catch (const TableError&) {
      return false;
    }
  };
  RowQueue queue(threads, threads * ROWS_AHEAD_PER_THREAD, next_row, [&](const BatchRow& row) {
    RowResult result{run_batch_row(row, row_paths(row, folder), cache), {}, {}, {}, {}};
    if (result.run.record) {
      if (print_panels) {
        // The panels' texts of a kept row, as `korvan-cli run` prints them.
        const PanelTexts panels = panel_texts(*result.run.record, result.run.file_labels);
        result.panels = terminal_text(panels.results) + terminal_text(panels.details);
      }
      if (results) result.results_block = record_block(*result.run.record);
    }
    if (csv) result.csv_line = summary_csv_line(result.run.summary, facts.channel_cells);
    if (json) result.json_entry = summary_json_entry(result.run.summary);
    // The texts are made: the record goes unless the channels or the
    // profiles still read it, so that handing the row back copies little.
    if (!keep_records) result.run.record.reset();
    return result;
  });

  bool any_failed = false;
  std::size_t done = 0;
  for (;;) {
    RowResult* taken = queue.take(std::chrono::milliseconds(100));
    if (!taken) {
      if (queue.finished()) break;
      progress.update(done);
      continue;
    }
    RowRun& run = taken->run;
    if (!run.messages.empty()) progress.clear();
    for (const std::string& message : run.messages)
      err << "korvan-cli: row " << run.summary.row << " (" << terminal_text(run.summary.title)
          << "): " << terminal_text(message) << '\n';
    any_failed |= run.summary.status == RowStatus::error;
    if (facts.channels) channels.add(run.summary.channel_cells->channel, channel_entry(run));
    if (profiles) written &= profiles->add_row(run, err);
    out << taken->panels;
    if (results) results->append(taken->results_block);
    if (csv) csv->append(taken->csv_line);
    if (json_entries) json_entries->add(taken->json_entry);
    if (!stream_summaries) summaries.push_back(std::move(run.summary));
    progress.update(++done);
  }
  progress.finish(done);
  if (profiles) written &= profiles->finish(err);
  if (json_entries) json_entries->finish();
  const std::vector<Reaction> reactions = channels.reactions();
  if (facts.channels) {
    fill_branching(summaries, reactions);
    out << terminal_text(reactions_block(reactions));  // names and titles from the table
  } else if (options.reactions) {
    err << "korvan-cli: --reactions: the table has no channel column\n";
  }

  if (results) written &= save_output(*results, *options.save, err);
  if (options.csv)
    written &=
        csv ? save_output(*csv, *options.csv, err) : write_output_file(*options.csv, summary_csv(summaries), err);
  if (options.json)
    written &=
        json ? save_output(*json, *options.json, err) : write_output_file(*options.json, summary_json(summaries), err);
  if (options.reactions)
    written &= write_output_file(*options.reactions, reactions_text_for(*options.reactions, reactions), err);
  return any_failed || !written ? 1 : 0;
}

}  // namespace korvan
