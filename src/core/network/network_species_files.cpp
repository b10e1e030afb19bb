#include "core/network/network_species_files.h"

#include "core/engine/roles.h"
#include "core/engine/species_checks.h"
#include "core/job/estructura.h"
#include "core/job/read_error.h"
#include "core/reading/read_output.h"

namespace korvan {
namespace {

// The 0-based index of job `digits` (decimal, as the network file gives it)
// among `count`; none beyond them.
std::optional<std::size_t> job_index(const std::string& digits, std::size_t count) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return std::nullopt;  // job 0
  const std::string significant = digits.substr(first);
  if (significant.size() > 18) return std::nullopt;
  const std::size_t number = std::stoull(significant);
  if (number > count) return std::nullopt;
  return number - 1;
}

}  // namespace

void NetworkSpeciesFiles::stop_if_cancelled() const {
  if (cancelled_ && cancelled_()) throw NetworkCancelled();
}

NetworkSpeciesLoader NetworkSpeciesFiles::loader() {
  return [this](const Role* role, const NetworkFile& file) { return load(role, file); };
}

NetworkSpeciesLoad NetworkSpeciesFiles::load(const Role* role, const NetworkFile& file) {
  auto it = reads_.find(file.path);
  const bool first_use = it == reads_.end();
  if (first_use) {
    stop_if_cancelled();
    Read read;
    try {
      read_output_jobs(file.path, [&](std::shared_ptr<Estructura> job) {
        read.structures.push_back(std::move(job));
        stop_if_cancelled();
      });
    } catch (const ReadError& error) {
      read.error = error.where_and_why();
    }
    it = reads_.emplace(file.path, std::move(read)).first;
  }
  const Read& read = it->second;
  if (read.error)
    return {nullptr, CheckFailure{role ? std::string(role->name) + ": " + file.path : file.path, *read.error}};
  const std::size_t count = read.structures.size();
  if (count == 0) return {nullptr, CheckFailure{file.path, "no job"}};
  std::size_t index = count - 1;
  if (!file.job_digits.empty()) {
    const std::optional<std::size_t> chosen = job_index(file.job_digits, count);
    if (!chosen) return {nullptr, CheckFailure{file.path, "no job " + file.job_digits}};
    index = *chosen;
  } else if (count > 1 && first_use) {
    notes_.push_back(file.path + " holds " + std::to_string(count) + " jobs; using job " + std::to_string(count));
  }
  const std::shared_ptr<const Estructura> structure = read.structures[index];
  const auto job_number = static_cast<long long>(index) + 1;
  if (!role) return {structure, std::nullopt, job_number};
  if (std::optional<CheckFailure> failure = check_loaded(*role, *structure)) return {nullptr, std::move(failure)};
  return {structure, std::nullopt, job_number};
}

}  // namespace korvan
