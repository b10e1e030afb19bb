#include "cli/batch/batch_runner.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <thread>
#include <unordered_map>

#include "cli/batch/batch_profiles.h"
#include "cli/batch/batch_reactions.h"
#include "cli/batch/batch_row.h"
#include "cli/batch/batch_table.h"
#include "cli/batch/progress_line.h"
#include "cli/batch/row_queue.h"
#include "cli/batch/table_index.h"
#include "cli/document_stream.h"
#include "cli/failure_report.h"
#include "cli/job_number.h"
#include "cli/output_paths.h"
#include "cli/output_spool.h"
#include "cli/run_command.h"
#include "cli/save_report.h"
#include "cli/usage_error.h"
#include "core/engine/role_names.h"
#include "core/files/text_file_writer.h"
#include "core/report/batch_summary.h"
#include "core/report/json_array_stream.h"
#include "core/report/reactions_file.h"
#include "core/report/reactions_text.h"
#include "core/report/results_file.h"
#include "core/report/run_texts.h"
#include "core/report/terminal_text.h"
#include "core/report/transfer_texts.h"
#include "core/transfer/electron_transfer.h"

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
  resolve(row.vertical1, paths.verticals[0]);
  resolve(row.vertical2, paths.verticals[1]);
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
  std::vector<FileToRead> files;  // with the jobs of each that the rows name, or take as the last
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
  std::unordered_map<std::string, std::size_t> file_of_path;
  std::vector<std::set<std::size_t>> indices;  // of each file's wanted jobs
  for (const CellUse& use : index.first_uses) {
    // A cell holding a NUL fails its row unread.
    if (use.cell.empty() || use.cell.find('\0') != std::string::npos) continue;
    const Role& role = ROLES[use.slot % ROLE_COUNT];
    const std::string column = use.slot < ROLE_COUNT ? std::string(role.csv_column)
                               : use.slot < VERTICAL_CELL_SLOT
                                   ? single_point_column(role)
                                   : std::string(TRANSFER_VERTICAL_ROLES[use.slot - VERTICAL_CELL_SLOT].csv_column);
    const std::vector<std::string> items = cell_items(use.cell);
    const std::vector<std::string> jobs = cell_items(use.jobs);
    for (std::size_t k = 0; k < items.size(); ++k) {
      const std::string& item = items[k];
      if (item.empty()) continue;
      std::string path = resolve_species_path(folder, item);
      facts.paths.emplace(item, path);
      const auto [found, first] = file_of_path.emplace(path, facts.files.size());
      if (first) {
        facts.inputs.push_back({"the " + column + " cell of row " + std::to_string(use.row), path});
        facts.files.push_back({std::move(path), {}});
        indices.emplace_back();
      }
      // As a row picks it: the item's job, or the last without one. (A row
      // whose job cell holds more or fewer items than files fails before it
      // loads a job, unless it is an electron-transfer row, which takes the
      // first; a job that is no number fails it too.)
      if (k >= jobs.size()) {
        facts.files[found->second].wanted.last = true;
      } else if (const std::optional<JobNumber> number = read_job_number(jobs[k])) {
        if (const std::optional<std::size_t> job = job_index(*number, std::numeric_limits<std::size_t>::max()))
          indices[found->second].insert(*job);
      }
    }
  }
  for (std::size_t i = 0; i < facts.files.size(); ++i)
    facts.files[i].wanted.indices.assign(indices[i].begin(), indices[i].end());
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

// The table read and indexed, and what its pass found. Not moved once
// filled: `open` reads `text`.
struct BatchTable {
  std::filesystem::path folder;  // of the relative cells
  std::string text;              // a table that cannot be read twice (a pipe), held
  std::unique_ptr<TableBytes> bytes;
  TableIndex index;
  TableFacts facts;
  std::function<std::unique_ptr<BatchTableReader>()> open;  // reads the table again, row by row
};

