#include "core/gaussian/section_attributes.h"

namespace korvan {
namespace {

constexpr Needle ROUTE_FRAME{" ---------------"};
constexpr Needle ROUTE_MARK{"#p"};
constexpr std::string_view TITLE_FRAME = " --------\n";
constexpr Needle BLANK{" "};
constexpr Needle CHARGE{"Charge"};
constexpr Needle MULTIPLICITY{"Multiplicity"};
constexpr Needle POPULATION_ANALYSIS{"Population analysis using the SCF density"};
constexpr Needle EIGENVALUES{"eigenvalues --"};
constexpr Needle ALPHA_OCCUPIED{"Alpha  occ. eigenvalues --"};
constexpr Needle ALPHA_VIRTUAL{"Alpha virt. eigenvalues --"};
constexpr Needle BETA_OCCUPIED{"Beta  occ. eigenvalues --"};
constexpr Needle BETA_VIRTUAL{"Beta virt. eigenvalues --"};

}  // namespace

bool FramedLineAttribute::revision_condition(const LogLine& line, const Estructura&) {
  switch (actual) {
    case PasoVerificado::No:
      if (is_frame(line)) actual = PasoVerificado::Anterior;
      return false;
    case PasoVerificado::Anterior:
      if (is_candidate(line)) {
        actual = PasoVerificado::Siguiente;
        return true;
      }
      actual = PasoVerificado::No;
      return false;
    case PasoVerificado::Siguiente:
      if (is_frame(line)) {
        _Value = ValueTemp;
        _Found = true;
        _Active = false;
      } else {
        actual = PasoVerificado::No;
        ValueTemp.clear();
      }
      return false;
  }
  return false;
}

void FramedLineAttribute::Definir(const LogLine& line) { ValueTemp = std::string(line.text()); }

bool Comando::is_frame(const LogLine& line) const { return line.contains(ROUTE_FRAME); }
bool Comando::is_candidate(const LogLine& line) const { return line.contains(ROUTE_MARK); }
bool JobTitle::is_frame(const LogLine& line) const { return line.text() == TITLE_FRAME; }
bool JobTitle::is_candidate(const LogLine& line) const { return line.contains(BLANK); }

bool ChargeMultiplicity::revision_condition(const LogLine& line, const Estructura&) {
  return line.contains(CHARGE) && line.contains(MULTIPLICITY);
}

void ChargeMultiplicity::Definir(const LogLine& line) {
  std::vector<std::string> numbers = numbers_extract(line.text());
  TextOrInt charge = numbers.empty() ? TextOrInt(0LL) : TextOrInt(numbers[0]);
  TextOrInt multiplicity = numbers.size() < 2 ? TextOrInt(1LL) : TextOrInt(numbers[1]);
  _Value = CM(std::move(charge), std::move(multiplicity));
  _Found = true;
  _Active = false;
}

std::optional<TextOrInt> ChargeMultiplicity::Charge() const {
  if (const CM* record = std::get_if<CM>(&_Value)) return record->Charge;
  return std::nullopt;
}

std::optional<TextOrInt> ChargeMultiplicity::Multiplicity() const {
  if (const CM* record = std::get_if<CM>(&_Value)) return record->Multiplicity;
  return std::nullopt;
}

bool ListaOrbitales::revision_condition(const LogLine& line, const Estructura&) {
  if (line.contains(POPULATION_ANALYSIS)) {
    OrbitalactualUltimo = std::make_shared<Orbitales>();
    _Value = OrbitalSets{OrbitalactualUltimo};
    _Active = true;
    _Found = true;
    return false;
  }
  if (_Found) {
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

void ListaOrbitales::Definir(const LogLine& line) {
  if (!OrbitalactualUltimo) return;
  std::vector<std::string>* target = nullptr;
  if (Orbital_Lineactual == "A") target = &OrbitalactualUltimo->A;
  else if (Orbital_Lineactual == "AL") target = &OrbitalactualUltimo->AL;
  else if (Orbital_Lineactual == "B") target = &OrbitalactualUltimo->B;
  else if (Orbital_Lineactual == "BL") target = &OrbitalactualUltimo->BL;
  if (!target) return;
  for (std::string& number : numbers_extract(line.text())) target->push_back(std::move(number));
}

}  // namespace korvan
