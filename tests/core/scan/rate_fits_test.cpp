#include "core/scan/rate_fits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korvan {
namespace {

// CODATA 2018, typed here: R = k_B N_A = 8.31446261815324 J/(mol K) in kcal, k_B/h in 1/(s K).
constexpr double R = 8.31446261815324 / 4184.0;
constexpr double KB_OVER_H = 1.380649e-23 / 6.62607015e-34;

std::vector<RatePoint> over_250_to_400(double (*rate)(double)) {
  std::vector<RatePoint> points;
  for (double T = 250.0; T <= 400.0; T += 10.0) points.push_back({T, rate(T)});
  return points;
}

TEST(RateFits, RecoverTheParametersOfExactRates) {
  // k = 3.2e9 T^1.7 exp(-6.5/(R T)): the modified fit gives them back.
  const RateFits modified =
      fit_rates(over_250_to_400([](double T) { return 3.2e9 * std::pow(T, 1.7) * std::exp(-6.5 / (R * T)); }));
  ASSERT_TRUE(modified.modified_arrhenius.fit) << modified.modified_arrhenius.reason;
  EXPECT_NEAR(modified.modified_arrhenius.fit->A, 3.2e9, 3.2e9 * 1e-8);
  EXPECT_NEAR(modified.modified_arrhenius.fit->n, 1.7, 1e-9);
  EXPECT_NEAR(modified.modified_arrhenius.fit->Ea, 6.5, 1e-9);
  EXPECT_NEAR(modified.modified_arrhenius.fit->r2, 1.0, 1e-12);
  EXPECT_LT(modified.modified_arrhenius.fit->max_rel_dev, 1e-10);

  // k = 4.5e12 exp(-11.2/(R T)): Arrhenius.
  const RateFits arrhenius = fit_rates(over_250_to_400([](double T) { return 4.5e12 * std::exp(-11.2 / (R * T)); }));
  ASSERT_TRUE(arrhenius.arrhenius.fit);
  EXPECT_NEAR(arrhenius.arrhenius.fit->A, 4.5e12, 4.5e12 * 1e-10);
  EXPECT_NEAR(arrhenius.arrhenius.fit->Ea, 11.2, 1e-10);
  EXPECT_LT(arrhenius.arrhenius.fit->max_rel_dev, 1e-10);
  ASSERT_TRUE(arrhenius.modified_arrhenius.fit);
  EXPECT_NEAR(arrhenius.modified_arrhenius.fit->n, 0.0, 1e-8);

  // k = (k_B/h) T exp(dS/R) exp(-dH/(R T)) with dH = 9.3 kcal/mol, dS = -12.4
  // cal/(mol K).
  const RateFits eyring = fit_rates(
      over_250_to_400([](double T) { return KB_OVER_H * T * std::exp(-12.4e-3 / R) * std::exp(-9.3 / (R * T)); }));
  ASSERT_TRUE(eyring.eyring.fit);
  EXPECT_NEAR(eyring.eyring.fit->dH, 9.3, 1e-10);
  EXPECT_NEAR(eyring.eyring.fit->dS, -12.4, 1e-8);
  EXPECT_NEAR(eyring.eyring.fit->r2, 1.0, 1e-12);
}

TEST(RateFits, ScatteredRatesMatchAnIndependentRegression) {
  // Normal equations solved in exact rationals in python on 60-digit
  // logarithms, with CODATA 2018's R and k_B/h.
  const RateFits fits = fit_rates({{300, 1.0e5}, {350, 4.0e5}, {400, 3.0e6}, {450, 9.5e6}});
  ASSERT_TRUE(fits.arrhenius.fit && fits.modified_arrhenius.fit && fits.eyring.fit);
  const ArrheniusFit& a = *fits.arrhenius.fit;
  EXPECT_NEAR(a.A, 97661847393.65991, 1e-9 * a.A);
  EXPECT_NEAR(a.Ea, 8.344929177881005, 1e-11);
  EXPECT_NEAR(a.r2, 0.9815637986875553, 1e-12);
  EXPECT_NEAR(a.max_rel_dev, 0.5030063912855006, 1e-11);
  const ModifiedArrheniusFit& m = *fits.modified_arrhenius.fit;
  EXPECT_NEAR(m.A, 9.731031772593807e-47, 1e-7 * m.A);
  EXPECT_NEAR(m.n, 19.004336318114092, 1e-8);
  EXPECT_NEAR(m.Ea, -5.369961628616725, 1e-8);
  EXPECT_NEAR(m.r2, 0.9910975801144578, 1e-11);
  EXPECT_NEAR(m.max_rel_dev, 0.2232396323904053, 1e-9);
  const EyringFit& e = *fits.eyring.fit;
  EXPECT_NEAR(e.dH, 7.623257524794898, 1e-11);
  EXPECT_NEAR(e.dS, -10.654534424414882, 1e-9);
  EXPECT_NEAR(e.r2, 0.9791304880800589, 1e-12);
  EXPECT_NEAR(e.max_rel_dev, 0.48680510821329315, 1e-11);
}

TEST(RateFits, UseOnlyFinitePositiveRatesAndSayWhenTooFewAreLeft) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    std::vector<RatePoint> points;
    bool two_parameter_fits;
    bool modified_fit;
  };
  const Case cases[] = {
      {"none", {}, false, false},
      {"one", {{300, 1e5}}, false, false},
      {"one temperature twice", {{300, 1e5}, {300, 2e5}}, false, false},
      {"two", {{300, 1e5}, {350, 1e6}}, true, false},
      {"two and unusable ones", {{300, 1e5}, {320, nan}, {330, 0.0}, {340, -1.0}, {345, inf}, {350, 1e6}}, true, false},
      {"three", {{300, 1e5}, {350, 1e6}, {400, 5e6}}, true, true},
  };
  for (const Case& c : cases) {
    const RateFits fits = fit_rates(c.points);
    EXPECT_EQ(fits.arrhenius.fit.has_value(), c.two_parameter_fits) << c.name;
    EXPECT_EQ(fits.eyring.fit.has_value(), c.two_parameter_fits) << c.name;
    EXPECT_EQ(fits.modified_arrhenius.fit.has_value(), c.modified_fit) << c.name;
    EXPECT_EQ(fits.arrhenius.reason.empty(), c.two_parameter_fits) << c.name;
    EXPECT_EQ(fits.modified_arrhenius.reason.empty(), c.modified_fit) << c.name;
  }
  EXPECT_EQ(fit_rates({{300, 1e5}, {330, 0.0}}).arrhenius.reason,
            "needs 2 temperatures with a finite positive rate constant, has 1");
  EXPECT_EQ(fit_rates({{300, 1e5}, {350, 1e6}}).modified_arrhenius.reason,
            "needs 3 temperatures with a finite positive rate constant, has 2");
  // Two points lie on their line: the fit is exact.
  const RateFits two = fit_rates({{300, 1e5}, {350, 1e6}});
  EXPECT_NEAR(two.arrhenius.fit->r2, 1.0, 1e-12);
  EXPECT_NEAR(two.arrhenius.fit->Ea, R * std::log(10.0) / (1.0 / 300 - 1.0 / 350), 1e-10);
}

}  // namespace
}  // namespace korvan
