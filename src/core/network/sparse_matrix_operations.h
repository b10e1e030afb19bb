#pragma once
// The operations CVODE applies to a sparse Jacobian at each matrix setup:
// zero it, copy it to or from its saved copy, and form I - γJ in place. As
// Debian builds SUNDIALS they are compiled without optimisation and took a
// tenth of a large network's integration (docs/performance.md); these give
// the same values in the same order of operations.

#include <sunmatrix/sunmatrix_sparse.h>

namespace korvan {

// Gives the matrix, and every clone made of it, these operations.
void use_sparse_matrix_operations(SUNMatrix matrix);

}  // namespace korvan
