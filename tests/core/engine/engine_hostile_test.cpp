// The engine fed values no clean Gaussian output gives: infinities, signed
// zeros, subnormals, the edges of the double range, absurd counts. Each case
// ends with its documented error or with results whose NaN and infinities
// follow from the arithmetic; nothing else may come out.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "core/ck/tst.h"
#include "core/engine/ejecucion.h"
#include "core/engine/pathway_run.h"
#include "core/engine/species_checks.h"
#include "core/gaussian/read_log_gaussian.h"
#include "support/species_fixture.h"

namespace korvan {
namespace {

using testing_support::species;

constexpr double inf = std::numeric_limits<double>::infinity();
const std::string SIGN_MESSAGE = "The frequency must not have a sign.";
const std::string BARRIER_MESSAGE = "Energy barrier or imaginary frequency exceeded. Check it!";

// A structure read from a file whose frequency line reports `count`.
std::shared_ptr<Estructura> read_with_imaginary_count(const std::string& count) {
  const std::string text =
      " Initial command:\n"
      " ******    " +
      count +
      " imaginary frequencies (negative Signs) ******\n"
      " Frequencies --  -1502.1120   211.4\n"
      " Temperature   298.150 Kelvin.  Pressure   1.00000 Atm.\n"
      " Sum of electronic and zero-point Energies=           -150.061218\n"
      " Sum of electronic and thermal Enthalpies=            -150.057439\n"
      " Sum of electronic and thermal Free Energies=         -150.088866\n";
  read_log_gaussian reader = read_log_gaussian::from_text("count.log", text);
  EXPECT_EQ(reader.Estructuras.size(), 1u);
  return reader.Estructuras.at(0);
}

// Found by the engine fuzz target: a count beyond the int range wrapped, so
// 2^32 + 1 passed the transition-state test and 2^32 the reactant test.
TEST(HostileSpecies, ImaginaryCountBeyondIntRangeIsNotWrapped) {
  struct Case {
    const char* count;
    RoleIndex role;
    const char* text;
  };
  const Case cases[] = {
      {"4294967297", RoleIndex::TransitionState,
       "Transition state must have exactly 1 imaginary frequency (found 4294967297)."},
      {"4294967296", RoleIndex::React1, "React-1 must have 0 imaginary frequencies (found 4294967296)."},
      {"9223372036854775807", RoleIndex::Product1,
       "Product-1 must have 0 imaginary frequencies (found 9223372036854775807)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const auto estructura = read_with_imaginary_count(c.count);
    const std::optional<CheckFailure> failure = check_loaded(role_at(c.role), *estructura);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->text, c.text);
  }
}

// ---------------------------------------------------------------------------

enum class Ends { Computed, SignError, BarrierError, DivisionByZero, RangeError };

struct EckartCase {
  const char* what;
  double DELZPE, BARRZPE, FREQ, TEMP;
  Ends ends;
  bool kappa_nan = false;  // for Computed
};

TEST(HostileEckart, NonFiniteAndExtremeArgumentsEndAsTheArithmeticSays) {
  const EckartCase cases[] = {
      {"every argument NaN", NaN, NaN, NaN, NaN, Ends::Computed, true},
      {"frequency -inf", -10, 15, -inf, 298.15, Ends::SignError},
      {"frequency -0.0 has no sign but divides by zero", -10, 15, -0.0, 298.15, Ends::DivisionByZero},
      {"frequency +inf makes ALPH1 zero", -10, 15, inf, 298.15, Ends::DivisionByZero},
      {"frequency 1e300 makes ALPH1 underflow to zero", -10, 15, 1e300, 298.15, Ends::DivisionByZero},
      {"subnormal frequency", -10, 15, DBL_TRUE_MIN, 298.15, Ends::DivisionByZero},
      {"negative temperature", -10, 15, 1500, -298.15, Ends::BarrierError},
      {"temperature -inf", -10, 15, 1500, -inf, Ends::DivisionByZero},
      {"temperature +inf makes U zero", -10, 15, 1500, inf, Ends::DivisionByZero},
      {"subnormal temperature: k T underflows to zero", -10, 15, 1500, DBL_TRUE_MIN, Ends::DivisionByZero},
      {"temperature 1e-300: exp(-E) overflows", -10, 15, 1500, 1e-300, Ends::RangeError},
      {"temperature 1e300", -10, 15, 1500, 1e300, Ends::Computed, false},
      {"barrier 1e5: cosh overflows", -10, 1e5, 1500, 298.15, Ends::RangeError},
      {"barrier 1e308: ALPH1 infinite", -10, 1e308, 1500, 298.15, Ends::DivisionByZero},
      {"barrier +inf", -10, inf, 1500, 298.15, Ends::DivisionByZero},
      {"barrier -inf", -10, -inf, 1500, 298.15, Ends::BarrierError},
      {"reaction energy -inf: ALPH2 infinite", -inf, 15, 1500, 298.15, Ends::Computed, true},
      {"reaction energy +inf: ALPH2 -inf", inf, 15, 1500, 298.15, Ends::BarrierError},
      {"subnormal barrier: the square of 1/sqrt(ALPH1) overflows", -10, DBL_TRUE_MIN, 1500, 298.15, Ends::RangeError},
  };
  for (const EckartCase& c : cases) {
    SCOPED_TRACE(c.what);
    CK::tst t;
    std::optional<std::string> message;
    try {
      t.calculate(c.DELZPE, c.BARRZPE, c.FREQ, c.TEMP);
    } catch (const exception_tunnel& error) {
      ADD_FAILURE() << "exception_tunnel from the Eckart calculation: " << error.what();
    } catch (const EngineError& error) {
      message = error.what();
    }
    switch (c.ends) {
      case Ends::Computed:
        EXPECT_EQ(message, std::nullopt);
        EXPECT_EQ(std::isnan(t.Kappa), c.kappa_nan) << t.Kappa;
        if (!c.kappa_nan) {
          EXPECT_GE(t.Kappa, 0.0);
        }
        break;
      case Ends::SignError:
        EXPECT_EQ(message, SIGN_MESSAGE);
        EXPECT_TRUE(std::isnan(t.ALPH1) && std::isnan(t.ALPH2) && std::isnan(t.U) && std::isnan(t.Kappa));
        break;
      case Ends::BarrierError:
        EXPECT_EQ(message, BARRIER_MESSAGE);
        EXPECT_TRUE(std::isnan(t.Kappa));
        break;
      case Ends::DivisionByZero:
        ASSERT_TRUE(message.has_value());
        EXPECT_NE(message->find("division by zero"), std::string::npos) << *message;
        break;
      case Ends::RangeError:
        ASSERT_TRUE(message.has_value());
        EXPECT_NE(message->find("range error"), std::string::npos) << *message;
        break;
    }
  }
}

// ---------------------------------------------------------------------------

// One reactant, one product, a transition state: change one thing at a time.
struct PathwayCase {
  const char* what;
  testing_support::Thermo r1{-100.0, -99.90, -99.95, 298.15};
  testing_support::Thermo ts{-99.98, -99.88, -99.93, 298.15, -1500.0};
  testing_support::Thermo p1{-100.01, -99.91, -99.96, 298.15};
  bool diffusion = false;
  std::string solvent = "Water";
  double radius = 3.5;
  double degeneracy = 1.0;
  // The outcome: an error text, or a check of the finished record.
  std::string error;
  std::function<bool(const Ejecucion&)> record_ok = [](const Ejecucion&) { return true; };
};

PathwayCase change(const char* what, const std::function<void(PathwayCase&)>& edit) {
  PathwayCase c;
  c.what = what;
  edit(c);
  return c;
}

bool warned(const Ejecucion& run) { return run.warn_negative_Gact && std::isnan(run.rateCte); }
bool rate_is(const Ejecucion& run, double rate) {
  return !run.warn_negative_Gact && (std::isnan(rate) ? std::isnan(run.rateCte) : run.rateCte == rate);
}
bool finite_rate(const Ejecucion& run) {
  return !run.warn_negative_Gact && std::isfinite(run.rateCte) && run.rateCte > 0;
}

TEST(HostilePathway, NonFiniteAndExtremeValuesEndAsTheArithmeticSays) {
  // clang-format off
  const PathwayCase cases[] = {
      change("clean pathway", [](PathwayCase& c) { c.record_ok = finite_rate; }),
      change("temperature +inf: 1 M correction inf times 0", [](PathwayCase& c) {
        c.p1.T = inf;
        c.record_ok = warned;
      }),
      change("temperature 0", [](PathwayCase& c) {
        c.p1.T = 0.0;
        c.error = "division by zero";
      }),
      change("subnormal temperature: R T underflows to zero", [](PathwayCase& c) {
        c.p1.T = DBL_TRUE_MIN;
        c.error = "division by zero";
      }),
      change("imaginary frequency NaN: Kappa and rate NaN", [](PathwayCase& c) {
        c.ts.frecNeg = NaN;
        c.record_ok = [](const Ejecucion& run) { return std::isnan(run.Kappa) && rate_is(run, NaN); };
      }),
      change("imaginary frequency -inf", [](PathwayCase& c) {
        c.ts.frecNeg = -inf;
        c.error = "division by zero";
      }),
      change("transition-state free energy +inf: infinite barrier", [](PathwayCase& c) {
        c.ts.G = inf;
        c.record_ok = [](const Ejecucion& run) { return rate_is(run, 0.0); };
      }),
      change("transition-state free energy -inf", [](PathwayCase& c) {
        c.ts.G = -inf;
        c.record_ok = warned;
      }),
      change("energies near the double limit overflow to infinity", [](PathwayCase& c) {
        c.r1.G = 1e308;
        c.p1.G = -1e308;
        c.record_ok = [](const Ejecucion& run) { return std::isinf(run.Greact) && warned(run); };
      }),
      change("degeneracy +inf", [](PathwayCase& c) {
        c.degeneracy = inf;
        c.record_ok = [](const Ejecucion& run) { return rate_is(run, inf); };
      }),
      change("degeneracy NaN", [](PathwayCase& c) {
        c.degeneracy = NaN;
        c.record_ok = [](const Ejecucion& run) { return rate_is(run, NaN); };
      }),
      change("degeneracy -0.0", [](PathwayCase& c) {
        c.degeneracy = -0.0;
        c.record_ok = [](const Ejecucion& run) { return rate_is(run, 0.0); };
      }),
      change("diffusion with radius +inf: that species does not diffuse", [](PathwayCase& c) {
        c.diffusion = true;
        c.radius = inf;
        c.record_ok = finite_rate;
      }),
      change("diffusion with subnormal radius: the divisor underflows to zero", [](PathwayCase& c) {
        c.diffusion = true;
        c.radius = DBL_TRUE_MIN;
        c.error = "division by zero";
      }),
      change("diffusion with an unknown solvent", [](PathwayCase& c) {
        c.diffusion = true;
        c.solvent = "Water\n";
        c.record_ok = [](const Ejecucion& run) { return rate_is(run, NaN); };
      }),
  };
  // clang-format on
  for (const PathwayCase& c : cases) {
    SCOPED_TRACE(c.what);
    Ejecucion run("hostile", species(c.r1), nullptr, species(c.ts), species(c.p1), nullptr, false, c.diffusion,
                  c.solvent, c.radius, 3.5, 7.0, c.degeneracy);
    std::optional<std::string> message;
    try {
      run.run();
    } catch (const exception_tunnel& error) {
      ADD_FAILURE() << "exception_tunnel from run: " << error.what();
    } catch (const EngineError& error) {
      message = error.what();
    }
    if (!c.error.empty()) {
      ASSERT_TRUE(message.has_value());
      EXPECT_NE(message->find(c.error), std::string::npos) << *message;
    } else {
      ASSERT_EQ(message, std::nullopt);
      EXPECT_TRUE(c.record_ok(run)) << "Gact " << run.Gact << ", Kappa " << run.Kappa << ", rate " << run.rateCte
                                    << ", warned " << run.warn_negative_Gact;
    }
  }
}

// ---------------------------------------------------------------------------

TEST(HostileBoxes, TextsThatAreNotFiniteDecimalsAreRefused) {
  struct Case {
    std::string degeneracy;
    std::string radius;
    const char* failure;  // the error box's title, or none
  };
  const std::string digits(5000, '7');
  const Case cases[] = {
      {"nan", "3.5", "Invalid degeneracy"},
      {"inf", "3.5", "Invalid degeneracy"},
      {"-infinity", "3.5", "Invalid degeneracy"},
      {"1e400", "3.5", "Invalid degeneracy"},
      {"0x10", "3.5", "Invalid degeneracy"},
      {"1,5", "3.5", "Invalid degeneracy"},
      {"\xEF\xBC\x91", "3.5", "Invalid degeneracy"},  // a full-width digit one
      {std::string("1\0", 2), "3.5", "Invalid degeneracy"},
      {"1e-400", "3.5", "Invalid degeneracy"},  // below the smallest double: 0
      {digits, "3.5", "Invalid degeneracy"},
      {"0." + digits, "3.5", nullptr},
      {"1", "inf", "Missing/invalid diffusion data"},
      {"1", "1e400", "Missing/invalid diffusion data"},
      {"1", "1e-400", "Missing/invalid diffusion data"},
      {"1", "nan", "Missing/invalid diffusion data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("degeneracy '" + c.degeneracy.substr(0, 20) + "', radius '" + c.radius + "'");
    RunRequest request;
    // Two reactants, so that the diffusion boxes are read.
    request.species = {species({-100.0, -99.90, -99.95, 298.15}), species({-0.001, -0.001, -0.001, 298.15}),
                       species({-99.98, -99.88, -99.93, 298.15, -1500.0}), species({-100.01, -99.91, -99.96, 298.15}),
                       nullptr};
    request.diffusion = true;
    request.diffusion_boxes = {"Water", c.radius, "3.5", "7", ""};
    request.degeneracy = c.degeneracy;
    const RunOutcome outcome = perform_run(request);
    if (c.failure) {
      ASSERT_TRUE(outcome.failure.has_value());
      EXPECT_EQ(outcome.failure->title, c.failure);
      EXPECT_FALSE(outcome.record.has_value());
    } else {
      EXPECT_EQ(outcome.failure, std::nullopt);
      ASSERT_TRUE(outcome.record.has_value());
      EXPECT_TRUE(std::isfinite(outcome.record->rateCte));
    }
  }
}

}  // namespace
}  // namespace korvan
