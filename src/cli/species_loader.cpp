#include "cli/species_loader.h"

#include "core/reading/read_output.h"

namespace korvan {

SpeciesPick pick_job(const Role& role, const std::string& file,
                     const std::vector<std::shared_ptr<Estructura>>& structures, const std::optional<JobNumber>& job) {
  SpeciesPick pick;
  const std::size_t count = structures.size();
  if (count == 0) {
    pick.failure = CheckFailure{file, "no job"};
    return pick;
  }
  std::size_t index = count - 1;
  if (job) {
    const std::optional<std::size_t> chosen = job_index(*job, count);
    if (!chosen) {
      pick.failure = CheckFailure{file, "no job " + job->digits};
      return pick;
    }
    index = *chosen;
  } else if (count > 1) {
    pick.note = file + " holds " + std::to_string(count) + " jobs; using job " + std::to_string(count);
  }
  std::shared_ptr<const Estructura> structure = structures[index];
  if ((pick.failure = check_loaded(role, *structure))) return pick;
  pick.structure = std::move(structure);
  return pick;
}

CheckFailure read_failure(const ReadError& error, const Role& role, const std::string& file) {
  return {std::string(role.name) + ": " + file, error.where_and_why()};
}

SpeciesPick load_species(const Role& role, const std::string& file, const std::optional<JobNumber>& job) {
  try {
    return pick_job(role, file, read_output(file).structures, job);
  } catch (const ReadError& error) {
    return {nullptr, read_failure(error, role, file), std::nullopt};
  }
}

}  // namespace korvan
