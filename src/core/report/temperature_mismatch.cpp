#include "core/report/temperature_mismatch.h"

#include <array>
#include <cmath>

#include "core/engine/ejecucion.h"
#include "core/engine/roles.h"
#include "core/format/number_format.h"

namespace korvan {
namespace {

struct Mismatch {
  std::string listing;   // "React-1 298.15 K, Transition state 310 K, ..."
  std::string run_role;  // whose temperature the run takes
  double run_temperature;
};

std::optional<Mismatch> find_mismatch(const Ejecucion& record) {
  if (record.own_thermochemistry) return std::nullopt;  // every species at the run's temperature
  const std::array<const Ejecucion::Species*, ROLE_COUNT> species = {
      &record.React_1, &record.React_2, &record.transition_rate, &record.Product_1, &record.product_2};
  Mismatch mismatch;
  std::optional<double> first;
  bool differ = false;
  for (const Role& role : ROLES) {
    const Ejecucion::Species& structure = *species[role.slot()];
    if (!structure || !structure->temp.found()) continue;  // absent: an empty structure
    const double temperature = as_double(structure->temp.getValue());
    if (std::isnan(temperature)) continue;
    if (!mismatch.listing.empty()) mismatch.listing += ", ";
    mismatch.listing += std::string(role.name) + " " + format_general6(temperature) + " K";
    if (!first) first = temperature;
    differ |= temperature != *first;
  }
  if (!differ) return std::nullopt;
  mismatch.run_role =
      record.Product_1->temp.found() ? role_at(RoleIndex::Product1).name : role_at(RoleIndex::TransitionState).name;
  mismatch.run_temperature = record.temp;
  return mismatch;
}

}  // namespace

std::optional<CheckFailure> temperature_mismatch_note(const Ejecucion& record) {
  const std::optional<Mismatch> mismatch = find_mismatch(record);
  if (!mismatch) return std::nullopt;
  return CheckFailure{std::string(TEMPERATURE_MISMATCH_TITLE),
                      "the species were computed at different temperatures (" + mismatch->listing + "); the run uses " +
                          mismatch->run_role + "'s, " + format_general6(mismatch->run_temperature) + " K"};
}

std::optional<std::string> temperature_mismatch_message(const Ejecucion& record) {
  const std::optional<Mismatch> mismatch = find_mismatch(record);
  if (!mismatch) return std::nullopt;
  return "The species were computed at different temperatures:\n" + mismatch->listing + ".\n\nThis run uses " +
         mismatch->run_role + "'s temperature, " + format_general6(mismatch->run_temperature) +
         " K. Tools ▸ Temperature range… evaluates every species at each temperature.";
}

}  // namespace korvan
