#include "core/ck/tunnelling.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/engine/ejecucion.h"
#include "support/species_fixture.h"

namespace korvan::CK {
namespace {

using testing_support::species;

// A one-reactant step with a barrier of 12.55 kcal/mol and |nu| = 1200.5 cm-1.
Ejecucion one_reactant_step() {
  return Ejecucion("path", species({-100.0, -99.95, -99.94, 298.15}), nullptr,
                   species({-99.98, -99.935, -99.93, 298.15, -1200.5}), species({-100.01, -99.96, -99.95, 298.15}),
                   nullptr, false, false, "", 0.0, 0.0, 0.0, 1.0);
}

TEST(Tunnelling, WignerKappaFollowsItsFormulaAtThreeTemperatures) {
  // 1 + (h c |nu| / k T)^2 / 24 with CODATA 2018 constants, evaluated in
  // python.
  struct Case {
    double temperatureK, kappa;
  };
  const Case cases[] = {{250.0, 2.988932155246113}, {298.15, 2.3983965990608818}, {400.0, 1.7769266231430128}};
  for (const Case& c : cases) {
    Ejecucion wigner = one_reactant_step();
    wigner.run_at(c.temperatureK, wigner.printed_energies(), Tunnelling::wigner);
    // The calculator's constants are older than CODATA 2018 by parts in 1e6.
    EXPECT_NEAR(wigner.Kappa, c.kappa, 1e-4 * c.kappa) << c.temperatureK;
    EXPECT_EQ(wigner.CalcularTunel.Kappa, wigner.Kappa);

    Ejecucion none = one_reactant_step();
    none.run_at(c.temperatureK, none.printed_energies(), Tunnelling::none);
    EXPECT_EQ(none.Kappa, 1.0);
    EXPECT_EQ(none.Gact, wigner.Gact);
    EXPECT_NEAR(wigner.rateCte / none.rateCte, c.kappa, 1e-4 * c.kappa) << c.temperatureK;
  }
}

TEST(Tunnelling, EckartAtTheFilesTemperatureIsTheRunItself) {
  Ejecucion run = one_reactant_step();
  run.run();
  Ejecucion at = one_reactant_step();
  at.run_at(298.15, at.printed_energies(), Tunnelling::eckart);
  EXPECT_EQ(at.Kappa, run.Kappa);
  EXPECT_EQ(at.rateCte, run.rateCte);
  EXPECT_EQ(at.CalcularTunel.ALPH1, run.CalcularTunel.ALPH1);
  EXPECT_EQ(at.rateTST, run.rateCte);
  EXPECT_TRUE(std::isnan(at.kDiff));
}

TEST(Tunnelling, ARecordRunAgainKeepsNothingOfTheLastTemperature) {
  Ejecucion record = one_reactant_step();
  PathwayEnergies below = record.printed_energies();
  below.G.TS = -100.5;  // below the reactant: no barrier
  record.run_at(300.0, below, Tunnelling::eckart);
  ASSERT_TRUE(record.warn_negative_Gact);
  record.run_at(350.0, record.printed_energies(), Tunnelling::eckart);
  EXPECT_FALSE(record.warn_negative_Gact);
  EXPECT_EQ(record.temp, 350.0);
  EXPECT_GT(record.rateCte, 0.0);
  EXPECT_GT(record.Kappa, 1.0);
}

TEST(Tunnelling, NamesReadBack) {
  for (Tunnelling t : {Tunnelling::eckart, Tunnelling::wigner, Tunnelling::none})
    EXPECT_EQ(tunnelling_from_name(tunnelling_name(t)), t);
  EXPECT_FALSE(tunnelling_from_name("Eckart"));
  EXPECT_FALSE(tunnelling_from_name(""));
}

}  // namespace
}  // namespace korvan::CK
