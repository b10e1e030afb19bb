#include "cli/batch/batch_runner.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "cli/batch/batch_profiles.h"
#include "cli/batch/batch_reactions.h"
#include "cli/batch/batch_row.h"
#include "cli/batch/batch_summary.h"
#include "cli/batch/batch_table.h"
#include "cli/batch/progress_line.h"
#include "cli/batch/row_queue.h"
#include "cli/batch/table_index.h"
#include "cli/failure_report.h"
#include "cli/output_paths.h"
#include "cli/output_spool.h"
#include "cli/save_report.h"
#include "cli/usage_error.h"
#include "core/engine/role_names.h"
#include "core/files/text_file_writer.h"
#include "core/report/reactions_text.h"
#include "core/report/results_file.h"
#include "core/report/run_texts.h"
#include "core/report/terminal_text.h"

namespace korvan {
namespace {

// Each species cell item's path, resolved once: a table names the same
// files again and again, and resolving a path is a good part of a row's work.
using CellPaths = std::unordered_map<std::string, std::string>;

RowFiles row_paths(const BatchRow& row, const std::filesystem::path& folder, const CellPaths& known) {
  RowFiles paths;
  auto resolve = [&](const std::string& cell, std::vector<std::string>& into) {
    // A cell holding a NUL fails its row unread: the system would read a shorter name.
    if (cell.find('\0') != std::string::npos) return;
    for (const std::string& item : cell_items(cell)) {
      const auto found = known.find(item);
      into.push_back(found != known.end() ? found->second : resolve_species_path(folder, item));
    }
  };
  for (std::size_t i = 0; i < ROLE_COUNT; ++i) {
    resolve(row.species[i], paths.species[i]);
    resolve(row.single_points[i], paths.single_points[i]);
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

// What the pass over the whole table gives: a table that cannot be used is
// refused before anything runs. The distinct paths come in order of first
// use, so the readers start with the files the first rows need.
struct TableFacts {
  std::vector<std::string> files;
  CellPaths paths;                // of every species cell
  std::vector<NamedPath> inputs;  // the first cell naming each file, for the check of the outputs
  std::size_t rows = 0;
  bool channels = false;       // the table has a channel column
  bool channel_cells = false;  // it has a channel or a fraction column: the summaries end in their fields
};

TableFacts table_facts(const TableIndex& index, const std::filesystem::path& folder) {
  TableFacts facts;
  facts.rows = index.rows;
  for (const BatchTableReader::CellTarget& target : index.targets) {
    // As the rows have them: a table without rows has no channel cells.
    if (index.rows == 0 || !target.optional_field) continue;
    facts.channels = facts.channels || target.optional_field == &BatchRow::channel;
    facts.channel_cells = true;
  }
  std::unordered_set<std::string> seen;
  for (const CellUse& use : index.first_uses) {
    // A cell holding a NUL fails its row unread.
    if (use.cell.empty() || use.cell.find('\0') != std::string::npos) continue;
    const Role& role = ROLES[use.slot % ROLE_COUNT];
    const std::string column = use.slot < ROLE_COUNT ? std::string(role.csv_column) : single_point_column(role);
    for (const std::string& item : cell_items(use.cell)) {
      if (item.empty()) continue;
      std::string path = resolve_species_path(folder, item);
      facts.paths.emplace(item, path);
      if (!seen.insert(path).second) continue;
      facts.inputs.push_back({"the " + column + " cell of row " + std::to_string(use.row), path});
      facts.files.push_back(std::move(path));
    }
  }
  return facts;
}

// Rows of a chunk: a thread takes a chunk at a time, so that the threads meet
// once per chunk, not per row (a row takes some microseconds).
constexpr std::size_t CHUNK_ROWS = 128;
// Chunks taken and not yet written, per thread, at most, and the text the
// chunks done and waiting may hold: enough to keep every thread busy while an
// earlier chunk takes longer (a thread the system sets aside for a few
// milliseconds holds back every chunk after its own), little enough that a
// million rows with all three outputs stay near 50 MB (a byte of text held
// costs some three of memory, with the allocator's own: 8 MB gave 52-66 MB).
constexpr std::size_t CHUNKS_AHEAD_PER_THREAD = 16;
constexpr std::size_t TEXT_AHEAD_BYTES = std::size_t{4} << 20;

// The table indexed in chunks. A table with a fault is read row by row, which
// names the first one. Throws TableError.
TableIndex index_whole_table(const TableBytes& bytes, const std::function<std::unique_ptr<BatchTableReader>()>& open) {
  if (std::optional<TableIndex> index = index_table(bytes, CHUNK_ROWS)) return std::move(*index);
  const std::unique_ptr<BatchTableReader> rows = open();
  for (BatchRow row; rows->next(row);) {
  }
  // No fault row by row: the table changed in between.
  if (std::optional<TableIndex> index = index_table(bytes, CHUNK_ROWS)) return std::move(*index);
  throw TableError(bytes.name() + ": changed while it was read");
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
  } catch (const SpoolError& error) {
    report_failure(err, error.place(), error.reason());
    return false;
  } catch (const SaveError& error) {
    report_save_error(err, error);
    return false;
  }
}

}  // namespace

// More threads than cores would only take turns on them.
unsigned batch_threads(unsigned asked) {
  if (asked > 0) return asked;
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (::sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0)
    return static_cast<unsigned>(CPU_COUNT(&cores));
  return std::max(1u, std::thread::hardware_concurrency());
}

int run_batch(const BatchOptions& options, std::ostream& out, std::ostream& err, const FileReader& reader) {
  // Outputs that would replace the table, a Gaussian file or one another are
  // refused before anything is read or written.
  const std::vector<NamedPath> outputs = given_paths({{"--save", options.save.value_or("")},
                                                      {"--csv", options.csv.value_or("")},
                                                      {"--json", options.json.value_or("")},
                                                      {"--reactions", options.reactions.value_or("")}});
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
  const unsigned threads = batch_threads(options.threads);
  std::string table_text;  // a table that cannot be read twice (a pipe), held
  std::unique_ptr<TableBytes> bytes;
  const auto open_table = [&] {
    return table_text.empty() && std::filesystem::is_regular_file(options.table)
               ? std::make_unique<BatchTableReader>(options.table)
               : std::make_unique<BatchTableReader>(table_text, options.table.string());
  };
  TableIndex index;
  try {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(options.table, ignored)) {
      bytes = std::make_unique<TableBytes>(options.table);
    } else {
      table_text = read_table_text(options.table);
      bytes = std::make_unique<TableBytes>(table_text, options.table.string());
    }
    index = index_whole_table(*bytes, open_table);
  } catch (const TableError& error) {
    return usage_error(err, error.what());
  }
  TableFacts facts = table_facts(index, folder);
  if (!outputs.empty())
    if (auto clash = output_clash(outputs, facts.inputs)) return usage_error(err, *clash);
  if (profiles) {
    facts.inputs.push_back({"the table", options.table});
    try {
      if (auto clash = profiles->clash(open_table, facts.inputs, outputs)) return usage_error(err, *clash);
    } catch (const TableError&) {
      // The table changed since its first pass; its rows are cut where it now fails.
    }
  }

