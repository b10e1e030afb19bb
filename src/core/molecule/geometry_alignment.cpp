#include "core/molecule/geometry_alignment.h"

#include <Eigen/Dense>
#include <cmath>

namespace korvan {

std::optional<double> aligned_rms_angstrom(const Geometry& a, const Geometry& b) {
  const std::size_t count = a.atoms.size();
  if (count == 0 || count != b.atoms.size()) return std::nullopt;
  for (std::size_t i = 0; i < count; ++i)
    if (a.atoms[i].atomic_number != b.atoms[i].atomic_number) return std::nullopt;
  Eigen::Matrix3Xd p(3, static_cast<Eigen::Index>(count)), q(3, static_cast<Eigen::Index>(count));
  for (std::size_t i = 0; i < count; ++i)
    for (int axis = 0; axis < 3; ++axis) {
      p(axis, static_cast<Eigen::Index>(i)) = a.atoms[i].position_angstrom[static_cast<std::size_t>(axis)];
      q(axis, static_cast<Eigen::Index>(i)) = b.atoms[i].position_angstrom[static_cast<std::size_t>(axis)];
    }
  p.colwise() -= p.rowwise().mean();
  q.colwise() -= q.rowwise().mean();
  // The rotation R minimising |R q - p|: from the SVD of the covariance,
  // with the sign that keeps it a proper rotation (no reflection).
  const Eigen::JacobiSVD<Eigen::Matrix3d> svd(q * p.transpose(), Eigen::ComputeFullU | Eigen::ComputeFullV);
  Eigen::Matrix3d correction = Eigen::Matrix3d::Identity();
  correction(2, 2) = (svd.matrixV() * svd.matrixU().transpose()).determinant() < 0 ? -1.0 : 1.0;
  const Eigen::Matrix3d rotation = svd.matrixV() * correction * svd.matrixU().transpose();
  const double squared = (rotation * q - p).colwise().squaredNorm().sum();
  return std::sqrt(squared / static_cast<double>(count));
}

}  // namespace korvan
