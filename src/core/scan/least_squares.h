#pragma once
// Linear least squares for the small fits of a scan.

#include <optional>
#include <vector>

namespace korvan {

// The coefficients b minimising |X b - y|, X given by its columns (each as long
// as y), solved by a QR factorisation with modified Gram-Schmidt (G. H. Golub,
// C. F. Van Loan, Matrix Computations, 4th ed., 2013, section 5.2.8), which
// stays accurate where the normal equations lose half the digits, as with the
// nearly parallel columns 1/T and ln T. None when the columns are (nearly)
// linearly dependent or there are fewer rows than columns.
std::optional<std::vector<double>> least_squares(std::vector<std::vector<double>> columns,
                                                 const std::vector<double>& y);

}  // namespace korvan
