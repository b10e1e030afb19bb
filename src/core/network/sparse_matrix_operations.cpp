#include "core/network/sparse_matrix_operations.h"

#include <algorithm>

namespace korvan {
namespace {

// All values zero; the pattern stays, as the Jacobian writes it again.
int zero(SUNMatrix a) {
  std::fill(SM_DATA_S(a), SM_DATA_S(a) + SM_NNZ_S(a), 0.0);
  return SUNMAT_SUCCESS;
}

int copy(SUNMatrix a, SUNMatrix b) {
  const sunindextype entries = SM_INDEXPTRS_S(a)[SM_NP_S(a)];
  if (SM_NNZ_S(b) < entries || SM_NP_S(b) != SM_NP_S(a)) return SUNMatCopy_Sparse(a, b);  // it grows b
  std::copy(SM_INDEXPTRS_S(a), SM_INDEXPTRS_S(a) + SM_NP_S(a) + 1, SM_INDEXPTRS_S(b));
  std::copy(SM_INDEXVALS_S(a), SM_INDEXVALS_S(a) + entries, SM_INDEXVALS_S(b));
  std::copy(SM_DATA_S(a), SM_DATA_S(a) + entries, SM_DATA_S(b));
  std::fill(SM_DATA_S(b) + entries, SM_DATA_S(b) + SM_NNZ_S(b), 0.0);
  std::fill(SM_INDEXVALS_S(b) + entries, SM_INDEXVALS_S(b) + SM_NNZ_S(b), 0);
  return SUNMAT_SUCCESS;
}

// A = cA + I, in place when every diagonal entry is in the pattern (the
// network's Jacobian holds the whole diagonal); otherwise SUNDIALS' own,
// which makes room for the missing ones.
int scale_add_identity(sunrealtype c, SUNMatrix a) {
  const sunindextype* starts = SM_INDEXPTRS_S(a);
  const sunindextype* indices = SM_INDEXVALS_S(a);
  const sunindextype diagonal = std::min(SM_ROWS_S(a), SM_COLUMNS_S(a));
  for (sunindextype j = 0; j < diagonal; ++j)
    if (std::find(indices + starts[j], indices + starts[j + 1], j) == indices + starts[j + 1])
      return SUNMatScaleAddI_Sparse(c, a);
  double* values = SM_DATA_S(a);
  for (sunindextype j = 0; j < diagonal; ++j)
    for (sunindextype i = starts[j]; i < starts[j + 1]; ++i)
      values[i] = indices[i] == j ? 1.0 + c * values[i] : c * values[i];
  return SUNMAT_SUCCESS;
}

SUNMatrix clone(SUNMatrix a) {
  SUNMatrix b = SUNMatClone_Sparse(a);
  if (b) use_sparse_matrix_operations(b);
  return b;
}

}  // namespace

void use_sparse_matrix_operations(SUNMatrix matrix) {
  matrix->ops->zero = zero;
  matrix->ops->copy = copy;
  matrix->ops->scaleaddi = scale_add_identity;
  matrix->ops->clone = clone;
}

}  // namespace korvan
