#include "core/report/temperature_mismatch.h"

#include <gtest/gtest.h>

#include "core/engine/ejecucion.h"
#include "support/species_fixture.h"

namespace korvan {
namespace {

using testing_support::species;

Ejecucion::Species at(double temperatureK, double frequency = NaN) {
  return species({-100.0, -99.95, -99.94, temperatureK, frequency});
}

TEST(TemperatureMismatch, NamesEverySpeciesTemperatureAndTheOneTheRunUses) {
  const Ejecucion record("t", at(298.15), at(310.0), at(298.15, -1200.0), at(298.15), nullptr);
  const auto note = temperature_mismatch_note(record);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->title, "Temperature mismatch");
  EXPECT_EQ(note->text,
            "the species were computed at different temperatures (React-1 298.15 K, React-2 310 K, Transition state "
            "298.15 K, Product-1 298.15 K); the run uses Product-1's, 298.15 K");
  EXPECT_EQ(*temperature_mismatch_message(record),
            "The species were computed at different temperatures:\n"
            "React-1 298.15 K, React-2 310 K, Transition state 298.15 K, Product-1 298.15 K.\n\n"
            "This run uses Product-1's temperature, 298.15 K. Tools ▸ Temperature range… evaluates every species at "
            "each temperature.");
}

TEST(TemperatureMismatch, WithoutProductOneTheRunTakesTheTransitionStates) {
  const Ejecucion record("t", at(298.15), nullptr, at(350.0, -900.0), nullptr, at(298.15));
  EXPECT_EQ(temperature_mismatch_note(record)->text,
            "the species were computed at different temperatures (React-1 298.15 K, Transition state 350 K, "
            "Product-2 298.15 K); the run uses Transition state's, 350 K");
}

TEST(TemperatureMismatch, OneTemperatureOrOneSpeciesSaysNothing) {
  EXPECT_FALSE(temperature_mismatch_note(Ejecucion("t", at(298.15), nullptr, at(298.15, -1200.0), at(298.15))));
  EXPECT_FALSE(temperature_mismatch_message(Ejecucion("t", nullptr, nullptr, at(400.0, -1200.0))));
}

}  // namespace
}  // namespace korvan
