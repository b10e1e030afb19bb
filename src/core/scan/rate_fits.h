#pragma once
// Arrhenius, modified Arrhenius and Eyring fits of k(T), by linear least
// squares in the logarithms over the points with a finite positive k.

#include <optional>
#include <string>
#include <vector>

#include "core/job/value.h"

namespace korvan {

struct RatePoint {
  double temperatureK = NaN;
  double rate = NaN;  // s^-1 or M^-1 s^-1
};

// ln k = ln A - Ea/(R T).
struct ArrheniusFit {
  double A = NaN;            // in k's units
  double Ea = NaN;           // kcal/mol
  double r2 = NaN;           // of ln k
  double max_rel_dev = NaN;  // largest |k_fit - k| / k
};

// k = A T^n exp(-Ea/(R T)).
struct ModifiedArrheniusFit {
  double A = NaN;  // in k's units per K^n
  double n = NaN;
  double Ea = NaN;  // kcal/mol
  double r2 = NaN;
  double max_rel_dev = NaN;
};

// ln(k/T) = ln(k_B/h) + dS/R - dH/(R T).
struct EyringFit {
  double dH = NaN;  // kcal/mol
  double dS = NaN;  // cal/(mol K)
  double r2 = NaN;
  double max_rel_dev = NaN;
};

template <class Fit>
struct FitOutcome {
  std::optional<Fit> fit;
  std::string reason;  // why there is no fit; empty when there is one
};

struct RateFits {
  FitOutcome<ArrheniusFit> arrhenius;
  FitOutcome<ModifiedArrheniusFit> modified_arrhenius;
  FitOutcome<EyringFit> eyring;
};

// Points with a NaN, infinite, zero or negative rate are left out; a fit needs
// 2 distinct temperatures (3 for the modified Arrhenius fit). R and k_B/h are
// CODATA 2018's (codata2018::GAS_CONSTANT_KCAL_PER_MOL_K,
// BOLTZMANN_OVER_PLANCK_PER_S_K).
RateFits fit_rates(const std::vector<RatePoint>& points);
// The Arrhenius fit alone, over the same points.
FitOutcome<ArrheniusFit> fit_arrhenius(const std::vector<RatePoint>& points);

}  // namespace korvan
