#include "cli/species_loader.h"

#include "core/gaussian/read_log_gaussian.h"

namespace korvan {

SpeciesPick pick_job(std::string_view role, const std::string& file,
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
  if ((pick.failure = _check_loaded(role, *structure))) return pick;
  pick.structure = std::move(structure);
  return pick;
}

CheckFailure read_failure(const ReadError& error, const std::string& file) {
  // what() is "{file name}: {where and why}"; split it so it prints unchanged.
  const std::string text = error.what();
  const std::string prefix = error.file_name() + ": ";
  if (text.compare(0, prefix.size(), prefix) == 0) return {error.file_name(), text.substr(prefix.size())};
  return {file, text};
}

SpeciesPick load_species(std::string_view role, const std::string& file, std::optional<long long> job) {
  try {
    const read_log_gaussian reader(file);
    return pick_job(role, file, reader.Estructuras, job);
  } catch (const ReadError& error) {
    return {nullptr, read_failure(error, file), std::nullopt};
  }
}

}  // namespace korvan