  ProgressLine progress(err, options.stderr_is_terminal, facts.rows);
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
  if (options.csv && stream_summaries) csv.emplace().append(summary_csv_header(facts.channel_cells));
  if (options.json && stream_summaries) json.emplace();
  std::optional<SummaryJsonStream> json_entries;
  if (json) json_entries.emplace([&json](std::string_view text) { json->append(text); });

  const bool keep_records = facts.channels || profiles.has_value();
  // A chunk's rows read from the table and computed, with their outputs'
  // texts, on a worker; the caller only writes them.
  const bool save_blocks = results.has_value(), csv_lines = csv.has_value(), json_lines = json.has_value();
  const auto compute_chunk = [&](std::size_t k) {
    ChunkResult result;
    std::vector<BatchRow> rows;
    // The table was indexed whole once already: a chunk can only fail to read
    // now if it changed in between, and then its rows are cut there.
    result.last = !read_chunk(*bytes, index, index.chunks[k], rows);
    result.messages.resize(rows.size());
    if (print_panels) result.panel_ends.reserve(rows.size());
    // Each text's room at once, from the size of this thread's last chunk: a
    // text grown by doubling holds up to twice its bytes, for every chunk in
    // flight.
    thread_local std::array<std::size_t, 4> bytes_per_row{};
    const std::array<std::string*, 4> texts = {&result.panels, &result.results, &result.csv, &result.json};
    for (std::size_t t = 0; t < texts.size(); ++t)
      texts[t]->reserve(rows.size() * (bytes_per_row[t] + bytes_per_row[t] / 8));
    for (const BatchRow& row : rows) {
      RowRun run;
      try {
        run = run_batch_row(row, row_paths(row, folder, facts.paths), cache);
      } catch (...) {
        result.error = std::current_exception();
        break;
      }
      std::string& messages = result.messages[result.rows];
      for (const std::string& message : run.messages)
        messages += std::string(CLI_PREFIX) + "row " + std::to_string(run.summary.row) + " (" +
                    terminal_text(run.summary.title) + "): " + terminal_text(message) + '\n';
      result.any_messages = result.any_messages || !messages.empty();
      if (run.record) {
        if (print_panels) {
          // The panels' texts of a kept row, as `korvan-cli run` prints them.
          const PanelTexts panels = panel_texts(*run.record, run.file_labels);
          result.panels += terminal_text(panels.results);
          result.panels += terminal_text(panels.details);
        }
        if (save_blocks) result.results += record_block(*run.record);
      }
      if (print_panels) result.panel_ends.push_back(result.panels.size());
      if (csv_lines) result.csv += summary_csv_line(run.summary, facts.channel_cells);
      if (json_lines) {
        if (!result.json.empty()) result.json += ",\n";
        result.json += summary_json_entry(run.summary);
      }
      result.failed = result.failed || run.summary.status == RowStatus::error;
      if (keep_records) result.runs.push_back(std::move(run));
      ++result.rows;
    }
    if (result.rows > 0)
      for (std::size_t t = 0; t < texts.size(); ++t) bytes_per_row[t] = texts[t]->size() / result.rows + 1;
    return result;
  };
  RowQueue queue(threads, index.chunks.size(), threads * CHUNKS_AHEAD_PER_THREAD, TEXT_AHEAD_BYTES, compute_chunk);

