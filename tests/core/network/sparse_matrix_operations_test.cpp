#include "core/network/sparse_matrix_operations.h"

#include <gtest/gtest.h>
#include <sundials/sundials_context.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace korvan {
namespace {

// A 4 × 4 matrix in compressed rows, its values of mixed size and sign.
struct Pattern {
  std::vector<sunindextype> starts, indices;
};

class SparseMatrixOperations : public ::testing::Test {
 protected:
  SparseMatrixOperations() { SUNContext_Create(nullptr, &context_); }
  ~SparseMatrixOperations() override {
    for (SUNMatrix m : matrices_) SUNMatDestroy(m);
    SUNContext_Free(&context_);
  }

  SUNMatrix make(const Pattern& pattern, bool ours) {
    SUNMatrix m = SUNSparseMatrix(4, 4, 10, CSR_MAT, context_);
    matrices_.push_back(m);
    if (ours) use_sparse_matrix_operations(m);
    std::copy(pattern.starts.begin(), pattern.starts.end(), SM_INDEXPTRS_S(m));
    std::copy(pattern.indices.begin(), pattern.indices.end(), SM_INDEXVALS_S(m));
    for (std::size_t i = 0; i < pattern.indices.size(); ++i)
      SM_DATA_S(m)[i] = (i % 2 ? -1.0 : 1.0) * (0.1 + 1.7 * static_cast<double>(i)) / 3.0;
    return m;
  }

  // The dense values, as bits, so that rounding differences show.
  static std::vector<std::uint64_t> dense(SUNMatrix m) {
    std::vector<std::uint64_t> bits(16, 0);
    for (sunindextype row = 0; row < 4; ++row)
      for (sunindextype i = SM_INDEXPTRS_S(m)[row]; i < SM_INDEXPTRS_S(m)[row + 1]; ++i)
        bits[row * 4 + SM_INDEXVALS_S(m)[i]] = std::bit_cast<std::uint64_t>(SM_DATA_S(m)[i]);
    return bits;
  }

 private:
  SUNContext context_ = nullptr;
  std::vector<SUNMatrix> matrices_;
};

const Pattern WHOLE_DIAGONAL{{0, 2, 4, 6, 8}, {0, 3, 0, 1, 1, 2, 2, 3}};
const Pattern NO_SECOND_DIAGONAL{{0, 2, 3, 5, 7}, {0, 3, 0, 1, 2, 2, 3}};

TEST_F(SparseMatrixOperations, ScaleAndAddIdentityGivesSundialsValues) {
  for (const Pattern* pattern : {&WHOLE_DIAGONAL, &NO_SECOND_DIAGONAL})
    for (double c : {-0.37, 1.0, -1e-9}) {
      SUNMatrix reference = make(*pattern, false), ours = make(*pattern, true);
      ASSERT_EQ(SUNMatScaleAddI(c, reference), SUNMAT_SUCCESS);
      ASSERT_EQ(SUNMatScaleAddI(c, ours), SUNMAT_SUCCESS);
      EXPECT_EQ(dense(ours), dense(reference)) << c;
      EXPECT_EQ(SM_INDEXPTRS_S(ours)[4], SM_INDEXPTRS_S(reference)[4]);  // the missing diagonal added
    }
}

TEST_F(SparseMatrixOperations, CloneCopyAndZeroKeepTheOperations) {
  SUNMatrix ours = make(WHOLE_DIAGONAL, true);
  SUNMatrix saved = SUNMatClone(ours);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->ops->scaleaddi, ours->ops->scaleaddi);
  ASSERT_EQ(SUNMatCopy(ours, saved), SUNMAT_SUCCESS);
  EXPECT_EQ(dense(saved), dense(ours));
  ASSERT_EQ(SUNMatZero(ours), SUNMAT_SUCCESS);
  EXPECT_EQ(dense(ours), std::vector<std::uint64_t>(16, 0));
  ASSERT_EQ(SUNMatCopy(saved, ours), SUNMAT_SUCCESS);  // back again, as a matrix setup does
  EXPECT_EQ(dense(ours), dense(make(WHOLE_DIAGONAL, false)));
  SUNMatDestroy(saved);
}

}  // namespace
}  // namespace korvan
