#pragma once
// The element-wise operations CVODE applies to its serial vectors many times a
// step (linear sums, scalings, the error weights, the constraint test). The
// serial vector's own operations, as Debian builds SUNDIALS, are compiled
// without optimisation and took about a fifth of a large network's
// integration (docs/performance.md); these loops give the same results, case
// for case, with the same order of operations.

#include <nvector/nvector_serial.h>

namespace korvan {

// Gives the vector, and so every clone CVODE makes of it, these operations.
void use_serial_vector_operations(N_Vector vector);

}  // namespace korvan
