#include "core/network/serial_vector_operations.h"

#include <cmath>
#include <cstddef>

namespace korvan {
namespace {

std::size_t length(N_Vector x) { return static_cast<std::size_t>(N_VGetLength(x)); }

// z = a·x + y; x and y may be z.
void add_scaled(double a, const double* x, const double* y, double* z, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) z[i] = (a * x[i]) + y[i];
}

// y += a·x.
void accumulate(double a, const double* x, double* y, std::size_t n) {
  if (a == 1.0) {
    for (std::size_t i = 0; i < n; ++i) y[i] += x[i];
  } else if (a == -1.0) {
    for (std::size_t i = 0; i < n; ++i) y[i] -= x[i];
  } else {
    for (std::size_t i = 0; i < n; ++i) y[i] += a * x[i];
  }
}

// z = a·x + b·y, with the serial vector's special cases, so that the
// rounding is the same.
void linear_sum(sunrealtype a, N_Vector x, sunrealtype b, N_Vector y, N_Vector z) {
  const std::size_t n = length(x);
  double* xd = N_VGetArrayPointer(x);
  double* yd = N_VGetArrayPointer(y);
  double* zd = N_VGetArrayPointer(z);
  if (b == 1.0 && z == y) return accumulate(a, xd, yd, n);
  if (a == 1.0 && z == x) return accumulate(b, yd, xd, n);
  if (a == 1.0 && b == 1.0) {
    for (std::size_t i = 0; i < n; ++i) zd[i] = xd[i] + yd[i];
    return;
  }
  if ((a == 1.0 && b == -1.0) || (a == -1.0 && b == 1.0)) {
    const double* plus = a == 1.0 ? xd : yd;
    const double* minus = a == 1.0 ? yd : xd;
    for (std::size_t i = 0; i < n; ++i) zd[i] = plus[i] - minus[i];
    return;
  }
  if (a == 1.0 || b == 1.0) {
    if (a == 1.0) return add_scaled(b, yd, xd, zd, n);
    return add_scaled(a, xd, yd, zd, n);
  }
  if (a == -1.0 || b == -1.0) {
    const double c = a == -1.0 ? b : a;
    const double* scaled = a == -1.0 ? yd : xd;
    const double* subtracted = a == -1.0 ? xd : yd;
    for (std::size_t i = 0; i < n; ++i) zd[i] = (c * scaled[i]) - subtracted[i];
    return;
  }
  if (a == b) {
    for (std::size_t i = 0; i < n; ++i) zd[i] = a * (xd[i] + yd[i]);
    return;
  }
  if (a == -b) {
    for (std::size_t i = 0; i < n; ++i) zd[i] = a * (xd[i] - yd[i]);
    return;
  }
  for (std::size_t i = 0; i < n; ++i) zd[i] = (a * xd[i]) + (b * yd[i]);
}

void constant(sunrealtype c, N_Vector z) {
  double* zd = N_VGetArrayPointer(z);
  for (std::size_t i = 0, n = length(z); i < n; ++i) zd[i] = c;
}

void product(N_Vector x, N_Vector y, N_Vector z) {
  const double* xd = N_VGetArrayPointer(x);
  const double* yd = N_VGetArrayPointer(y);
  double* zd = N_VGetArrayPointer(z);
  for (std::size_t i = 0, n = length(x); i < n; ++i) zd[i] = xd[i] * yd[i];
}

void quotient(N_Vector x, N_Vector y, N_Vector z) {
  const double* xd = N_VGetArrayPointer(x);
  const double* yd = N_VGetArrayPointer(y);
  double* zd = N_VGetArrayPointer(z);
  for (std::size_t i = 0, n = length(x); i < n; ++i) zd[i] = xd[i] / yd[i];
}

void scale(sunrealtype c, N_Vector x, N_Vector z) {
  const std::size_t n = length(x);
  double* xd = N_VGetArrayPointer(x);
  double* zd = N_VGetArrayPointer(z);
  if (z == x) {
    for (std::size_t i = 0; i < n; ++i) xd[i] *= c;
  } else if (c == 1.0) {
    for (std::size_t i = 0; i < n; ++i) zd[i] = xd[i];
  } else if (c == -1.0) {
    for (std::size_t i = 0; i < n; ++i) zd[i] = -xd[i];
  } else {
    for (std::size_t i = 0; i < n; ++i) zd[i] = c * xd[i];
  }
}

void absolute(N_Vector x, N_Vector z) {
  const double* xd = N_VGetArrayPointer(x);
  double* zd = N_VGetArrayPointer(z);
  for (std::size_t i = 0, n = length(x); i < n; ++i) zd[i] = std::fabs(xd[i]);
}

void reciprocal(N_Vector x, N_Vector z) {
  const double* xd = N_VGetArrayPointer(x);
  double* zd = N_VGetArrayPointer(z);
  for (std::size_t i = 0, n = length(x); i < n; ++i) zd[i] = 1.0 / xd[i];
}

void add_constant(N_Vector x, sunrealtype b, N_Vector z) {
  const double* xd = N_VGetArrayPointer(x);
  double* zd = N_VGetArrayPointer(z);
  for (std::size_t i = 0, n = length(x); i < n; ++i) zd[i] = xd[i] + b;
}

void compare(sunrealtype c, N_Vector x, N_Vector z) {
  const double* xd = N_VGetArrayPointer(x);
  double* zd = N_VGetArrayPointer(z);
  for (std::size_t i = 0, n = length(x); i < n; ++i) zd[i] = std::fabs(xd[i]) >= c ? 1.0 : 0.0;
}

// m_i = 1 where x_i breaks its constraint c_i (c = ±2: x ≷ 0, ±1: x ≷= 0);
// true if none does.
sunbooleantype constraint_mask(N_Vector c, N_Vector x, N_Vector m) {
  const double* cd = N_VGetArrayPointer(c);
  const double* xd = N_VGetArrayPointer(x);
  double* md = N_VGetArrayPointer(m);
  bool all_met = true;
  for (std::size_t i = 0, n = length(x); i < n; ++i) {
    const double product = xd[i] * cd[i];
    const double limit = std::fabs(cd[i]);
    const bool broken = (limit > 1.5 && product <= 0.0) || (limit > 0.5 && product < 0.0);
    md[i] = broken ? 1.0 : 0.0;
    all_met = all_met && !broken;
  }
  return all_met ? SUNTRUE : SUNFALSE;
}

sunrealtype minimum(N_Vector x) {
  const double* xd = N_VGetArrayPointer(x);
  double smallest = xd[0];
  for (std::size_t i = 1, n = length(x); i < n; ++i) smallest = xd[i] < smallest ? xd[i] : smallest;
  return smallest;
}

}  // namespace

void use_serial_vector_operations(N_Vector vector) {
  N_Vector_Ops ops = vector->ops;
  ops->nvlinearsum = linear_sum;
  ops->nvconst = constant;
  ops->nvprod = product;
  ops->nvdiv = quotient;
  ops->nvscale = scale;
  ops->nvabs = absolute;
  ops->nvinv = reciprocal;
  ops->nvaddconst = add_constant;
  ops->nvcompare = compare;
  ops->nvconstrmask = constraint_mask;
  ops->nvmin = minimum;
}

}  // namespace korvan
