#pragma once
// The section attributes: the route and the title, each a single line framed
// by dash lines; charge and multiplicity; the last set of orbital eigenvalues.

#include <memory>
#include <string>

#include "core/gaussian/atributo.h"

namespace korvan {

// The step of a framed-line recogniser.
enum class PasoVerificado { No = 0, Anterior = 1, Siguiente = 2 };

// A single line between two dash lines, taken when the closing line comes.
class FramedLineAttribute : public AtributoGeneric {
 public:
  FramedLineAttribute() { _Value = std::string(); }
  bool revision_condition(const LogLine& line, const Estructura& estructura) override;
  void Definir(const LogLine& line) override;

 protected:
  virtual bool is_frame(const LogLine& line) const = 0;
  virtual bool is_candidate(const LogLine& line) const = 0;

 private:
  PasoVerificado actual = PasoVerificado::No;
  std::string ValueTemp;
};

// " ----------------------\n #p opt freq b3lyp/6-31g(d)\n ----------------------"
class Comando : public FramedLineAttribute {
 protected:
  bool is_frame(const LogLine& line) const override;
  bool is_candidate(const LogLine& line) const override;
};

// " --------\n water freq\n --------": frames of exactly eight dashes.
class JobTitle : public FramedLineAttribute {
 protected:
  bool is_frame(const LogLine& line) const override;
  bool is_candidate(const LogLine& line) const override;
};

// " Charge =  0 Multiplicity = 1"
class ChargeMultiplicity : public AtributoGeneric {
 public:
  using CM = korvan::CM;
  ChargeMultiplicity() { _Value = NoValue{}; }
  bool revision_condition(const LogLine& line, const Estructura& estructura) override;
  void Definir(const LogLine& line) override;

  std::optional<TextOrInt> Charge() const;
  std::optional<TextOrInt> Multiplicity() const;
};

// Every "eigenvalues --" line after the job's last "Population analysis using
// the SCF density" line.
class ListaOrbitales : public AtributoGeneric {
 public:
  ListaOrbitales() { _Value = OrbitalSets{}; }
  bool revision_condition(const LogLine& line, const Estructura& estructura) override;
  void Definir(const LogLine& line) override;

  std::shared_ptr<Orbitales> OrbitalactualUltimo;
  std::string Orbital_Lineactual = "X";
};

}  // namespace korvan
