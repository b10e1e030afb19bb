#include "core/molecule/point_group.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace korvan {
namespace {

using Vector = Eigen::Vector3d;
using Matrix = Eigen::Matrix3d;

// Two symmetry elements closer than this angle are one.
constexpr double SAME_DIRECTION_COSINE = 0.9995;  // about 1.8 degrees
// Candidates are only merged when they are one direction to rounding: an
// arbitrary principal axis of a symmetric top must not stand in for a true
// axis a degree away from it.
constexpr double DUPLICATE_COSINE = 1.0 - 1e-10;
// A shell larger than this offers the normals of its atoms' nearest
// neighbours, not those of every triple.
constexpr std::size_t ALL_TRIPLES_UP_TO = 12;
constexpr std::size_t NEAREST_NEIGHBOURS = 5;

Matrix rotation(const Vector& axis, double angle) { return Eigen::AngleAxisd(angle, axis).toRotationMatrix(); }
Matrix reflection(const Vector& normal) { return Matrix::Identity() - 2.0 * normal * normal.transpose(); }

// The atoms about their centre, grouped into shells: atoms of one element at
// one distance from the centre. An operation of the point group keeps the
// centre and the distances, so it maps each shell onto itself; that is where
// the image of an atom is looked for, and where the candidate axes and planes
// come from.
class SymmetrySearch {
 public:
  SymmetrySearch(const std::vector<GeometryAtom>& atoms, double tolerance) : tolerance_(tolerance) {
    // The centre of the nuclear charges: any weighting that gives atoms of
    // one element one weight puts the centre on every symmetry element.
    Vector centre = Vector::Zero();
    double weight = 0;
    for (const GeometryAtom& atom : atoms) {
      const double w = std::max(atom.atomic_number, 1);
      centre += w * Vector(atom.position_angstrom[0], atom.position_angstrom[1], atom.position_angstrom[2]);
      weight += w;
    }
    centre /= weight;
    for (const GeometryAtom& atom : atoms) {
      places_.push_back(Vector(atom.position_angstrom[0], atom.position_angstrom[1], atom.position_angstrom[2]) -
                        centre);
      elements_.push_back(atom.atomic_number);
    }
    make_shells();
  }

  // Whether `operation` maps every atom within the tolerance onto an atom of
  // its element.
  bool keeps(const Matrix& operation) const {
    const double limit = tolerance_ * tolerance_;
    for (std::size_t i = 0; i < places_.size(); ++i) {
      const Vector image = operation * places_[i];
      const std::vector<std::size_t>& shell = shells_[shell_of_[i]];
      if (std::none_of(shell.begin(), shell.end(),
                       [&](std::size_t j) { return (places_[j] - image).squaredNorm() <= limit; }))
        return false;
    }
    return true;
  }

  // The highest n for which a rotation by 2 pi / n about `axis` keeps the
  // atoms; 1 for none. Off the axis a rotation of order n moves atoms in
  // cycles of n, so n divides the number of each shell's atoms off the axis.
  int axis_order(const Vector& axis) const {
    std::vector<int> off_axis(shells_.size(), 0);
    for (std::size_t i = 0; i < places_.size(); ++i)
      if (distance_from_axis(places_[i], axis) > tolerance_) ++off_axis[shell_of_[i]];
    int divisor = 0;
    for (int count : off_axis) divisor = std::gcd(divisor, count);
    for (int n = divisor; n >= 2; --n)
      if (divisor % n == 0 && keeps(rotation(axis, 2.0 * std::numbers::pi / n))) return n;
    return 1;
  }

  bool on_one_line() const {
    const Vector axis = principal_axes().col(0);  // the smallest moment
    return std::all_of(places_.begin(), places_.end(),
                       [&](const Vector& place) { return distance_from_axis(place, axis) <= tolerance_; });
  }

