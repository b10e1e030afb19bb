#include "core/gaussian/value_attributes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/job/estructura.h"
#include "support/gaussian_text.h"

namespace korvan {
namespace {

using testing_support::read_text;
using testing_support::single_job;

double number(const Value& value) { return std::get<double>(value); }

using Field = const AtributoGeneric& (*)(const Estructura&);

struct DoubleCase {
  std::string line;
  Field field;
  double value;
};

// Each double kind takes the first number of its trigger line, and no other
// double kind takes that line.
TEST(DoubleKinds, TakeTheFirstNumberOfTheirTriggerLine) {
  const DoubleCase cases[] = {
      {" Sum of electronic and zero-point Energies=            -76.387938",
       [](const Estructura& e) -> const AtributoGeneric& { return e.zpe; }, -76.387938},
      {" Sum of electronic and thermal Enthalpies=             -76.384159",
       [](const Estructura& e) -> const AtributoGeneric& { return e.eH_ts; }, -76.384159},
      {" Sum of electronic and thermal Free Energies=          -76.405586",
       [](const Estructura& e) -> const AtributoGeneric& { return e.Thermal_Free_Energies; }, -76.405586},
      {" Temperature   298.150 Kelvin.  Pressure   1.00000 Atm.",
       [](const Estructura& e) -> const AtributoGeneric& { return e.temp; }, 298.15},
      {" Zero-point correction=                           0.021015 (Hartree/Particle)",
       [](const Estructura& e) -> const AtributoGeneric& { return e.zeroPointCorrection; }, 0.021015},
      {" Thermal correction to Energy=                    0.023850",
       [](const Estructura& e) -> const AtributoGeneric& { return e.thermalCorrectionToEnergy; }, 0.02385},
      {" Thermal correction to Enthalpy=                  0.024794",
       [](const Estructura& e) -> const AtributoGeneric& { return e.thermalcorrectiontoEnthalpy; }, 0.024794},
      {" Thermal correction to Gibbs Free Energy=         0.003367",
       [](const Estructura& e) -> const AtributoGeneric& { return e.thermalCorrectionToGibbs; }, 0.003367},
  };
  for (const DoubleCase& c : cases) {
    auto e = single_job({"filler", c.line, "more filler"});
    const AtributoGeneric& field = c.field(*e);
    EXPECT_TRUE(field.found()) << c.line;
    EXPECT_FALSE(field.active()) << c.line << ": the job has ended";
    EXPECT_EQ(field.line_num(), 3) << c.line;
    EXPECT_EQ(number(field.getValue()), c.value) << c.line;
    for (const DoubleCase& other : cases) {
      if (&other == &c) continue;
      EXPECT_FALSE(other.field(*e).found()) << c.line << " taken for " << other.line;
    }
  }
}

// Several thermochemistry blocks (Freq=ReadIso, several temperatures): the
// last one's values are the job's, as its thermochemistry input is.
TEST(DoubleKinds, TheLastThermochemistryBlockOfTheJobWins) {
  auto e = single_job({" Temperature   298.150 Kelvin.  Pressure   1.00000 Atm.",
                       " Sum of electronic and thermal Free Energies=   -1.5", " Temperature of the bath: 77 K",
                       " Temperature   400.000 Kelvin.  Pressure   1.00000 Atm.",
                       " Sum of electronic and thermal Free Energies=   -2.5"});
  EXPECT_EQ(number(e->Thermal_Free_Energies.getValue()), -2.5);
  EXPECT_EQ(e->Thermal_Free_Energies.line_num(), 6);
  EXPECT_EQ(number(e->temp.getValue()), 400.0);
  // The first "Temperature " line is taken as before; later ones only in the
  // block's form.
  EXPECT_EQ(number(single_job({" Temperature 310.5", " Temperature of the bath: 77 K"})->temp.getValue()), 310.5);
}

TEST(DoubleKinds, ATemperatureLineWithoutDigitFailsOnlyInsideAJob) {
  const std::string line = " Temperature unknown";
  EXPECT_TRUE(read_text(testing_support::log_text({line, "no job here"})).Estructuras.empty());
  try {
    read_text(testing_support::log_text({"before", " Initial command:", line, "after"}));
    ADD_FAILURE() << "the read did not fail";
  } catch (const ReadError& error) {
    EXPECT_STREQ(error.what(), "test.log: line 3: \"Temperature \" line holds no number");
    EXPECT_EQ(error.line(), 3);
  }
}

TEST(DoubleKinds, NoNanValueGivesTheIntegerZeroOnlyInPlaceOfNan) {
  Estructura empty;
  EXPECT_EQ(std::get<long long>(empty.zpe.no_nan_value()), 0);
  EXPECT_TRUE(std::isnan(number(empty.zpe.getValue())));
  auto e = single_job({" Sum of electronic and zero-point Energies=   0.0"});
  ASSERT_TRUE(std::holds_alternative<double>(e->zpe.no_nan_value()));
  EXPECT_EQ(number(e->zpe.no_nan_value()), 0.0);
  EXPECT_EQ(std::get<long long>(e->eH_ts.no_nan_value()), 0);
}

// The imaginary-frequency pair: the latch of FrecuenciaNegativa fires only on
// a count of exactly one; MultipleFrecuenciaNegativa takes any other count.
struct ImaginaryCase {
  const char* name;
  std::vector<std::string> lines;
  double frecNeg;    // NaN: not found
  double multFreqs;  // NaN: not found
};

TEST(ImaginaryFrequencies, OneCountLatchesTheFrequencyAndOtherCountsAreCounted) {
  const double nan = NaN;
  const ImaginaryCase cases[] = {
      {"one, then frequency lines",
       {" ******    1 imaginary frequencies (negative Signs) ******", " Frequencies --  -1713.4522   3727.3648",
        " Frequencies --  -99.0"},
       -1713.4522,
       nan},
      {"two",
       {" ******    2 imaginary frequencies (negative Signs) ******", " Frequencies --  -500.1  -300.2"},
       nan,
       2},
      {"eleven is not one",
       {" ******   11 imaginary frequencies (negative Signs) ******", " Frequencies --  -700.5"},
       nan,
       11},
      {"twenty-one is not one",
       {" ******   21 imaginary frequencies (negative Signs) ******", " Frequencies --  -7.5"},
       nan,
       21},
      {"ignored one latches", {"    1 imaginary frequencies ignored.", " Frequencies --  -12.25"}, -12.25, nan},
      {"a tab before the phrase", {"\t1\timaginary frequencies", " Frequencies --  -3.0"}, -3.0, nan},
      {"a point before the one", {" step 2: 0.1 imaginary frequencies", " Frequencies -- -4.0"}, nan, 2},
      {"a sign before the one", {" step 2 of -1 imaginary frequencies", " Frequencies -- -4.0"}, nan, 2},
      {"frequencies before the latch are passed over",
       {" Frequencies --  -5.0", " ******    1 imaginary frequencies (negative Signs) ******", " Frequencies --  -6.0"},
       -6.0,
       nan},
      {"the latching line itself counts", {" 1 imaginary frequencies; Frequencies --  -8.0"}, 1.0, nan},
      {"no imaginary line", {" Frequencies --  120.5  300.0"}, nan, nan},
      {"a count without number", {" imaginary frequencies (negative Signs)"}, nan, 0},
      {"the first other count wins", {" 3 imaginary frequencies", " 4 imaginary frequencies"}, nan, 3},
  };
  for (const ImaginaryCase& c : cases) {
    std::string text = " Initial command:\n";
    for (const std::string& line : c.lines) text += line + "\n";
    auto e = read_text(text).Estructuras.at(0);
    EXPECT_EQ(e->frecNeg.found(), !std::isnan(c.frecNeg)) << c.name;
    if (std::isnan(c.frecNeg))
      EXPECT_TRUE(std::isnan(number(e->frecNeg.getValue()))) << c.name;
    else
      EXPECT_EQ(number(e->frecNeg.getValue()), c.frecNeg) << c.name;
    EXPECT_EQ(e->multFreqs.found(), !std::isnan(c.multFreqs)) << c.name;
    if (std::isnan(c.multFreqs))
      EXPECT_TRUE(std::isnan(number(e->multFreqs.getValue()))) << c.name;
    else
      EXPECT_EQ(std::get<long long>(e->multFreqs.getValue()), static_cast<long long>(c.multFreqs)) << c.name;
  }
}

TEST(ImaginaryFrequencies, TheLatchBelongsToOneJob) {
  auto reader = read_text(testing_support::log_text({" Initial command:", " ******    1 imaginary frequencies ******",
                                                     " Initial command:", " Frequencies --  -50.0"}));
  ASSERT_EQ(reader.Estructuras.size(), 2u);
  EXPECT_FALSE(reader.Estructuras[0]->frecNeg.found());
  EXPECT_FALSE(reader.Estructuras[1]->frecNeg.found());
  // Within the job that reported it, the same frequency line is taken.
  auto latched = read_text(testing_support::log_text(
      {" Initial command:", " ******    1 imaginary frequencies ******", " Frequencies --  -50.0"}));
  ASSERT_EQ(latched.Estructuras.size(), 1u);
  EXPECT_EQ(number(latched.Estructuras[0]->frecNeg.getValue()), -50.0);
}

TEST(ImaginaryFrequencies, ACountThatIsNoWholeNumberFailsTheRead) {
  try {
    read_text(testing_support::log_text({" Initial command:", " 2.5 imaginary frequencies"}));
    ADD_FAILURE() << "the read did not fail";
  } catch (const ReadError& error) {
    EXPECT_STREQ(error.what(),
                 "test.log: line 2: \"imaginary frequencies\" line: first number \"2.5\" is not a whole number");
  }
}

// The SCF energy: the first number after the first "=", as its text.
struct ScfCase {
  std::string line;
  std::optional<std::string> value;  // none: no value
};

TEST(Scf, TakesTheFirstNumberAfterTheFirstEqualsSign) {
  const ScfCase cases[] = {
      {" SCF Done:  E(RB3LYP) =  -76.4089533448     A.U. after   10 cycles", "-76.4089533448"},
      {" SCF Done:  E(UM062X) =  -1.5D+02     A.U. after   10 cycles", "-1.5"},
      {" SCF Done:  E(RwB97XD) =  -231.0   A.U. n=3", "-231.0"},
      {" SCF Done:  E(RHF) =  -75.98", "-75.98"},
      {" SCF Done:  E(RB3LYP) = converged", std::nullopt},
      {" SCF Done: 12 34", std::nullopt},
  };
  for (const ScfCase& c : cases) {
    auto e = single_job({c.line});
    EXPECT_TRUE(e->scf.found()) << c.line;
    EXPECT_TRUE(e->scf.active()) << c.line;
    if (c.value)
      EXPECT_EQ(std::get<std::string>(e->scf.getValue()), *c.value) << c.line;
    else
      EXPECT_TRUE(std::holds_alternative<NoValue>(e->scf.getValue())) << c.line;
  }
}

TEST(Scf, TheLastLineOfTheJobWins) {
  auto e = single_job(
      {" SCF Done:  E(RB3LYP) =  -1.0", "x", " SCF Done:  E(RB3LYP) =  -2.0", " SCF Done:  E(RB3LYP) =  -3.0", "y"});
  EXPECT_EQ(std::get<std::string>(e->scf.getValue()), "-3.0");
  EXPECT_EQ(e->scf.line_num(), 5);
}

TEST(Scf, NotFoundWithoutItsLine) {
  Estructura empty;
  EXPECT_FALSE(empty.scf.found());
  EXPECT_TRUE(is_nan(empty.scf.getValue()));
}

struct TextCase {
  std::string line;
  std::string value;
};

TEST(ChkPointFile, TakesTheTextBetweenTheFirstTwoEqualsSigns) {
  const TextCase cases[] = {
      {"%chk=ts.chk", "ts.chk\n"},
      {" %chk=a.chk=extra=more", "a.chk"},
      {" link=0 %chk=b.chk", "0 %chk"},
      {"%chk=", "\n"},
  };
  for (const TextCase& c : cases) {
    auto e = single_job({c.line, "%chk=later.chk"});
    EXPECT_TRUE(e->chkPointFil.found()) << c.line;
    EXPECT_EQ(std::get<std::string>(e->chkPointFil.getValue()), c.value) << c.line;
  }
  EXPECT_EQ(std::get<std::string>(Estructura().chkPointFil.getValue()), "");
}

struct FlagCase {
  std::string line;
  bool found;
};

TEST(FlagKinds, SetTrueOnACaseSensitiveSubstring) {
  const FlagCase opt_freq[] = {
      {" #p opt freq b3lyp/6-31g(d)", true},
      {" #p freq opt b3lyp/6-31g(d)", false},
      {" #p Opt Freq b3lyp/6-31g(d)", false},
      {" #p opt=tight freq", false},
  };
  for (const FlagCase& c : opt_freq) {
    auto e = single_job({c.line});
    EXPECT_EQ(e->isAnOptFreq.found(), c.found) << c.line;
    if (c.found)
      EXPECT_TRUE(std::get<bool>(e->isAnOptFreq.getValue())) << c.line;
    else
      EXPECT_TRUE(is_nan(e->isAnOptFreq.getValue())) << c.line;
  }

  auto thermo = single_job({" - Thermochemistry -", " Normal termination of Gaussian 16 at Thu Dec 24."});
  EXPECT_TRUE(std::get<bool>(thermo->iSThermo.getValue()));
  EXPECT_TRUE(std::get<bool>(thermo->normalTerm.getValue()));
  EXPECT_EQ(thermo->normalTerm.line_num(), 3);

  auto unfinished = single_job({" Error termination via Lnk1e in l9999.exe"});
  EXPECT_FALSE(unfinished->normalTerm.found());
  EXPECT_FALSE(std::get<bool>(unfinished->normalTerm.getValue()));
  EXPECT_TRUE(is_nan(unfinished->iSThermo.getValue()));
}

}  // namespace
}  // namespace korvan
