#include "cli/species_loader.h"

#include <cstddef>
#include <functional>
#include <limits>

#include "core/reading/read_output.h"

namespace korvan {

SpeciesPick pick_job(const Role& role, const std::string& file, std::size_t count, const JobAt& job_at,
                     const std::optional<JobNumber>& job, bool role_test) {
  SpeciesPick pick;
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
  std::shared_ptr<const Estructura> structure = job_at(index);
  pick.job_number = static_cast<long long>(index) + 1;
  for (const CheckFailure& note : job_notes(std::string(role.name) + ": " + file, index + 1, *structure))
    pick.job_notes.push_back(note.text);
  if (role_test)
    if ((pick.failure = check_loaded(role, *structure))) return pick;
  pick.structure = std::move(structure);
  return pick;
}

CheckFailure read_failure(const ReadError& error, const Role& role, const std::string& file) {
  return {std::string(role.name) + ": " + file, error.where_and_why()};
}

SpeciesPick load_species(const Role& role, const std::string& file, const std::optional<JobNumber>& job,
                         bool role_test) {
  try {
    // Only the job asked for (or the last) is kept while the file is read:
    // a long optimisation or scan holds thousands.
    std::optional<std::size_t> index;
    if (job) index = job_index(*job, std::numeric_limits<std::size_t>::max());
    OneJob one = read_output_job(file, index);
    return pick_job(
        role, file, one.job_count, [&one](std::size_t) { return std::shared_ptr<const Estructura>(one.job); }, job,
        role_test);
  } catch (const ReadError& error) {
    return {nullptr, read_failure(error, role, file), std::nullopt};
  }
}

std::optional<std::string> species_input_error(const SpeciesInput& input, const SpeciesInputNames& names) {
  auto mismatch = [](std::size_t given, const std::string& name, std::size_t count, const std::string& of) {
    return name + " is given " + std::to_string(given) + (given == 1 ? " time" : " times") + " for " +
           std::to_string(count) + " " + of + (count == 1 ? " file" : " files");
  };
  const std::size_t files = input.files.size();
  if (!input.jobs.empty() && input.jobs.size() != files)
    return mismatch(input.jobs.size(), names.jobs, files, names.files);
  if (!input.single_points.empty() && input.single_points.size() != files)
    return mismatch(input.single_points.size(), names.single_points, files, names.files);
  if (!input.single_point_jobs.empty() && input.single_point_jobs.size() != input.single_points.size())
    return mismatch(input.single_point_jobs.size(), names.single_point_jobs, input.single_points.size(),
                    names.single_points);
  return std::nullopt;
}

SpeciesLoad load_species_input(const SpeciesInput& input, const JobPicker& pick) {
  SpeciesLoad load;
  auto job_at = [](const std::vector<std::optional<JobNumber>>& jobs, std::size_t i) {
    return i < jobs.size() ? jobs[i] : std::nullopt;
  };
  for (std::size_t i = 0; i < input.files.size(); ++i) {
    SpeciesPick frequency = pick(input.files[i], job_at(input.jobs, i), true);
    if (frequency.note) load.notes.push_back(*frequency.note);
    load.notes.insert(load.notes.end(), frequency.job_notes.begin(), frequency.job_notes.end());
    if (frequency.failure) {
      load.failure = std::move(frequency.failure);
      load.conformers.clear();
      return load;
    }
    ConformerSource conformer{{frequency.structure, input.files[i], frequency.job_number}, std::nullopt};
    if (i < input.single_points.size()) {
      SpeciesPick single_point = pick(input.single_points[i], job_at(input.single_point_jobs, i), false);
      if (single_point.note) load.notes.push_back(*single_point.note);
      load.notes.insert(load.notes.end(), single_point.job_notes.begin(), single_point.job_notes.end());
      if (single_point.failure) {
        load.failure = std::move(single_point.failure);
        load.conformers.clear();
        return load;
      }
      conformer.single_point = JobSource{single_point.structure, input.single_points[i], single_point.job_number};
    }
    load.conformers.push_back(std::move(conformer));
  }
  return load;
}

}  // namespace korvan