  // The directions that may be a symmetry axis or the normal of a mirror
  // plane: the principal axes; the atoms; within each shell the sums,
  // differences and cross products of two atoms (a C2 through the middle of
  // two atoms, a plane that swaps them, a plane that holds them) and the
  // normals of three atoms (the axis of a ring of n >= 3 equivalent atoms).
  std::vector<Vector> candidate_directions() const {
    std::vector<Vector> directions;
    const auto add = [&](const Vector& direction) {
      // A short vector is too blurred by the tolerance to point anywhere.
      if (direction.norm() <= 2.0 * tolerance_) return;
      const Vector unit = direction.normalized();
      for (const Vector& known : directions)
        if (std::abs(known.dot(unit)) >= DUPLICATE_COSINE) return;
      directions.push_back(unit);
    };
    const Matrix axes = principal_axes();
    for (int k = 0; k < 3; ++k) add(axes.col(k));
    for (const std::vector<std::size_t>& shell : shells_) {
      for (std::size_t a = 0; a < shell.size(); ++a) {
        const Vector& p = places_[shell[a]];
        add(p);
        for (std::size_t b = a + 1; b < shell.size(); ++b) {
          const Vector& q = places_[shell[b]];
          add(p + q);
          add(p - q);
          add(p.cross(q) / std::max(p.norm(), 1.0));
        }
      }
      for (const auto& [a, b, c] : triples(shell))
        add((places_[b] - places_[a]).cross(places_[c] - places_[a]) / std::max((places_[b] - places_[a]).norm(), 1.0));
    }
    return directions;
  }

 private:
  double distance_from_axis(const Vector& place, const Vector& axis) const {
    return (place - place.dot(axis) * axis).norm();
  }

  Matrix principal_axes() const {
    Matrix inertia = Matrix::Zero();
    for (std::size_t i = 0; i < places_.size(); ++i) {
      const Vector& r = places_[i];
      inertia += std::max(elements_[i], 1) * (r.squaredNorm() * Matrix::Identity() - r * r.transpose());
    }
    return Eigen::SelfAdjointEigenSolver<Matrix>(inertia).eigenvectors();  // ascending moments
  }

  void make_shells() {
    std::vector<std::size_t> order(places_.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      if (elements_[a] != elements_[b]) return elements_[a] < elements_[b];
      return places_[a].norm() < places_[b].norm();
    });
    shell_of_.assign(places_.size(), 0);
    for (std::size_t k = 0; k < order.size(); ++k) {
      const std::size_t i = order[k];
      const bool same = k > 0 && elements_[order[k - 1]] == elements_[i] &&
                        places_[i].norm() - places_[order[k - 1]].norm() <= tolerance_;
      if (!same) shells_.emplace_back();
      shells_.back().push_back(i);
      shell_of_[i] = shells_.size() - 1;
    }
  }

  // Every triple of a small shell; in a large one (a fullerene's sixty
  // carbons) each atom with two of its nearest neighbours, which covers the
  // faces whose centres the axes of a polyhedron pass through.
  std::vector<std::array<std::size_t, 3>> triples(const std::vector<std::size_t>& shell) const {
    std::vector<std::array<std::size_t, 3>> found;
    if (shell.size() < 3) return found;
    if (shell.size() <= ALL_TRIPLES_UP_TO) {
      for (std::size_t a = 0; a < shell.size(); ++a)
        for (std::size_t b = a + 1; b < shell.size(); ++b)
          for (std::size_t c = b + 1; c < shell.size(); ++c) found.push_back({shell[a], shell[b], shell[c]});
      return found;
    }
    for (std::size_t i : shell) {
      std::vector<std::size_t> others;
      for (std::size_t j : shell)
        if (j != i) others.push_back(j);
      const std::size_t keep = std::min(NEAREST_NEIGHBOURS, others.size());
      std::partial_sort(others.begin(), others.begin() + static_cast<std::ptrdiff_t>(keep), others.end(),
                        [&](std::size_t a, std::size_t b) {
                          return (places_[a] - places_[i]).squaredNorm() < (places_[b] - places_[i]).squaredNorm();
                        });
      for (std::size_t a = 0; a < keep; ++a)
        for (std::size_t b = a + 1; b < keep; ++b) found.push_back({i, others[a], others[b]});
    }
    return found;
  }

  double tolerance_;
  std::vector<Vector> places_;
  std::vector<int> elements_;
  std::vector<std::size_t> shell_of_;
  std::vector<std::vector<std::size_t>> shells_;
};

struct Axis {
  Vector direction;
  int order;
};

