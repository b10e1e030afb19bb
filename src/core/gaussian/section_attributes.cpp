#include "core/gaussian/section_attributes.h"

#include "core/gaussian/number_pattern.h"
#include "core/input/reader_bounds.h"

namespace korvan {
namespace {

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
constexpr LetterSet CLASS_X_LINE_LETTERS = POPULATION_ANALYSIS.letters & EIGENVALUES.letters;

}  // namespace

FramedLineAttribute::FramedLineAttribute(AtributoGeneric& field, const Needle& frame, bool whole_line_frame,
                                         const Needle& candidate)
    : Atributo(field),
      frame_(frame),
      whole_line_frame_(whole_line_frame),
      candidate_(candidate),
      frame_letters_(whole_line_frame && frame.text.starts_with(" -") ? frame.letters | LetterSet::blank_dash_start()
                                                                      : frame.letters) {
  set_step(PasoVerificado::No);
}

// Waiting for an opening line, only frame lines matter; after it, the next
// line and the one after, whatever they hold.
void FramedLineAttribute::set_step(PasoVerificado step) {
  actual = step;
  required_letters_ = step == PasoVerificado::No ? frame_letters_ : LetterSet();
}

bool FramedLineAttribute::revision_condition(const LogLine& line, const Estructura&) {
  switch (actual) {
    case PasoVerificado::No:
      if (is_frame(line)) set_step(PasoVerificado::Anterior);
      return false;
    case PasoVerificado::Anterior:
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

namespace {

// No route comes near this; a longer one is no route, and holding it would let
// one job's lines grow it without end.
constexpr std::size_t MAX_ROUTE_BYTES = std::size_t{1} << 16;

std::string_view without_line_end(std::string_view text) {
  return text.ends_with('\n') ? text.substr(0, text.size() - 1) : text;
}

// " ---------------": a blank, then dashes to the end of the line, as many as
// the route is long (" #P CCD/STO-3G" has fourteen).
bool is_dash_line(std::string_view text) {
  text = without_line_end(text);
  return text.size() >= 2 && text[0] == ' ' && text.find_first_not_of('-', 1) == std::string_view::npos;
}

bool starts_a_route(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  return first != std::string_view::npos && text[first] == '#';
}

}  // namespace

Comando::Comando(AtributoGeneric& field) : Atributo(field) { set_step(Step::WaitingForFrame); }

// Waiting for a dash line, only lines that start with a blank and a dash
// matter; after one, every line.
void Comando::set_step(Step step) {
  step_ = step;
  required_letters_ = step == Step::WaitingForFrame ? LetterSet::blank_dash_start() : LetterSet();
}

bool Comando::revision_condition(const LogLine& line, const Estructura&) {
  switch (step_) {
    case Step::WaitingForFrame:
      if (is_dash_line(line.text())) set_step(Step::AfterFrame);
      return false;
    case Step::AfterFrame:
      if (starts_a_route(line.text())) {
        set_step(Step::InRoute);
        return true;
      }
      set_step(Step::WaitingForFrame);
      return false;
    case Step::InRoute:
      if (is_dash_line(line.text())) {
        field_.take(route_ + "\n");
        return false;
      }
      {
        std::string_view rest = without_line_end(line.text());
        if (rest.starts_with(' ')) rest.remove_prefix(1);
        if (route_.size() + rest.size() > MAX_ROUTE_BYTES) {
          route_.clear();
          set_step(Step::WaitingForFrame);
          return false;
        }
        route_.append(rest);
      }
      return false;
  }
  return false;
}

// The route's first line; the job's routes (one per dash line) reuse the
// text's room.
void Comando::Definir(const LogLine& line) { route_.assign(without_line_end(line.text())); }

JobTitle::JobTitle(AtributoGeneric& field) : FramedLineAttribute(field, TITLE_FRAME, true, BLANK) {}

ChargeMultiplicityLine::ChargeMultiplicityLine(ChargeMultiplicity& field) : Atributo(field) {
  required_letters_ = CHARGE.letters | MULTIPLICITY.letters;
}

bool ChargeMultiplicityLine::revision_condition(const LogLine& line, const Estructura&) {
  return line.contains(CHARGE) && line.contains(MULTIPLICITY);
}

// A line cut before its multiplicity (" Charge =  0 Multiplicity =") is not
// taken: a multiplicity of 1 in its place would be a guess.
void ChargeMultiplicityLine::Definir(const LogLine& line) {
  std::vector<std::string> numbers = numbers_extract(line.text());
  if (numbers.size() < 2) return;
  field_.take(CM(TextOrInt(numbers[0]), TextOrInt(numbers[1])));
}

// A population analysis line or an eigenvalue line.
constexpr LetterSet CLASS_X_LINE_FORMS = POPULATION_ANALYSIS.letters.rarest() | EIGENVALUES.letters.rarest();

OrbitalEigenvalues::OrbitalEigenvalues(ListaOrbitales& field) : Atributo(field) {
  required_letters_ = CLASS_X_LINE_LETTERS;
  line_forms_ = CLASS_X_LINE_FORMS;
}

bool OrbitalEigenvalues::revision_condition(const LogLine& line, const Estructura&) {
  const bool taken = classify(line);
  const bool class_x = Orbital_Lineactual == "X";
  required_letters_ = class_x ? CLASS_X_LINE_LETTERS : LetterSet();
  line_forms_ = class_x ? CLASS_X_LINE_FORMS : LetterSet();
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
    // "X": a line that holds no eigenvalues, or none of a known kind.
    Orbital_Lineactual = "X";
    if (line.contains(EIGENVALUES)) {
      if (line.contains(ALPHA_OCCUPIED))
        Orbital_Lineactual = "A";
      else if (line.contains(ALPHA_VIRTUAL))
        Orbital_Lineactual = "AL";
      else if (line.contains(BETA_OCCUPIED))
        Orbital_Lineactual = "B";
      else if (line.contains(BETA_VIRTUAL))
        Orbital_Lineactual = "BL";
    }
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
