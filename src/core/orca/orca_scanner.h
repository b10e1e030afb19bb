#pragma once
// The line-by-line reading of an ORCA output: which block a line belongs to,
// and what it adds to the current job. One pass; nothing but the current
// job's values is kept, and no block may grow past a fixed number of rows.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/orca/orca_job.h"

namespace korvan::orca {

// A line that breaks an ORCA line form; the reader adds the file and line.
class LineFormError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// No ORCA job prints more atoms, modes or orbitals in one block than this;
// more rows mean the bytes are not an ORCA output, and holding them would let
// one block take all memory. Jobs are bounded by MAX_JOBS (reader_bounds.h),
// as for Gaussian.
inline constexpr std::size_t MAX_BLOCK_ROWS = 100'000;

class OrcaScanner {
 public:
  // Each job goes to `closed` as it ends: when the next one starts, and the
  // last at finish().
  using JobClosed = std::function<void(OrcaJob&&)>;
  explicit OrcaScanner(JobClosed closed) : closed_(std::move(closed)) {}

  // One line, with its line end, and its 1-based number in the file.
  void scan(std::string_view line, long long number);
  // Ends the last job, once the last line has been scanned. Gives the line of
  // "****ORCA TERMINATED NORMALLY****" when the last job has one: it closes
  // the whole run, after its last step, so every earlier step ended normally
  // too (ORCA would not have gone on otherwise) and is dated by it.
  std::optional<long long> finish();

  const std::optional<std::string>& version() const { return version_; }

 private:
  enum class Block { None, Frequencies, Thermochemistry, Orbitals, Geometry, AtomicUnits };

  bool scan_block(std::string_view text);
  void scan_heading(std::string_view text, std::string_view line);
  void scan_input_line(std::string_view text);
  void start_job(std::string_view text);
  void close_job();

  bool frequency_row(std::string_view text);
  bool thermochemistry_line(std::string_view text);
  bool orbital_row(std::string_view text);
  bool geometry_row(std::string_view text);
  bool atomic_units_row(std::string_view text);
  void count_row(std::size_t rows) const;

  JobClosed closed_;
  std::size_t closed_jobs_ = 0;
  OrcaJob job_;
  Block block_ = Block::None;
  bool beta_orbitals_ = false;
  long long number_ = 0;  // of the line being scanned
  std::optional<std::string> version_;
  // The "!" lines of each step of the input, as the input echo at the top
  // lists them; "$new_job" starts the next step.
  std::vector<TextReading> step_keywords_{TextReading{}};
};

}  // namespace korvan::orca