// Reads and indexes the table and refuses, before anything runs, a table that
// cannot be used and outputs that would replace the table, a Gaussian file or
// one another. The usage error's exit code, or none.
std::optional<int> prepare_table(const BatchOptions& options, const std::vector<NamedPath>& outputs,
                                 std::optional<BatchProfiles>& profiles, BatchTable& table, std::ostream& err) {
  if (auto clash = output_clash(outputs, {{"the table", options.table}})) return usage_error(err, *clash);
  if (options.profiles) {
    if (auto error = profile_format_error(options.profile_format)) return usage_error(err, *error);
    if (auto error = picture_file_error("--profiles", "diagram." + options.profile_format))
      return usage_error(err, *error);
    if (auto error = picture_options_error(options.picture, "--profile-size", ENERGY_PROFILE_DEFAULT_SIZE))
      return usage_error(err, *error);
    profiles.emplace(*options.profiles, options.profile_format,
                     options.profile_enthalpy ? ProfileQuantity::enthalpy : ProfileQuantity::free_energy,
                     picture_options_geometry(options.picture, ENERGY_PROFILE_DEFAULT_SIZE));
  }
  table.folder = table_folder(options.table);
  table.open = [&options, &table] {
    return table.text.empty() && std::filesystem::is_regular_file(options.table)
               ? std::make_unique<BatchTableReader>(options.table)
               : std::make_unique<BatchTableReader>(table.text, options.table.string());
  };
  try {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(options.table, ignored)) {
      table.bytes = std::make_unique<TableBytes>(options.table);
    } else {
      table.text = read_table_text(options.table);
      table.bytes = std::make_unique<TableBytes>(table.text, options.table.string());
    }
    table.index = index_whole_table(*table.bytes, table.open);
  } catch (const TableError& error) {
    return usage_error(err, error.what());
  }
  // A header alone computes nothing: say so rather than succeed in silence.
  if (table.index.rows == 0) return usage_error(err, table.bytes->name() + ": no rows below the header");
  table.facts = table_facts(table.index, table.folder);
  if (!outputs.empty())
    if (auto clash = output_clash(outputs, table.facts.inputs)) return usage_error(err, *clash);
  if (profiles) {
    std::vector<NamedPath> inputs = table.facts.inputs;
    inputs.push_back({"the table", options.table});
    try {
      if (auto clash = profiles->clash(table.open, inputs, outputs)) return usage_error(err, *clash);
    } catch (const TableError&) {
      // The table changed since its first pass; its rows are cut where it now fails.
    }
  }
  return std::nullopt;
}

// What a chunk's rows are computed with, and which texts they give.
struct ChunkWork {
  const BatchTable& table;
  const FileCache& cache;
  bool panels = false;                 // the panels are printed
  bool results = false;                // the results file is saved
  bool csv_lines = false;              // the CSV summary goes out row by row
  bool json_entries = false;           // and the JSON one
  bool keep_records = false;           // the caller reads each row's run (channels, profiles)
  RateUnits units = RateUnits::molar;  // of the summaries' rate constants
};

// A chunk's rows read from the table and computed, with their outputs'
// texts, on a worker; the caller only writes them.
ChunkResult compute_chunk(const ChunkWork& work, std::size_t k) {
  const BatchTable& table = work.table;
  ChunkResult result;
  std::vector<BatchRow> rows;
  // The table was indexed whole once already: a chunk can only fail to read
  // now if it changed in between, and then its rows are cut there.
  result.last = !read_chunk(*table.bytes, table.index, table.index.chunks[k], rows);
  result.messages.resize(rows.size());
  if (work.panels) result.panel_ends.reserve(rows.size());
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
      run = run_batch_row(row, row_paths(row, table.folder, table.facts.paths), work.cache);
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
      if (work.panels) {
        // The panels' texts of a kept row, as `korvan-cli run` prints them.
        const PanelTexts panels = panel_texts(*run.record, run.file_labels);
        result.panels += terminal_text(panels.results);
        result.panels += terminal_text(panels.details);
      }
      if (work.results) result.results += record_block(*run.record);
    } else if (run.transfer) {
      // An electron-transfer row: its text as `korvan-cli transfer` prints and saves it.
      const std::string text = electron_transfer_block(*run.transfer);
      if (work.panels) result.panels += terminal_text(text);
      if (work.results) result.results += text;
    }
    if (work.panels) result.panel_ends.push_back(result.panels.size());
    if (work.csv_lines) result.csv += summary_csv_line(run.summary, table.facts.channel_cells, work.units);
    if (work.json_entries) {
      if (!result.json.empty()) result.json += ",\n";
      result.json += summary_json_entry(run.summary, work.units);
    }
    result.failed = result.failed || run.summary.status == RowStatus::error;
    if (work.keep_records) result.runs.push_back(std::move(run));
    ++result.rows;
  }
  if (result.rows > 0)
    for (std::size_t t = 0; t < texts.size(); ++t) bytes_per_row[t] = texts[t]->size() / result.rows + 1;
  return result;
}

// The outputs of a batch as its chunks come, in table order: the panels and
// stderr lines at once, the files spooled until the end.
class BatchOutputs {
 public:
  BatchOutputs(const BatchOptions& options, const TableFacts& facts, std::optional<BatchProfiles>& profiles,
               std::ostream& out, std::ostream& err)
      : options_(options),
        units_(rate_units_option(options.units)),
        facts_(facts),
        profiles_(profiles),
        out_(out),
        err_(err) {
    written_ = !profiles_ || profiles_->prepare(err_);
    if (!written_) profiles_.reset();
    if (options.save) results_.emplace();
    if (options.csv && streamed()) csv_.emplace().append(summary_csv_header(facts.channel_cells));
    if (options.json && streamed()) {
      // A caller that takes the document holds all of it anyway: its text waits in memory, not in a spool.
      if (!document_receiver(out)) json_.emplace();
      json_entries_.emplace([this](std::string_view text) {
        if (json_)
          json_->append(text);
        else
          json_held_ += text;
      });
    }
  }

  // The work whose texts these outputs write.
  ChunkWork work(const BatchTable& table, const FileCache& cache) const {
    return {table,
            cache,
            !options_.save && !options_.csv && !options_.json,
            results_.has_value(),
            csv_.has_value(),
            json_entries_.has_value(),
            keeps_records(),
            units_};
  }

