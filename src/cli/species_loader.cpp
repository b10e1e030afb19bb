#include "cli/species_loader.h"

#include "core/reading/read_output.h"

namespace korvan {

SpeciesPick pick_job(const Role& role, const std::string& file,
                     const std::vector<std::shared_ptr<Estructura>>& structures, std::optional<long long> job) {
  SpeciesPick pick;
  const auto count = static_cast<long long>(structures.size());
  if (count == 0) {
    pick.failure = CheckFailure{file, "no job"};
    return pick;
  }
  if (!job) {
    if (count > 1)
      pick.note = file + " holds " + std::to_string(count) + " jobs; using job " + std::to_string(count);
    job = count;
  }
  if (*job < 1 || *job > count) {
    pick.failure = CheckFailure{file, "no job " + std::to_string(*job)};
    return pick;
  }
  std::shared_ptr<const Estructura> structure = structures[static_cast<std::size_t>(*job - 1)];
  if ((pick.failure = check_loaded(role, *structure))) return pick;
  pick.structure = std::move(structure);
  return pick;
}

CheckFailure read_failure(const ReadError& error) { return {error.file_name(), error.where_and_why()}; }

SpeciesPick load_species(const Role& role, const std::string& file, std::optional<long long> job) {
  try {
    return pick_job(role, file, read_output(file).structures, job);
  } catch (const ReadError& error) {
    return {nullptr, read_failure(error), std::nullopt};
  }
}

}  // namespace korvan
