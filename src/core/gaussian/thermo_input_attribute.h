#pragma once
// The thermochemistry input of a job: what its last frequency calculation
// printed for the thermochemistry engine. Taken through the scanner like any
// attribute, in the same pass:
//   " Frequencies --   1594.1740   3656.4219   3755.5062"  (or the
//   high-precision " Frequencies ---" block, preferred when printed), then
//   the block that " - Thermochemistry -" opens, up to
//   " Sum of electronic and thermal Free Energies=  -76.365035".

#include <optional>
#include <utility>
#include <vector>

#include "core/gaussian/atributo.h"
#include "core/thermo/thermo_input.h"

namespace korvan {

class ThermoInputAttribute : public AtributoGeneric {
 public:
  ThermoInputAttribute();
  bool revision_condition(const LogLine& line, const Estructura& estructura) override;
  void Definir(const LogLine& line) override;

  // The job's thermochemistry input; none for a job without a frequency
  // calculation.
  const std::optional<ThermoInput>& input() const { return input_; }
  // For a reader that gathers the input from its own lines (ORCA's): the
  // job's input, found.
  void set_input(ThermoInput input, long long line);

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

  std::optional<ThermoInput> input_;
  LineKind pending_ = LineKind::None;  // the kind of the line Definir takes next
  bool in_block_ = false;              // between the block's opening and closing lines
  bool block_closed_ = false;          // the current calculation's block has ended
  bool precise_block_ = false;         // the calculation printed " Frequencies ---" lines
  int imaginary_ignored_ = 0;
  int atoms_ = 0;
  // The four printed corrections and sums, in the order Gaussian prints them
  // (zero-point, energy, enthalpy, Gibbs): each sum minus its correction is
  // the electronic energy to print precision.
  std::vector<double> corrections_;
  std::vector<double> sums_;
  std::optional<double> scf_energy_;  // the job's last SCF energy when the block opened
};

}  // namespace korvan
