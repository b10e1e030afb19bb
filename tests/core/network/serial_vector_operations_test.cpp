#include "core/network/serial_vector_operations.h"

#include <gtest/gtest.h>
#include <sundials/sundials_context.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace korvan {
namespace {

// SUNDIALS' own serial vector is the reference: each operation must give its
// results bit for bit, so that an integration's steps stay the same.
class SerialVectorOperations : public ::testing::Test {
 protected:
  static constexpr sunindextype N = 1001;  // not a multiple of a vector register

  SerialVectorOperations() { SUNContext_Create(nullptr, &context_); }
  ~SerialVectorOperations() override {
    for (N_Vector v : vectors_) N_VDestroy(v);
    SUNContext_Free(&context_);
  }

  // Three vectors x, y, z of SUNDIALS' operations or of ours, x and y with
  // values of mixed sign and size, zeros among them.
  std::vector<N_Vector> make(bool ours) {
    std::vector<N_Vector> set;
    for (int k = 0; k < 3; ++k) {
      N_Vector v = N_VNew_Serial(N, context_);
      if (ours) use_serial_vector_operations(v);
      double* d = N_VGetArrayPointer(v);
      for (sunindextype i = 0; i < N; ++i)
        d[i] = i % 17 == 0 ? 0.0 : std::sin(0.731 * static_cast<double>(i) + k) * std::pow(10.0, (i % 9) - 4);
      vectors_.push_back(v);
      set.push_back(v);
    }
    return set;
  }

  // Runs the operation on both sets and compares every element of x, y, z.
  void expect_same(const char* name, const std::function<void(std::vector<N_Vector>&)>& operation) {
    std::vector<N_Vector> reference = make(false), ours = make(true);
    operation(reference);
    operation(ours);
    for (int k = 0; k < 3; ++k)
      for (sunindextype i = 0; i < N; ++i)
        // As bits, so that 0/0's NaN and -0 count too.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(N_VGetArrayPointer(ours[k])[i]),
                  std::bit_cast<std::uint64_t>(N_VGetArrayPointer(reference[k])[i]))
            << name << ", vector " << k << ", element " << i;
  }

 private:
  SUNContext context_ = nullptr;
  std::vector<N_Vector> vectors_;
};

TEST_F(SerialVectorOperations, LinearSumsMatchInEveryCaseAndAliasing) {
  const double coefficients[] = {1.0, -1.0, 0.0, 2.5, -2.5, 1e-3};
  for (double a : coefficients)
    for (double b : coefficients)
      for (int into : {0, 1, 2}) {  // z is x, y or a third vector
        expect_same("linear sum", [&](std::vector<N_Vector>& v) { N_VLinearSum(a, v[0], b, v[1], v[into]); });
        if (HasFatalFailure()) FAIL() << "a = " << a << ", b = " << b << ", into " << into;
      }
}

TEST_F(SerialVectorOperations, ElementWiseOperationsMatch) {
  for (double c : {1.0, -1.0, 0.0, 3.25})
    for (int into : {0, 2}) {
      expect_same("scale", [&](std::vector<N_Vector>& v) { N_VScale(c, v[0], v[into]); });
      expect_same("add constant", [&](std::vector<N_Vector>& v) { N_VAddConst(v[0], c, v[into]); });
      expect_same("compare", [&](std::vector<N_Vector>& v) { N_VCompare(std::fabs(c) * 0.3, v[0], v[into]); });
    }
  expect_same("constant", [](std::vector<N_Vector>& v) { N_VConst(-7.5, v[2]); });
  expect_same("product", [](std::vector<N_Vector>& v) { N_VProd(v[0], v[1], v[2]); });
  expect_same("product in place", [](std::vector<N_Vector>& v) { N_VProd(v[0], v[1], v[1]); });
  expect_same("quotient", [](std::vector<N_Vector>& v) { N_VDiv(v[0], v[1], v[2]); });
  expect_same("absolute value", [](std::vector<N_Vector>& v) { N_VAbs(v[0], v[0]); });
  expect_same("reciprocal", [](std::vector<N_Vector>& v) { N_VInv(v[1], v[2]); });
}

TEST_F(SerialVectorOperations, ConstraintMaskAndMinimumMatch) {
  std::vector<double> found;
  const auto with_constraints = [&](std::vector<N_Vector>& v) {
    // Constraints 0, ±1 (≥ 0, ≤ 0) and ±2 (> 0, < 0) against x of each sign and 0.
    double* c = N_VGetArrayPointer(v[1]);
    for (sunindextype i = 0; i < N; ++i) c[i] = static_cast<double>(i % 5) - 2.0;
    found.push_back(N_VConstrMask(v[1], v[0], v[2]) ? 1.0 : 0.0);
    found.push_back(N_VMin(v[0]));
    N_VConst(1.0, v[1]);
    N_VAbs(v[0], v[0]);
    found.push_back(N_VConstrMask(v[1], v[0], v[2]) ? 1.0 : 0.0);  // every x ≥ 0 meets c = 1
  };
  expect_same("constraint mask", with_constraints);
  ASSERT_EQ(found.size(), 6u);
  EXPECT_EQ(found[0], 0.0);
  EXPECT_EQ(found[2], 1.0);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(found[k + 3], found[k]) << k;
}

}  // namespace
}  // namespace korvan
