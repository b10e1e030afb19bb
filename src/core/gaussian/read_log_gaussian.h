#pragma once
// The reader of a Gaussian output file: one pass, line by line, one
// Estructura per job. A failed read throws ReadError, running out of memory
// included; there is no partly built reader.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/gaussian/job_scanner.h"
#include "core/gaussian/log_line.h"
#include "core/input/line_splitter.h"
#include "core/job/estructura.h"
#include "core/job/read_error.h"

namespace korvan {

class read_log_gaussian {
 public:
  // Reads and parses the whole file before returning.
  explicit read_log_gaussian(const std::string& filename);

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

  // The same for a whole file, which holds jobs only when it is a Gaussian
  // output: a banner line was seen or one of its jobs found something. A
  // text that merely quotes " Initial command:" (notes, a README) holds none.
  struct WholeFile {};
  read_log_gaussian(std::string name, LineSplitter::ReadBlock source, JobSink sink, WholeFile);

  std::vector<std::shared_ptr<Estructura>> Estructuras;

  const std::string& file_name() const { return filename; }
  long long lines_read() const { return linea; }

 private:
  struct FromText {};
  struct Sinking {};
  read_log_gaussian(std::string name, LineSplitter::ReadBlock source, JobSink sink, Sinking, bool identified = true);
  void hand_over_job();
  read_log_gaussian(FromText, std::string name, std::string_view text);

  void analizar(LineSplitter& lines);
  void scan_line(const LogLine& line, bool& link1_seen);
  void open_job();
  void watch();
  [[noreturn]] void fail(std::string reason) const;
  // A read that ran out of memory fails like any other, naming the file.
  [[noreturn]] void fail_out_of_memory();

  std::string filename;
  std::string display_name_;
  long long linea = 0;
  std::size_t jobs_ = 0;  // opened so far
  JobSink sink_;          // none: every job is kept in Estructuras
  // Whether the file is a Gaussian output (always, unless read as a
  // WholeFile): until it is, the jobs that found nothing are held back, and
  // once it is, they are handed over in file order before the job that
  // decided it.
  bool identified_ = true;
  std::vector<std::shared_ptr<Estructura>> held_back_;
  // The recognisers of the job being read: one set per read, made anew in
  // place for each job, so that opening a job allocates nothing but the job
  // (behind a pointer so that the reader can move).
  std::unique_ptr<std::optional<JobScanner>> scanner_ = std::make_unique<std::optional<JobScanner>>();

  // One letter of each form of line that can open a job or reach an active
  // attribute of the current one, and whether one of them takes every line.
  // A line that holds none of these letters changes nothing, so the scan
  // passes it over without asking each one. Attributes change what they
  // watch only while they look at a line.
  LetterSet watched_letters_;
  bool every_line_watched_ = false;
  // The recognisers by their place in the job scanner's order, each with the
  // letters it required when last watched.
  struct Watching {
    Atributo* atributo;
    LetterSet required;
  };
  std::array<Watching, JobScanner::RECOGNISER_COUNT> watching_{};
  // Which of them a line can reach, a bit per place: a line holds every
  // letter a recogniser requires, so it holds the rarest of them. Those
  // that require no letter (the only ones a row of numbers can reach) take
  // every line; the others are found from the line's rarest letters.
  using Places = std::uint32_t;
  static_assert(JobScanner::RECOGNISER_COUNT <= 32);
  Places take_every_line_ = 0;
  LetterSet rarest_required_;                  // the rarest required letter of each recogniser
  std::array<Places, 64> by_rarest_letter_{};  // indexed by the letter's bit
};

}  // namespace korvan
