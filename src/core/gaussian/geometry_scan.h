#pragma once
// The recogniser of a Gaussian job's geometry: the block under
//   "                         Standard orientation:"
// (or "Input orientation:"), a rule, two heading lines, a rule, one row per
// atom, "      1          6           0        0.000000    0.000000    0.000000"
// (older versions print no "Atomic Type" column), and a closing rule. Only a
// whole block is taken: the job's geometry is its last standard orientation,
// else its last input orientation.

#include <optional>

#include "core/gaussian/atributo.h"
#include "core/job/job_fields.h"
#include "core/molecule/geometry.h"

namespace korvan {

class GeometryScan : public Atributo {
 public:
  GeometryScan(AtributoGeneric& state, std::optional<Geometry>& geometry);
  bool revision_condition(const LogLine& line, const Estructura& estructura) override;
  void Definir(const LogLine& line) override;

 private:
  enum class Place { Outside, BeforeRows, Rows };
  void set_watched_lines();
  void close_block();

  std::optional<Geometry>& geometry_;
  Place place_ = Place::Outside;
  int rules_ = 0;          // rules of dashes seen in the block
  bool standard_ = false;  // the block is a standard orientation
  bool standard_taken_ = false;
  bool molecule_ = true;  // every row so far is an atom of an element
  Geometry block_;
};

}  // namespace korvan
