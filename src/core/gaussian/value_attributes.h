#pragma once
// The recognisers of the value attributes: each takes one value from one
// kind of line.

#include <string_view>

#include "core/gaussian/atributo.h"

namespace korvan {

// A double taken as the first number of the first line holding the trigger,
// or of the last one when `last_wins` (the values of a thermochemistry block,
// of which a job may print several: the last block's are the job's).
class DoubleAttribute : public Atributo {
 public:
  DoubleAttribute(AtributoGeneric& field, const Needle& trigger, bool last_wins = false)
      : Atributo(field), trigger_(trigger), last_wins_(last_wins) {
    required_letters_ = trigger.letters;
  }
  bool revision_condition(const LogLine& line, const Estructura& estructura) override;
  void Definir(const LogLine& line) override;

 protected:
  void take_first_number(const LogLine& line);

 private:
  const Needle& trigger_;
  bool last_wins_;
};

// A flag set to true by the first line holding the trigger.
// The field's initial value (false, or NaN) is the job's.
class FlagAttribute : public Atributo {
 public:
  FlagAttribute(AtributoGeneric& field, const Needle& trigger) : Atributo(field), trigger_(trigger) {
    required_letters_ = trigger.letters;
  }
  bool revision_condition(const LogLine& line, const Estructura& estructura) override;
  void Definir(const LogLine& line) override;

 private:
  const Needle& trigger_;
};

// "%chk=ts.chk": the text between the first and second "=", or the rest of the line.
class ChkPointFile : public Atributo {
 public:
  explicit ChkPointFile(AtributoGeneric& field);
  bool revision_condition(const LogLine& line, const Estructura& estructura) override;
  void Definir(const LogLine& line) override;
};

// " ******    2 imaginary frequencies (negative Signs) ******": a count other than one.
class MultipleFrecuenciaNegativa : public Atributo {
 public:
  explicit MultipleFrecuenciaNegativa(AtributoGeneric& field);
  bool revision_condition(const LogLine& line, const Estructura& estructura) override;
  void Definir(const LogLine& line) override;
};

// The single imaginary frequency: the first "Frequencies --" line at or after
// the line that reports exactly one imaginary frequency.
class FrecuenciaNegativa : public DoubleAttribute {
 public:
  explicit FrecuenciaNegativa(AtributoGeneric& field);
  bool revision_condition(const LogLine& line, const Estructura& estructura) override;
  bool Contiene = false;
};

// " Sum of electronic and zero-point Energies=           -79.757182"
class ZeroPointEnergies : public DoubleAttribute {
 public:
  explicit ZeroPointEnergies(AtributoGeneric& field);
};

// " Sum of electronic and thermal Enthalpies=            -79.752000"
class ThermalEnthalpies : public DoubleAttribute {
 public:
  explicit ThermalEnthalpies(AtributoGeneric& field);
};

// " Sum of electronic and thermal Free Energies=         -79.777000"
class ThermalFreeEnergies : public DoubleAttribute {
 public:
  explicit ThermalFreeEnergies(AtributoGeneric& field);
};

// " Temperature   298.150 Kelvin.  Pressure   1.00000 Atm.": the first line
// holding "Temperature ", then that of each later thermochemistry block.
class Temperature : public DoubleAttribute {
 public:
  explicit Temperature(AtributoGeneric& field);
  bool revision_condition(const LogLine& line, const Estructura& estructura) override;
};

// " Normal termination of Gaussian 16 at ..."
class NormalTermination : public FlagAttribute {
 public:
  explicit NormalTermination(AtributoGeneric& field);
};

// A route with "opt freq" in lower case.
class IsAnOptFreq : public FlagAttribute {
 public:
  explicit IsAnOptFreq(AtributoGeneric& field);
};

// " - Thermochemistry -"
class ISThermo : public FlagAttribute {
 public:
  explicit ISThermo(AtributoGeneric& field);
};

// " SCF Done:  E(RB3LYP) =  -79.8304716     A.U. after    9 cycles": the energy
// after the "=", as its text; the last such line of the job wins.
class SCF : public Atributo {
 public:
  explicit SCF(AtributoGeneric& field);
  bool revision_condition(const LogLine& line, const Estructura& estructura) override;
  void Definir(const LogLine& line) override;
};

// " Zero-point correction=                           0.044793 (Hartree/Particle)"
class ZeroPointCorrection : public DoubleAttribute {
 public:
  explicit ZeroPointCorrection(AtributoGeneric& field);
};

// " Thermal correction to Energy=                    0.047654"
class ThermalCorrectionToEnergy : public DoubleAttribute {
 public:
  explicit ThermalCorrectionToEnergy(AtributoGeneric& field);
};

// " Thermal correction to Enthalpy=                  0.048598"
class ThermalcorrectiontoEnthalpy : public DoubleAttribute {
 public:
  explicit ThermalcorrectiontoEnthalpy(AtributoGeneric& field);
};

// " Thermal correction to Gibbs Free Energy=         0.027430"
class ThermalCorrectionToGibbs : public DoubleAttribute {
 public:
  explicit ThermalCorrectionToGibbs(AtributoGeneric& field);
};

}  // namespace korvan
