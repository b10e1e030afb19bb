#pragma once
// The reader of a Gaussian output file: one pass, line by line, one
// Estructura per job. A failed read throws ReadError, running out of memory
// included; there is no partly built reader.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/gaussian/job_scanner.h"
#include "core/gaussian/line_filter.h"
#include "core/input/line_splitter.h"
#include "core/job/estructura.h"
#include "core/job/read_error.h"

namespace korvan {

class read_log_gaussian {
 public:
  // Reads and parses the whole file before returning.
  explicit read_log_gaussian(std::string filename);

  // Reads the bytes that `source` gives (it throws BlockReadError when they
  // cannot be read); `name` stands for the file in errors.
  read_log_gaussian(std::string name, LineSplitter::ReadBlock source);

  // Parses text held in memory; `name` stands for the file name in errors.
  static read_log_gaussian from_text(std::string name, std::string_view text);

  // Hands each job to `sink` once the next one opens (the last at the end)
  // and keeps only the job being read: memory holds one job, however many
  // the file has. Estructuras is empty afterwards. A failed read throws
  // after the jobs before it were handed over.
  using JobSink = std::function<void(std::shared_ptr<Estructura>)>;
  read_log_gaussian(std::string name, LineSplitter::ReadBlock source, JobSink sink);

  std::vector<std::shared_ptr<Estructura>> Estructuras;

  const std::string& file_name() const { return filename; }
  long long lines_read() const { return linea; }

 private:
  struct FromText {};
  struct Sinking {};
  read_log_gaussian(std::string name, LineSplitter::ReadBlock source, JobSink sink, Sinking);
  void hand_over_job();
  read_log_gaussian(FromText, std::string name, std::string_view text);

  void analizar(LineSplitter& lines);
  void scan_line(const LogLine& line, bool& link1_seen);
  void open_job();
  void watch();
  void update_filter();
  LineFilter make_filter() const;
  [[noreturn]] void fail(std::string reason) const;
  // A read that ran out of memory fails like any other, naming the file.
  [[noreturn]] void fail_out_of_memory();

  std::string filename;
  std::string display_name_;
  long long linea = 0;
  std::size_t jobs_ = 0;  // opened so far
  JobSink sink_;          // none: every job is kept in Estructuras
  // The recognisers of the job being read: one set per read, made anew in
  // place for each job, so that opening a job allocates nothing but the job
  // (behind a pointer so that the reader can move).
  std::unique_ptr<std::optional<JobScanner>> scanner_ = std::make_unique<std::optional<JobScanner>>();

  // For the current job: the rarest required byte of each active attribute,
  // and whether one of them takes every line. A line that holds none of these
  // bytes reaches no attribute, so the scan skips it without asking each one.
  // Attributes change what they require only while they look at a line.
  ByteSet watched_bytes_;
  bool every_line_watched_ = true;
  // An attribute whose only way in is a line without digits waits, all the
  // same, for a line that holds one of these bytes as well (the job title's
  // frame of dashes); empty when one waits for any such line.
  ByteSet no_digit_companions_;
  bool no_digit_alone_ = false;
  // The same facts as the first look at each line takes them; rebuilt when
  // they change, which happens a few times per job.
  struct FilterKey {
    std::uint64_t watched;
    std::uint64_t companions;
    unsigned char flags;
    bool operator==(const FilterKey&) const = default;
  };
  struct FilterKeyHash {
    std::size_t operator()(const FilterKey& key) const {
      return std::hash<std::uint64_t>{}(key.watched * 0x9E3779B97F4A7C15ULL ^ key.companions ^ key.flags);
    }
  };
  // A read meets about a hundred states however many jobs it has (the corpus:
  // 113); the bound only keeps a hostile file from growing the map.
  static constexpr std::size_t MAX_FILTERS = 512;
  static constexpr std::size_t FILTERS_RESERVED = 128;
  std::unordered_map<FilterKey, LineFilter, FilterKeyHash> filters_;  // stable addresses
  const LineFilter* filter_ = nullptr;
  // The filter before the current one: the states mostly alternate (an
  // orbital line, then the next), so it is looked at first.
  const std::pair<const FilterKey, LineFilter>* current_ = nullptr;
  const std::pair<const FilterKey, LineFilter>* previous_ = nullptr;
  bool filter_stale_ = true;
};

}  // namespace korvan
