#include "core/engine/species_checks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/job/estructura.h"
#include "core/reading/read_output.h"
#include "support/species_fixture.h"

namespace korvan {
namespace {

using testing_support::species;
using testing_support::Thermo;

std::shared_ptr<Estructura> with_multiple(long long count, double frecNeg = NaN) {
  auto estructura = std::const_pointer_cast<Estructura>(species({-1, -1, -1, 298.15, frecNeg}));
  estructura->multFreqs.set_value(count);
  estructura->multFreqs.set_found(true);
  return estructura;
}

TEST(SpeciesChecksTest, ThermochemistryNeedsAllFourValues) {
  EXPECT_TRUE(thermo_ok(*species({-1, -1, -1, 298.15})));
  EXPECT_FALSE(thermo_ok(*species({NaN, -1, -1, 298.15})));
  EXPECT_FALSE(thermo_ok(*species({-1, NaN, -1, 298.15})));
  EXPECT_FALSE(thermo_ok(*species({-1, -1, NaN, 298.15})));
  EXPECT_FALSE(thermo_ok(*species({-1, -1, -1, NaN})));
  EXPECT_FALSE(thermo_ok(Estructura()));
}

TEST(SpeciesChecksTest, ImaginaryCountIsTheTrueCount) {
  EXPECT_EQ(imag_count(*species({-1, -1, -1, 298.15})), 0);
  EXPECT_EQ(imag_count(*species({-1, -1, -1, 298.15, -512.3})), 1);
  EXPECT_EQ(imag_count(*species({-1, -1, -1, 298.15, 0.0})), 0);
  EXPECT_EQ(imag_count(*species({-1, -1, -1, 298.15, 35.0})), 0);
  EXPECT_EQ(imag_count(*with_multiple(2)), 2);
  EXPECT_EQ(imag_count(*with_multiple(3)), 3);
}

TEST(SpeciesChecksTest, RoleTestGivesTheFirstFailure) {
  struct Case {
    RoleIndex role;
    std::shared_ptr<const Estructura> estructura;
    std::optional<CheckFailure> expected;
  };
  const auto minimum = species({-1, -1, -1, 298.15});
  const auto saddle = species({-1, -1, -1, 298.15, -512.3});
  const Case cases[] = {
      {RoleIndex::TransitionState, saddle, std::nullopt},
      {RoleIndex::React1, minimum, std::nullopt},
      {RoleIndex::Product2, minimum, std::nullopt},
      {RoleIndex::Product1, species({NaN, NaN, NaN, NaN}),
       CheckFailure{"Thermo missing", "Product-1: missing/invalid thermochemical data (G, ZPE, H or T)."}},
      {RoleIndex::TransitionState, species({-1, NaN, -1, 298.15, -512.3}),
       CheckFailure{"Thermo missing", "Transition state: missing/invalid thermochemical data (G, ZPE, H or T)."}},
      {RoleIndex::TransitionState, minimum,
       CheckFailure{"Invalid TS", "Transition state must have exactly 1 imaginary frequency (found 0)."}},
      {RoleIndex::TransitionState, with_multiple(2),
       CheckFailure{"Invalid TS", "Transition state must have exactly 1 imaginary frequency (found 2)."}},
      {RoleIndex::React1, saddle,
       CheckFailure{"Invalid structure", "React-1 must have 0 imaginary frequencies (found 1)."}},
      {RoleIndex::React2, with_multiple(2),
       CheckFailure{"Invalid structure", "React-2 must have 0 imaginary frequencies (found 2)."}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(check_loaded(role_at(c.role), *c.estructura), c.expected) << role_at(c.role).name;
}

TEST(SpeciesChecksTest, AnOrcaAtomWithoutFreeEnergySaysWhy) {
  const OutputReading atom = read_output(std::string(KORVAN_TEST_DATA_DIR) + "/orca/chlorine_atom.out");
  ASSERT_EQ(atom.structures.size(), 1u);
  EXPECT_EQ(check_loaded(role_at(RoleIndex::React2), *atom.structures[0]),
            (CheckFailure{"Thermo missing",
                          "React-2: a single atom, for which ORCA prints inf or nan in place of the free energy G."}));
}

TEST(SpeciesChecksTest, MinimumCheckReportsTheFirstMissingRole) {
  const auto s = species({-1, -1, -1, 298.15});
  const CheckFailure no_ts{"Missing data", "Please load: Transition state"};
  const CheckFailure no_reactant{"Missing data", "Please load at least one reactant (React-1 or React-2)."};
  const CheckFailure no_product{"Missing data", "Please load at least one product (Product-1 or Product-2)."};
  struct Case {
    LoadedMap loaded;
    std::optional<CheckFailure> expected;
  };
  const Case cases[] = {
      {{nullptr, nullptr, nullptr, nullptr, nullptr}, no_ts},
      {{s, s, nullptr, s, s}, no_ts},
      {{nullptr, nullptr, s, nullptr, nullptr}, no_reactant},
      {{s, nullptr, s, nullptr, nullptr}, no_product},
      {{nullptr, s, s, nullptr, s}, std::nullopt},
      {{s, nullptr, s, s, nullptr}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(assert_minimum_loaded(c.loaded), c.expected);
}

TEST(SpeciesChecksTest, DegeneracyBoxTakesAFiniteNumberAboveZero) {
  EXPECT_EQ(read_degeneracy(" 2 "), 2.0);
  EXPECT_EQ(read_degeneracy("0.5"), 0.5);
  // A degeneracy of 0 or below gave a rate constant of 0 or a negative one.
  for (const char* refused : {"", " ", "two", "inf", "0", "-0", "-1", "1e-400"})
    EXPECT_EQ(read_degeneracy(refused), std::nullopt) << refused;
  EXPECT_EQ(invalid_degeneracy(), (CheckFailure{"Invalid degeneracy", "Reaction path degeneracy must be a number."}));
  EXPECT_EQ(degeneracy_failure("two"), invalid_degeneracy());
  EXPECT_EQ(degeneracy_failure(""), invalid_degeneracy());
  EXPECT_EQ(degeneracy_failure("-2"),
            (CheckFailure{"Invalid degeneracy", "Reaction path degeneracy must be greater than 0."}));
  EXPECT_EQ(degeneracy_failure("0"), degeneracy_failure("-2"));
  EXPECT_EQ(degeneracy_failure("3"), std::nullopt);
}

TEST(SpeciesChecksTest, PositiveNumberBoxNamesWhatIsWrong) {
  struct Case {
    const char* text;
    std::optional<double> value;
    const char* error;
  };
  const Case cases[] = {
      {" 2.5 ", 2.5, nullptr},         {"", {}, "R (empty)"},           {"  ", {}, "R (empty)"},
      {"abc", {}, "R (not a number)"}, {"nan", {}, "R (not a number)"}, {"0", {}, "R (must be > 0)"},
      {"-2", {}, "R (must be > 0)"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> errors{"earlier"};
    EXPECT_EQ(require_pos_float(c.text, "R", errors), c.value) << c.text;
    if (c.error)
      EXPECT_EQ(errors, (std::vector<std::string>{"earlier", c.error})) << c.text;
    else
      EXPECT_EQ(errors, std::vector<std::string>{"earlier"}) << c.text;
  }
}

TEST(SpeciesChecksTest, DiffusionInputsListEveryBadBoxInReadingOrder) {
  const DiffusionReading empty = read_diffusion_inputs({"", "", "", "", ""});
  ASSERT_TRUE(empty.failure);
  EXPECT_EQ(empty.failure->title, "Missing/invalid diffusion data");
  EXPECT_EQ(empty.failure->text,
            "Please provide valid values for:\n- Solvent\n- Radius — Reactant-1 (Å) (empty)\n"
            "- Radius — Reactant-2 (Å) (empty)\n- Reaction distance (Å) (empty)");
  EXPECT_EQ(empty.invalid,
            (std::vector<DiffusionBox>{DiffusionBox::Radius1, DiffusionBox::Radius2, DiffusionBox::Distance}));

  const DiffusionReading other = read_diffusion_inputs({" OTHER ", "0", "x", "7", ""});
  ASSERT_TRUE(other.failure);
  EXPECT_EQ(other.failure->text,
            "Please provide valid values for:\n- Radius — Reactant-1 (Å) (must be > 0)\n"
            "- Radius — Reactant-2 (Å) (not a number)\n- Viscosity (Pa·s) (empty)");
  EXPECT_EQ(other.invalid,
            (std::vector<DiffusionBox>{DiffusionBox::Radius1, DiffusionBox::Radius2, DiffusionBox::Viscosity}));
}

TEST(SpeciesChecksTest, DiffusionInputsAccepted) {
  const DiffusionReading water = read_diffusion_inputs({"Water", " 3.5 ", "2", "7", "junk"});
  EXPECT_FALSE(water.failure);
  EXPECT_TRUE(water.invalid.empty());
  EXPECT_EQ(water.radius_1, 3.5);
  EXPECT_EQ(water.radius_2, 2.0);
  EXPECT_EQ(water.distance, 7.0);
  EXPECT_TRUE(std::isnan(water.visc_custom));  // the viscosity box is not read for a listed solvent

  const DiffusionReading other = read_diffusion_inputs({"other", "1", "1", "1", "0.001"});
  EXPECT_FALSE(other.failure);
  EXPECT_EQ(other.visc_custom, 0.001);
}

}  // namespace
}  // namespace korvan
