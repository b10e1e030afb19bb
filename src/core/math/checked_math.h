#pragma once
// The engine's checked arithmetic. NaN flows through every operation; a step
// that has no result throws instead of quietly giving inf or NaN:
// a division by zero (0/0 and NaN/0 included), the square root of a negative
// number, the logarithm of zero or of a negative number, zero to a negative
// power, and exp, cosh or a power that overflows from finite operands.
// Plain +, - and * stay plain: an overflowing sum or product becomes infinite.
// Each formula calls these one operation at a time, in the order written, so
// the results are bit-for-bit those of the formulas.

#include <cmath>

#include "core/engine/engine_error.h"

namespace korvan::checked {

// The square root of a negative number or the logarithm of a non-positive one.
class MathDomainError : public EngineError {
 public:
  using EngineError::EngineError;
};

// A finite operation whose exact result does not fit a double.
class MathRangeError : public EngineError {
 public:
  using EngineError::EngineError;
};

class ZeroDivision : public EngineError {
 public:
  using EngineError::EngineError;
};

inline double div(double numerator, double denominator) {
  if (denominator == 0.0) throw ZeroDivision("float division by zero");
  return numerator / denominator;
}

inline double sqrt(double x) {
  if (x < 0.0) throw MathDomainError("math domain error in sqrt");
  return std::sqrt(x);
}

inline double log(double x) {
  if (x <= 0.0) throw MathDomainError("math domain error in log");
  return std::log(x);
}

inline double exp(double x) {
  const double result = std::exp(x);
  if (std::isinf(result) && std::isfinite(x)) throw MathRangeError("math range error in exp");
  return result;
}

inline double cosh(double x) {
  const double result = std::cosh(x);
  if (std::isinf(result) && std::isfinite(x)) throw MathRangeError("math range error in cosh");
  return result;
}

// base ** exponent; anything to the power 0 is 1, NaN included.
inline double pow(double base, double exponent) {
  if (exponent == 0.0) return 1.0;
  if (base == 0.0 && exponent < 0.0) throw ZeroDivision("zero cannot be raised to a negative power");
  if (base < 0.0 && std::isfinite(exponent) && exponent != std::trunc(exponent))
    throw MathDomainError("math domain error in power");
  const double result = std::pow(base, exponent);
  if (std::isinf(result) && std::isfinite(base) && std::isfinite(exponent))
    throw MathRangeError("math range error in power");
  return result;
}

// x ** 2, exactly x * x, failing when a finite x overflows.
inline double square(double x) {
  const double result = x * x;
  if (std::isinf(result) && std::isfinite(x)) throw MathRangeError("math range error in power");
  return result;
}

}  // namespace korvan::checked
