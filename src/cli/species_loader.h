#pragma once
// One species of a command-line run: read its file, choose its job, test it
// against its role. Shared by `korvan-cli run` and `korvan-cli batch`.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/job_number.h"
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
};

// Job `job` (1-based) of the file's structures; without one the only job, or
// the last of several as the structure chooser's OK takes it. Then the role test.
SpeciesPick pick_job(const Role& role, const std::string& file,
                     const std::vector<std::shared_ptr<Estructura>>& structures, const std::optional<JobNumber>& job);

// A failed read as the box it prints: "{role}: {file}: {where and why}", the
// file named as the user gave it, so that two files of one name in two
// folders, or one file given for two roles, are told apart.
CheckFailure read_failure(const ReadError& error, const Role& role, const std::string& file);

// Reads `file` and picks its job as pick_job does.
SpeciesPick load_species(const Role& role, const std::string& file, const std::optional<JobNumber>& job);

}  // namespace korvan
