#pragma once
// One species of a command-line run: read its file, choose its job, test it
// against its role. Shared by `korvan-cli run` and `korvan-cli batch`.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/job_number.h"
#include "core/engine/conformers.h"
#include "core/engine/species_checks.h"

namespace korvan {

class Estructura;
class ReadError;

struct SpeciesPick {
  std::shared_ptr<const Estructura> structure;  // null when failure is set
  // Printed as "{title}: {text}": a read error ("Transition state: a/ts.log:
  // line 12: ..."), a missing job ("a/ts.log: no job 3") or the role test's box.
  std::optional<CheckFailure> failure;
  // "ts.log holds 3 jobs; using job 3" when the default job was taken from
  // a file with several.
  std::optional<std::string> note;
  long long job_number = 0;  // 1-based, of the job taken
  // job_notes of the chosen job, texts only: "Transition state: ts.log: job 2
  // did not terminate normally; its values may be incomplete".
  std::vector<std::string> job_notes{};
};

// The job at a 0-based index of a file, as whoever read it kept it.
using JobAt = std::function<std::shared_ptr<const Estructura>(std::size_t index)>;

// Job `job` (1-based) of a file of `count` jobs; without one the only job, or
// the last of several as the structure chooser's OK takes it. Then the role
// test, unless the job is a single point (which needs no frequencies).
// `job_at` is asked only for that job.
SpeciesPick pick_job(const Role& role, const std::string& file, std::size_t count, const JobAt& job_at,
                     const std::optional<JobNumber>& job, bool role_test = true);

// A failed read as the box it prints: "{role}: {file}: {where and why}", the
// file named as the user gave it, so that two files of one name in two
// folders, or one file given for two roles, are told apart.
CheckFailure read_failure(const ReadError& error, const Role& role, const std::string& file);

// Reads `file` and picks its job as pick_job does.
SpeciesPick load_species(const Role& role, const std::string& file, const std::optional<JobNumber>& job,
                         bool role_test = true);

// A species as the options or cells give it: one file per conformer and,
// optionally, one single point per conformer, each with its job or none.
struct SpeciesInput {
  std::vector<std::string> files;
  std::vector<std::optional<JobNumber>> jobs;               // none, or one per file
  std::vector<std::string> single_points;                   // none, or one per file
  std::vector<std::optional<JobNumber>> single_point_jobs;  // none, or one per single point
};

// The names the counts are reported with: "--ts", "--ts-job", "--ts-spc",
// "--ts-spc-job" or the batch columns.
struct SpeciesInputNames {
  std::string files, jobs, single_points, single_point_jobs;
};

// A count that does not match its files: "--ts-job is given 1 time for 2 --ts files".
std::optional<std::string> species_input_error(const SpeciesInput& input, const SpeciesInputNames& names);

// Picks one job of one file (a species' conformer with its role test, or a
// single point without).
using JobPicker =
    std::function<SpeciesPick(const std::string& file, const std::optional<JobNumber>& job, bool role_test)>;

struct SpeciesLoad {
  std::vector<ConformerSource> conformers;  // empty when failure is set
  std::vector<std::string> notes;
  std::optional<CheckFailure> failure;
};

// Every conformer and single point of `input`, in order; the first failure.
SpeciesLoad load_species_input(const SpeciesInput& input, const JobPicker& pick);

}  // namespace korvan