  bool any_failed = false;
  std::size_t done = 0;
  for (;;) {
    ChunkResult* taken = queue.take(std::chrono::milliseconds(100));
    if (!taken) {
      if (queue.finished()) break;
      progress.update(done);
      continue;
    }
    if (taken->any_messages || keep_records) {
      // Row by row: a row's stderr lines come before its panels, as in a run.
      std::size_t panels_from = 0;
      for (std::size_t i = 0; i < taken->rows; ++i) {
        if (!taken->messages[i].empty()) {
          progress.clear();
          err << taken->messages[i];
        }
        if (keep_records) {
          RowRun& run = taken->runs[i];
          if (facts.channels) channels.add(run.summary.channel_cells->channel, channel_entry(run));
          if (profiles) profiles->add_row(run);
          if (!stream_summaries) summaries.push_back(std::move(run.summary));
        }
        if (print_panels) {
          out << std::string_view(taken->panels).substr(panels_from, taken->panel_ends[i] - panels_from);
          panels_from = taken->panel_ends[i];
        }
      }
    } else {
      out << taken->panels;
    }
    any_failed = any_failed || taken->failed;
    if (results) results->append(taken->results);
    if (csv) csv->append(taken->csv);
    if (json_entries && !taken->json.empty()) json_entries->add(taken->json);
    done += taken->rows;
    progress.update(done);
    if (taken->error) std::rethrow_exception(taken->error);
  }
  progress.finish(done);
  if (json_entries) json_entries->finish();
  const std::vector<Reaction> reactions = channels.reactions();
  if (facts.channels) {
    fill_branching(summaries, reactions);
    out << terminal_text(reactions_block(reactions));  // names and titles from the table
  } else if (options.reactions) {
    report_failure(err, "--reactions", "the table has no channel column");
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
  // The pictures last: the text outputs are on disk whatever befalls them.
  if (profiles) written &= profiles->finish(err);
  return any_failed || !written ? 1 : 0;
}

}  // namespace korvan