PointGroup named(std::string name, int symmetry_number) { return PointGroup{std::move(name), symmetry_number}; }

// The group from its elements: cubic and icosahedral groups have several
// axes of order 3 or more; the others are told by their principal axis, the
// two-fold axes perpendicular to it and the planes (Cotton, Chemical
// Applications of Group Theory, 3rd ed., section 3.14).
PointGroup classify(const SymmetrySearch& search, const std::vector<Axis>& axes, const std::vector<Vector>& planes,
                    bool inversion) {
  const auto count_of_order = [&](int least) {
    return std::count_if(axes.begin(), axes.end(), [&](const Axis& axis) { return axis.order >= least; });
  };
  if (count_of_order(3) >= 2) {
    const bool five = std::any_of(axes.begin(), axes.end(), [](const Axis& axis) { return axis.order == 5; });
    const bool four = std::any_of(axes.begin(), axes.end(), [](const Axis& axis) { return axis.order == 4; });
    if (five) return named(inversion ? "Ih" : "I", 60);
    if (four) return named(inversion ? "Oh" : "O", 24);
    if (inversion) return named("Th", 12);
    return named(planes.empty() ? "T" : "Td", 12);
  }
  if (axes.empty()) {
    if (!planes.empty()) return named("Cs", 1);
    return named(inversion ? "Ci" : "C1", 1);
  }
  const Axis principal =
      *std::max_element(axes.begin(), axes.end(), [](const Axis& a, const Axis& b) { return a.order < b.order; });
  const int n = principal.order;
  const std::string order = std::to_string(n);
  const auto perpendicular = [&](const Vector& direction) {
    return std::abs(direction.dot(principal.direction)) < 1.0 - SAME_DIRECTION_COSINE;
  };
  const bool horizontal_plane = std::any_of(planes.begin(), planes.end(), [&](const Vector& normal) {
    return std::abs(normal.dot(principal.direction)) >= SAME_DIRECTION_COSINE;
  });
  const bool dihedral = std::any_of(axes.begin(), axes.end(), [&](const Axis& axis) {
    return axis.order % 2 == 0 && perpendicular(axis.direction) &&
           search.keeps(rotation(axis.direction, std::numbers::pi));
  });
  if (dihedral) {
    if (horizontal_plane) return named("D" + order + "h", 2 * n);
    return named("D" + order + (planes.empty() ? "" : "d"), 2 * n);
  }
  if (horizontal_plane) return named("C" + order + "h", n);
  if (!planes.empty()) return named("C" + order + "v", n);
  const Matrix improper = reflection(principal.direction) * rotation(principal.direction, std::numbers::pi / n);
  if (search.keeps(improper)) return named("S" + std::to_string(2 * n), n);
  return named("C" + order, n);
}

}  // namespace

std::optional<PointGroup> find_point_group(const std::vector<GeometryAtom>& atoms, double tolerance_angstrom) {
  if (atoms.empty()) return std::nullopt;
  for (const GeometryAtom& atom : atoms)
    for (double coordinate : atom.position_angstrom)
      if (!std::isfinite(coordinate)) return std::nullopt;
  if (atoms.size() == 1) return named("Kh", 1);
  const SymmetrySearch search(atoms, tolerance_angstrom);
  const bool inversion = search.keeps(-Matrix::Identity());
  if (search.on_one_line()) return inversion ? named("Dinfh", 2) : named("Cinfv", 1);

  std::vector<Axis> axes;
  std::vector<Vector> planes;
  const auto known = [](const Vector& direction, const auto& elements, const auto& direction_of) {
    return std::any_of(elements.begin(), elements.end(), [&](const auto& element) {
      return std::abs(direction_of(element).dot(direction)) >= SAME_DIRECTION_COSINE;
    });
  };
  for (const Vector& direction : search.candidate_directions()) {
    if (!known(direction, axes, [](const Axis& axis) { return axis.direction; }))
      if (const int order = search.axis_order(direction); order >= 2) axes.push_back({direction, order});
    if (!known(direction, planes, [](const Vector& normal) { return normal; }))
      if (search.keeps(reflection(direction))) planes.push_back(direction);
  }
  return classify(search, axes, planes, inversion);
}

}  // namespace korvan
