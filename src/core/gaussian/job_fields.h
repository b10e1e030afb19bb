#pragma once
// The fields of a job that read their value in more than one way: charge and
// multiplicity, the last set of orbital eigenvalues, and the thermochemistry
// input (kept apart from the value, as only a frequency calculation has one).

#include <memory>
#include <optional>

#include "core/gaussian/atributo.h"
#include "core/thermo/thermo_input.h"

namespace korvan {

// " Charge =  0 Multiplicity = 1": a CM when found.
class ChargeMultiplicity : public AtributoGeneric {
 public:
  using CM = korvan::CM;
  ChargeMultiplicity() : AtributoGeneric(no_value_state()) {}

  std::optional<TextOrInt> Charge() const;
  std::optional<TextOrInt> Multiplicity() const;
};

// The eigenvalues after the job's last "Population analysis using the SCF
// density" line: the value holds that one set.
class ListaOrbitales : public AtributoGeneric {
 public:
  ListaOrbitales() : AtributoGeneric(no_orbitals_state()) {}

  // The set; none before a population analysis.
  const std::shared_ptr<Orbitales>& OrbitalactualUltimo() const;
  // A set found at line `line` (the value and the set in one).
  void take_set(std::shared_ptr<Orbitales> set, long long line);
};

class ThermoInputAttribute : public AtributoGeneric {
 public:
  ThermoInputAttribute() : AtributoGeneric(no_value_state()) {}

  // The job's thermochemistry input; none for a job without a frequency
  // calculation.
  const std::optional<ThermoInput>& input() const;
  // For a reader that gathers the input from its own lines (ORCA's): the
  // job's input, found.
  void set_input(ThermoInput input, long long line);
  // The input as the scan builds it; made (empty) on first use.
  std::optional<ThermoInput>& input_to_fill();

 private:
  std::unique_ptr<std::optional<ThermoInput>> input_;  // none until a calculation starts
};

}  // namespace korvan
