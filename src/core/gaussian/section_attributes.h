#pragma once
// The recognisers of the section attributes: the route and the title, each a
// single line framed by dash lines; charge and multiplicity; the last set of
// orbital eigenvalues.

#include <memory>
#include <string>

#include "core/gaussian/atributo.h"
#include "core/job/job_fields.h"

namespace korvan {

// The step of a framed-line recogniser.
enum class PasoVerificado { No = 0, Anterior = 1, Siguiente = 2 };

// A single line between two dash lines, taken when the closing line comes.
// A frame line contains `frame`, or equals it when `whole_line_frame`; the
// framed line contains `candidate`.
class FramedLineAttribute : public Atributo {
 public:
  FramedLineAttribute(AtributoGeneric& field, const Needle& frame, bool whole_line_frame, const Needle& candidate);
  bool revision_condition(const LogLine& line, const Estructura& estructura) override;
  void Definir(const LogLine& line) override;

 private:
  bool is_frame(const LogLine& line) const {
    return whole_line_frame_ ? line.text() == frame_.text : line.contains(frame_);
  }
  void set_step(PasoVerificado step);

  const Needle& frame_;
  bool whole_line_frame_;
  const Needle& candidate_;
  LetterSet frame_letters_;  // what a frame line holds
  PasoVerificado actual = PasoVerificado::No;
  std::string ValueTemp;
};

// " ----------------------\n #p opt freq b3lyp/6-31g(d)\n ----------------------":
// the route, whose first line after a line of dashes starts with "#" ("#",
// "#p", "#P", "#n", "#t" or "# ", in any case) and which runs to the next line
// of dashes.
// Gaussian breaks a long route at a fixed width, inside a word too, and
// starts each following line with one blank: the route is taken as one line,
// its first line and then each following one without that blank.
class Comando : public Atributo {
 public:
  explicit Comando(AtributoGeneric& field);
  bool revision_condition(const LogLine& line, const Estructura& estructura) override;
  void Definir(const LogLine& line) override;

 private:
  enum class Step { WaitingForFrame, AfterFrame, InRoute };
  void set_step(Step step);

  Step step_ = Step::WaitingForFrame;
  std::string route_;  // without its line end
};

// " --------\n water freq\n --------": frames of exactly eight dashes.
class JobTitle : public FramedLineAttribute {
 public:
  explicit JobTitle(AtributoGeneric& field);
};

// " Charge =  0 Multiplicity = 1"
class ChargeMultiplicityLine : public Atributo {
 public:
  explicit ChargeMultiplicityLine(ChargeMultiplicity& field);
  bool revision_condition(const LogLine& line, const Estructura& estructura) override;
  void Definir(const LogLine& line) override;
};

// Every "eigenvalues --" line after the job's last "Population analysis using
// the SCF density" line.
class OrbitalEigenvalues : public Atributo {
 public:
  explicit OrbitalEigenvalues(ListaOrbitales& field);
  bool revision_condition(const LogLine& line, const Estructura& estructura) override;
  void Definir(const LogLine& line) override;

 private:
  bool classify(const LogLine& line);

  Orbitales* OrbitalactualUltimo = nullptr;  // the field's set
  std::string Orbital_Lineactual = "X";
};

}  // namespace korvan
