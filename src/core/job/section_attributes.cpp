#include "core/job/section_attributes.h"

#include "core/gaussian/number_pattern.h"
#include "core/input/reader_bounds.h"

namespace korvan {
namespace {

constexpr Needle ROUTE_FRAME{" ---------------"};
constexpr Needle ROUTE_MARK{"#p"};
constexpr Needle TITLE_FRAME{" --------\n"};
constexpr Needle BLANK{" "};
constexpr Needle CHARGE{"Charge"};
constexpr Needle MULTIPLICITY{"Multiplicity"};
constexpr Needle POPULATION_ANALYSIS{"Population analysis using the SCF density"};
constexpr Needle EIGENVALUES{"eigenvalues --"};
constexpr Needle ALPHA_OCCUPIED{"Alpha  occ. eigenvalues --"};
constexpr Needle ALPHA_VIRTUAL{"Alpha virt. eigenvalues --"};
constexpr Needle BETA_OCCUPIED{"Beta  occ. eigenvalues --"};
constexpr Needle BETA_VIRTUAL{"Beta virt. eigenvalues --"};

// Any line can change the class of the line back to "X"; while it is "X",
// only a population analysis or an eigenvalue line can change anything.
constexpr ByteSet CLASS_X_LINE_BYTES = POPULATION_ANALYSIS.bytes & EIGENVALUES.bytes;

}  // namespace

FramedLineAttribute::FramedLineAttribute(AtributoGeneric& field, const Needle& frame, bool whole_line_frame,
                                         const Needle& candidate)
    : Atributo(field),
      frame_(frame),
      whole_line_frame_(whole_line_frame),
      candidate_(candidate),
      frame_bytes_(frame.bytes) {
  // A line that is the frame holds no digit when the frame holds none.
  if (whole_line_frame && frame.text.find_first_of("0123456789") == std::string_view::npos)
    frame_bytes_ = frame_bytes_ | ByteSet::no_digit();
  set_step(PasoVerificado::No);
}

// Waiting for an opening line, only frame lines matter; after the framed
// line, every line. Right after an opening line, the next line matters;
// where the candidate holds tracked bytes, only a line holding them or a
// frame can change anything there: any other line sends the attribute back
// to waiting, which the next line offered to it shows by its number. The
// same two forms are watched while waiting, so that the reader's filter
// stays the same from one frame line to the next.
void FramedLineAttribute::set_step(PasoVerificado step) {
  actual = step;
  const bool by_forms = !candidate_.bytes.empty() && step != PasoVerificado::Siguiente;
  if (step == PasoVerificado::No)
    required_bytes_ = frame_bytes_;
  else
    required_bytes_ = by_forms ? frame_bytes_ & candidate_.bytes : ByteSet();
  line_forms_ = by_forms ? frame_bytes_.rarest() | candidate_.bytes.rarest() : ByteSet();
}

bool FramedLineAttribute::revision_condition(const LogLine& line, const Estructura& estructura) {
  switch (actual) {
    case PasoVerificado::No:
      if (is_frame(line)) {
        set_step(PasoVerificado::Anterior);
        frame_line_ = line.number();
      }
      return false;
    case PasoVerificado::Anterior:
      if (line.number() != frame_line_ + 1) {
        // The lines passed over since the opening line held neither form:
        // the first of them sent the attribute back to waiting.
        set_step(PasoVerificado::No);
        return revision_condition(line, estructura);
      }
      if (line.contains(candidate_)) {
        set_step(PasoVerificado::Siguiente);
        return true;
      }
      set_step(PasoVerificado::No);
      return false;
    case PasoVerificado::Siguiente:
      if (is_frame(line)) {
        field_.take(ValueTemp);
      } else {
        set_step(PasoVerificado::No);
        ValueTemp.clear();
      }
      return false;
  }
  return false;
}

// The candidates of a job (one per frame) reuse the text's room.
void FramedLineAttribute::Definir(const LogLine& line) { ValueTemp.assign(line.text()); }

Comando::Comando(AtributoGeneric& field) : FramedLineAttribute(field, ROUTE_FRAME, false, ROUTE_MARK) {}

JobTitle::JobTitle(AtributoGeneric& field) : FramedLineAttribute(field, TITLE_FRAME, true, BLANK) {}

ChargeMultiplicityLine::ChargeMultiplicityLine(ChargeMultiplicity& field) : Atributo(field) {
  required_bytes_ = CHARGE.bytes | MULTIPLICITY.bytes;
}

bool ChargeMultiplicityLine::revision_condition(const LogLine& line, const Estructura&) {
  return line.contains(CHARGE) && line.contains(MULTIPLICITY);
}

void ChargeMultiplicityLine::Definir(const LogLine& line) {
  std::vector<std::string> numbers = numbers_extract(line.text());
  TextOrInt charge = numbers.empty() ? TextOrInt(0LL) : TextOrInt(numbers[0]);
  TextOrInt multiplicity = numbers.size() < 2 ? TextOrInt(1LL) : TextOrInt(numbers[1]);
  field_.take(CM(std::move(charge), std::move(multiplicity)));
}

// A population analysis line or an eigenvalue line.
constexpr ByteSet CLASS_X_LINE_FORMS = POPULATION_ANALYSIS.bytes.rarest() | EIGENVALUES.bytes.rarest();

OrbitalEigenvalues::OrbitalEigenvalues(ListaOrbitales& field) : Atributo(field) {
  required_bytes_ = CLASS_X_LINE_BYTES;
  line_forms_ = CLASS_X_LINE_FORMS;
}

bool OrbitalEigenvalues::revision_condition(const LogLine& line, const Estructura&) {
  const bool taken = classify(line);
  const bool class_x = Orbital_Lineactual == "X";
  required_bytes_ = class_x ? CLASS_X_LINE_BYTES : ByteSet();
  line_forms_ = class_x ? CLASS_X_LINE_FORMS : ByteSet();
  return taken;
}

bool OrbitalEigenvalues::classify(const LogLine& line) {
  if (line.contains(POPULATION_ANALYSIS)) {
    auto set = std::make_shared<Orbitales>();
    OrbitalactualUltimo = set.get();
    field_.take(OrbitalSets{std::move(set)}, true);
    return false;
  }
  if (field_.found()) {
    if (!line.contains(EIGENVALUES))
      Orbital_Lineactual = "X";
    else if (line.contains(ALPHA_OCCUPIED))
      Orbital_Lineactual = "A";
    else if (line.contains(ALPHA_VIRTUAL))
      Orbital_Lineactual = "AL";
    else if (line.contains(BETA_OCCUPIED))
      Orbital_Lineactual = "B";
    else if (line.contains(BETA_VIRTUAL))
      Orbital_Lineactual = "BL";
    else
      Orbital_Lineactual = "X";
  }
  return Orbital_Lineactual != "X";
}

void OrbitalEigenvalues::Definir(const LogLine& line) {
  if (!OrbitalactualUltimo) return;
  PackedTexts* target = nullptr;
  if (Orbital_Lineactual == "A")
    target = &OrbitalactualUltimo->A;
  else if (Orbital_Lineactual == "AL")
    target = &OrbitalactualUltimo->AL;
  else if (Orbital_Lineactual == "B")
    target = &OrbitalactualUltimo->B;
  else if (Orbital_Lineactual == "BL")
    target = &OrbitalactualUltimo->BL;
  if (!target) return;
  // The numbers go from the line straight into the set, with no list of
  // their own: eigenvalue lines are a good share of the lines a read takes.
  const Orbitales& set = *OrbitalactualUltimo;
  std::size_t held = set.A.size() + set.AL.size() + set.B.size() + set.BL.size();
  const std::string_view text = line.text();
  for (auto match = find_number(text); match; match = find_number(text, match->end)) {
    if (++held > MAX_ORBITAL_ENERGIES)
      throw AttributeError("more than " + bound_text(MAX_ORBITAL_ENERGIES) +
                           " orbital eigenvalues in one job: not a Gaussian output");
    target->push_back(text.substr(match->begin, match->end - match->begin));
  }
}

}  // namespace korvan