  void write(ChunkResult& chunk, ProgressLine& progress) {
    const bool panels = !options_.save && !options_.csv && !options_.json;
    if (chunk.any_messages || keeps_records()) {
      // Row by row: a row's stderr lines come before its panels, as in a run.
      std::size_t panels_from = 0;
      for (std::size_t i = 0; i < chunk.rows; ++i) {
        if (!chunk.messages[i].empty()) {
          progress.clear();
          err_ << chunk.messages[i];
        }
        if (keeps_records()) {
          RowRun& run = chunk.runs[i];
          if (facts_.channels) channels_.add(run.summary.channel_cells->channel, channel_entry(run, units_));
          if (profiles_)
            if (const std::optional<std::string> note = profiles_->add_row(run)) {
              progress.clear();
              err_ << CLI_PREFIX << "row " << run.summary.row << " (" << terminal_text(run.summary.title)
                   << "): " << terminal_text(*note) << '\n';
            }
          if (!streamed()) summaries_.push_back(std::move(run.summary));
        }
        if (panels) {
          out_ << std::string_view(chunk.panels).substr(panels_from, chunk.panel_ends[i] - panels_from);
          panels_from = chunk.panel_ends[i];
        }
      }
    } else {
      out_ << chunk.panels;
    }
    any_failed_ = any_failed_ || chunk.failed;
    if (results_) results_->append(chunk.results);
    if (csv_) csv_->append(chunk.csv);
    if (json_entries_ && !chunk.json.empty()) json_entries_->add(chunk.json);
  }

  // The reactions, then every file; the exit code.
  int finish() {
    if (json_entries_) json_entries_->finish();
    const std::vector<Reaction> reactions = channels_.reactions();
    if (facts_.channels) {
      fill_branching(summaries_, reactions);
      out_ << terminal_text(reactions_block(reactions, units_));  // names and titles from the table
    } else if (options_.reactions) {
      report_failure(err_, "--reactions", "the table has no channel column");
    }
    if (results_) written_ &= save_output(*results_, *options_.save, err_);
    if (options_.csv)
      written_ &= csv_ ? save_output(*csv_, *options_.csv, err_)
                       : write_output_file(*options_.csv, summary_csv(summaries_, units_), err_);
    if (options_.json)
      written_ &= json_ ? save_output(*json_, *options_.json, err_)
                        : write_json_output(*options_.json,
                                            json_entries_ ? json_held_ : summary_json(summaries_, units_), out_, err_);
    if (options_.reactions) {
      const std::string text = reactions_text_for(*options_.reactions, reactions, units_);
      written_ &= reactions_format(*options_.reactions) == ReactionsFormat::json
                      ? write_json_output(*options_.reactions, text, out_, err_)
                      : write_output_file(*options_.reactions, text, err_);
    }
    // The pictures last: the text outputs are on disk whatever befalls them.
    if (profiles_) written_ &= profiles_->finish(err_);
    return any_failed_ || !written_ ? 1 : 0;
  }

 private:
  // The summaries of a table with channels wait for the last row, which
  // gives every row its branching; the others go out row by row.
  bool streamed() const { return !facts_.channels; }
  bool keeps_records() const { return facts_.channels || profiles_.has_value(); }

  const BatchOptions& options_;
  RateUnits units_;
  const TableFacts& facts_;
  std::optional<BatchProfiles>& profiles_;
  std::ostream& out_;
  std::ostream& err_;
  bool written_ = true;
  bool any_failed_ = false;
  std::vector<RowSummary> summaries_;
  ReactionChannels channels_;
  std::optional<OutputSpool> results_, csv_, json_;
  std::optional<JsonArrayStream> json_entries_;
  std::string json_held_;  // the streamed JSON without a spool
};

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
  const std::vector<NamedPath> outputs = given_paths({{"--save", options.save.value_or("")},
                                                      {"--csv", options.csv.value_or("")},
                                                      {"--json", options.json.value_or("")},
                                                      {"--reactions", options.reactions.value_or("")}});
  std::optional<BatchProfiles> profiles;
  BatchTable table;
  if (const std::optional<int> refused = prepare_table(options, outputs, profiles, table, err)) return *refused;

  const unsigned threads = batch_threads(options.threads);
  ProgressLine progress(err, options.stderr_is_terminal, table.facts.rows);
  FileCache cache(table.facts.files, threads, reader);
  BatchOutputs written(options, table.facts, profiles, out, err);
  const ChunkWork work = written.work(table, cache);
  RowQueue queue(threads, table.index.chunks.size(), threads * CHUNKS_AHEAD_PER_THREAD, TEXT_AHEAD_BYTES,
                 [&work](std::size_t k) { return compute_chunk(work, k); });
  std::size_t done = 0;
  for (;;) {
    ChunkResult* taken = queue.take(std::chrono::milliseconds(100));
    if (!taken) {
      if (queue.finished()) break;
      progress.update(done);
      continue;
    }
    written.write(*taken, progress);
    done += taken->rows;
    progress.update(done);
    if (taken->error) std::rethrow_exception(taken->error);
  }
  progress.finish(done);
  return written.finish();
}

}  // namespace korvan
