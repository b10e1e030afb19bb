#pragma once
// The recogniser of a Gaussian job's geometry: the block under
//   "                         Standard orientation:"
// (or "Input orientation:"), a rule, two heading lines, a rule, one row per
// atom, "      1          6           0        0.000000    0.000000    0.000000"
// (older versions print no "Atomic Type" column), and a closing rule. Only a
// whole block is taken: the job's geometry is its last standard orientation,
// else its last input orientation.
//
// An optimisation prints hundreds of blocks and keeps one, so a block's rows
// are kept as text when it closes and checked only when that matters: for
// the last blocks once the job ends (finish()), for a standard orientation
// when an input orientation follows it (which is not read after a whole
// standard one), and every megabyte of rows so held. What is taken is what a
// check of every row as it comes would take: a row that is not one ends its
// block there, so that a heading inside a block is looked at as such.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/gaussian/atributo.h"
#include "core/job/job_fields.h"
#include "core/molecule/geometry.h"

namespace korvan {

class GeometryScan : public Atributo {
 public:
  GeometryScan(AtributoGeneric& state, std::optional<Geometry>& geometry);
  bool revision_condition(const LogLine& line, const Estructura& estructura) override;
  void Definir(const LogLine& line) override;
  // Reads the last whole block into the job's geometry; called once, when
  // the job ends.
  void finish();

  // A block whose rows are held as the lines read (each ended by its line
  // feed).
  struct Block {
    long long line = 0;  // of the heading
    bool standard = false;
    std::size_t rows = 0;
    std::size_t begin = 0, end = 0;  // of its rows in unchecked_rows_
  };

 private:
  enum class Place { Outside, BeforeRows, Rows };
  void set_watched_lines();
  void open_block(const LogLine& line);
  void close_block();
  // Ends the block being read without taking it.
  void drop_block();
  std::string_view rows_of(const Block& block) const;
  // Checks the closed blocks not checked yet, latest first, down to the
  // first whole one, which then stands for every block before it.
  void check_closed_blocks();

  std::optional<Geometry>& geometry_;
  Place place_ = Place::Outside;
  int rules_ = 0;                 // rules of dashes seen in the block
  Block block_;                   // the block being read, its rows at the end of unchecked_rows_
  std::vector<Block> unchecked_;  // closed after the last whole one, oldest first
  std::string unchecked_rows_;    // their rows, then the block's being read
  // The last closed block known whole: its heading's line, and its rows when
  // it is a molecule's.
  std::optional<long long> whole_line_;
  bool whole_molecule_ = false;
  std::string whole_rows_;
  bool standard_taken_ = false;  // a whole standard orientation was closed
};

}  // namespace korvan
