#pragma once
// The recogniser of a job's thermochemistry input (ThermoInputAttribute,
// job_fields.h): what its last frequency calculation printed for the
// thermochemistry engine. Taken through the scanner like any attribute, in
// the same pass:
//   " Frequencies --   1594.1740   3656.4219   3755.5062"  (or the
//   high-precision " Frequencies ---" block, preferred when printed), then
//   the block that " - Thermochemistry -" opens, up to
//   " Sum of electronic and thermal Free Energies=  -76.365035".

#include <array>
#include <optional>

#include "core/gaussian/atributo.h"
#include "core/job/job_fields.h"

namespace korvan {

class ThermoInputScan : public Atributo {
 public:
  explicit ThermoInputScan(ThermoInputAttribute& field);
  bool revision_condition(const LogLine& line, const Estructura& estructura) override;
  void Definir(const LogLine& line) override;

 private:
  enum class LineKind {
    None,
    Frequencies,
    PreciseFrequencies,
    BlockOpening,
    TemperaturePressure,
    AtomMass,
    MolecularMass,
    SymmetryNumber,
    RotationalTemperatures,
    RotationalConstants,
    ImaginaryIgnored,
    Correction,
    Sum,
    BlockClosing
  };
  LineKind classify(const LogLine& line) const;
  void set_watched_lines();
  void start_calculation();
  void close_block();
  std::optional<double> electronic_energy() const;
  void mark_ignored_modes();

  bool has_input() const { return input_field_.input().has_value(); }
  ThermoInput& input() { return *input_field_.input_to_fill(); }

  ThermoInputAttribute& input_field_;
  LineKind pending_ = LineKind::None;  // the kind of the line Definir takes next
  bool in_block_ = false;              // between the block's opening and closing lines
  bool block_closed_ = false;          // the current calculation's block has ended
  bool precise_block_ = false;         // the calculation printed " Frequencies ---" lines
  int imaginary_ignored_ = 0;
  int atoms_ = 0;
  int blocks_seen_ = 0;  // thermochemistry blocks of the job so far
  // The four printed corrections and sums, in the order Gaussian prints them
  // (zero-point, energy, enthalpy, Gibbs): each sum minus its correction is
  // the electronic energy to print precision.
  std::array<double, 4> corrections_{};
  std::array<double, 4> sums_{};
  std::optional<double> scf_energy_;  // the job's last SCF energy when the block opened
};

}  // namespace korvan
