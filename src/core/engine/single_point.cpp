#include "core/engine/single_point.h"

#include <charconv>
#include <cmath>
#include <string>
#include <variant>

#include "core/engine/species_sources.h"
#include "core/job/estructura.h"
#include "core/job/value.h"
#include "core/text/trim.h"

namespace korvan {
namespace {

// The job's last SCF energy as its reader kept it: a decimal text (ORCA's
// "FINAL SINGLE POINT ENERGY", Gaussian's "SCF Done") or a number.
std::optional<double> last_scf_energy(const Estructura& job) {
  const Value& value = job.scf.getValue();
  if (const std::string* text = std::get_if<std::string>(&value)) {
    const std::string_view digits = trim_blanks(*text);
    double number = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
  }
  const double number = as_double(value);
  if (std::isnan(number)) return std::nullopt;
  return number;
}

}  // namespace

std::optional<SinglePointEnergy> single_point_energy(const Estructura& job) {
  // A correlated level's field of the archive entry is above any SCF energy;
  // the archive's HF field is the last "SCF Done" energy to fewer digits.
  if (job.archive_energy && job.archive_energy->level != "HF")
    return SinglePointEnergy{job.archive_energy->hartree, "archive " + job.archive_energy->level};
  const std::optional<double> energy = last_scf_energy(job);
  if (!energy || !std::isfinite(*energy)) {
    if (job.archive_energy) return SinglePointEnergy{job.archive_energy->hartree, "archive HF"};
    return std::nullopt;
  }
  return SinglePointEnergy{*energy, job.program() == "ORCA" ? "FINAL SINGLE POINT ENERGY" : "SCF Done"};
}

std::string single_point_method(const Estructura& job) {
  std::string level = level_of_theory(job);
  if (!level.empty()) return level;
  if (const std::string* route = std::get_if<std::string>(&job.comand.getValue()))
    return std::string(trim_blanks(*route));
  return {};
}

}  // namespace korvan
