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
  // last at finish(). Each run (the steps under one banner; a file may hold
  // several runs appended one after another) goes to `run_ended` after its
  // last job, with the line of its "****ORCA TERMINATED NORMALLY****" if it
  // has one: it closes the whole run, after its last step, so every earlier
  // step ended normally too (ORCA would not have gone on otherwise) and is
  // dated by it.
  using JobClosed = std::function<void(OrcaJob&&)>;
  using RunEnded = std::function<void(std::optional<long long> normal_termination_line)>;
  OrcaScanner(JobClosed closed, RunEnded run_ended) : closed_(std::move(closed)), run_ended_(std::move(run_ended)) {}

  // One line, with its line end, and its 1-based number in the file.
  void scan(std::string_view line, long long number);
  // Ends the last job and the last run, once the last line has been scanned.
  void finish();

  const std::optional<std::string>& version() const { return version_; }

 private:
  enum class Block { None, Frequencies, Thermochemistry, Orbitals, Geometry, AtomicUnits };

  bool scan_block(std::string_view text);
  void scan_heading(std::string_view text, std::string_view line);
  void scan_starred_line(std::string_view text);
  void open_frequencies();
  void open_thermochemistry();
  void open_orbitals();
  void open_geometry();
  void open_atomic_units();
  void take_charge(std::string_view text);
  void take_multiplicity(std::string_view text);
  void take_final_energy(std::string_view text);
  void take_rotational_constants(std::string_view text);
  void scan_input_line(std::string_view text);
  void scan_coordinates_line(std::string_view input);
  void start_job(std::string_view text);
  void close_job();
  void close_run();

  bool frequency_row(std::string_view text);
  bool thermochemistry_line(std::string_view text);
  bool orbital_row(std::string_view text);
  bool geometry_row(std::string_view text);
  bool atomic_units_row(std::string_view text);
  void count_row(std::size_t rows) const;
  void check_mode_count() const;

  JobClosed closed_;
  RunEnded run_ended_;
  std::size_t closed_jobs_ = 0;
  std::size_t closed_jobs_of_run_ = 0;
  bool banner_seen_ = false;
  OrcaJob job_;
  Block block_ = Block::None;
  bool beta_orbitals_ = false;
  long long frequency_rows_ = 0;  // of the current frequency block, zeros too
  bool previous_was_frequency_row_ = false;
  long long number_ = 0;  // of the line being scanned
  std::optional<std::string> version_;
  // The "!" lines of each step of the run's input, as the input echo at the
  // top lists them; "$new_job" starts the next step.
  std::vector<TextReading> step_keywords_{TextReading{}};
  // The "* xyz CHARGE MULT" line of each step, where its input has one.
  struct EchoedChargeMultiplicity {
    TextReading charge;
    TextReading multiplicity;
  };
  std::vector<std::optional<EchoedChargeMultiplicity>> step_charges_{std::nullopt};
};

}  // namespace korvan::orca
