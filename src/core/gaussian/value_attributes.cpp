#include "core/gaussian/value_attributes.h"

#include "core/gaussian/number_pattern.h"

namespace korvan {
namespace {

constexpr Needle CHK_POINT{"%chk="};
constexpr Needle IMAGINARY_FREQUENCIES{"imaginary frequencies"};
constexpr Needle FREQUENCIES{"Frequencies --"};
constexpr Needle ZERO_POINT_SUM{"Sum of electronic and zero-point Energies="};
constexpr Needle ENTHALPY_SUM{"Sum of electronic and thermal Enthalpies="};
constexpr Needle FREE_ENERGY_SUM{"Sum of electronic and thermal Free Energies="};
constexpr Needle TEMPERATURE{"Temperature "};
constexpr Needle BLOCK_TEMPERATURE{"Kelvin.  Pressure"};
constexpr Needle NORMAL_TERMINATION{"Normal termination of Gaussian"};
constexpr Needle OPT_FREQ{"opt freq"};
constexpr Needle SCF_DONE{"SCF Done:"};
constexpr Needle THERMOCHEMISTRY{"Thermochemistry"};
constexpr Needle ZERO_POINT_CORRECTION{"Zero-point correction="};
constexpr Needle ENERGY_CORRECTION{"Thermal correction to Energy="};
constexpr Needle ENTHALPY_CORRECTION{"Thermal correction to Enthalpy="};
constexpr Needle GIBBS_CORRECTION{"Thermal correction to Gibbs Free Energy="};

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// "    1 imaginary frequencies": the number that ends right before the phrase
// at `at` (blanks between allowed), read with the number pattern so that
// "11", "2.1" or "1e1" there are not taken for a count of one.
std::optional<long long> count_before(std::string_view line, std::size_t at) {
  std::size_t end = at;
  while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t')) --end;
  if (end == 0 || line[end - 1] < '0' || line[end - 1] > '9') return std::nullopt;
  std::optional<NumberMatch> before;
  std::optional<NumberMatch> match = find_number(line);
  while (match && match->end <= end) {
    before = match;
    match = find_number(line, match->end);
  }
  if (!before || before->end != end) return std::nullopt;
  return parse_whole(line.substr(before->begin, end - before->begin));
}

bool reports_exactly_one(std::string_view line) {
  for (std::size_t at = line.find(IMAGINARY_FREQUENCIES.text); at != std::string_view::npos;
       at = line.find(IMAGINARY_FREQUENCIES.text, at + 1)) {
    if (count_before(line, at) == 1) return true;
  }
  return false;
}

}  // namespace

bool DoubleAttribute::revision_condition(const LogLine& line, const Estructura&) { return line.contains(trigger_); }

void DoubleAttribute::Definir(const LogLine& line) { take_first_number(line); }

void DoubleAttribute::take_first_number(const LogLine& line) {
  double value = NaN;
  try {
    value = num_extract(line.text());
  } catch (const AttributeError& error) {
    throw AttributeError(quoted(trigger_.text) + " " + error.what());
  }
  field_.take(value, last_wins_);
}

bool FlagAttribute::revision_condition(const LogLine& line, const Estructura&) { return line.contains(trigger_); }

void FlagAttribute::Definir(const LogLine&) { field_.take(true); }

ChkPointFile::ChkPointFile(AtributoGeneric& field) : Atributo(field) { required_letters_ = CHK_POINT.letters; }

bool ChkPointFile::revision_condition(const LogLine& line, const Estructura&) { return line.contains(CHK_POINT); }

void ChkPointFile::Definir(const LogLine& line) {
  std::string_view text = line.text();
  std::size_t first = text.find('=');
  std::size_t second = text.find('=', first + 1);
  field_.take(std::string(
      text.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1)));
}

MultipleFrecuenciaNegativa::MultipleFrecuenciaNegativa(AtributoGeneric& field) : Atributo(field) {
  required_letters_ = IMAGINARY_FREQUENCIES.letters;
}

bool MultipleFrecuenciaNegativa::revision_condition(const LogLine& line, const Estructura&) {
  return line.contains(IMAGINARY_FREQUENCIES) && !reports_exactly_one(line.text());
}

void MultipleFrecuenciaNegativa::Definir(const LogLine& line) {
  std::optional<NumberMatch> match = find_number(line.text());
  if (!match) {
    field_.take(0LL);
  } else {
    std::string_view text = line.text().substr(match->begin, match->end - match->begin);
    std::optional<long long> count = parse_whole(text);
    if (!count) {
      // A whole number beyond 64 bits is no count Gaussian prints; say so
      // rather than call it no whole number.
      const bool digits_only = text.find_first_not_of("+-0123456789") == std::string_view::npos;
      throw AttributeError(quoted(IMAGINARY_FREQUENCIES.text) + " line: first number " + quoted(text) +
                           (digits_only ? " is too large a count" : " is not a whole number"));
    }
    field_.take(*count);
  }
}

// The latch line and the frequency line both hold these letters.
FrecuenciaNegativa::FrecuenciaNegativa(AtributoGeneric& field) : DoubleAttribute(field, FREQUENCIES) {
  required_letters_ = IMAGINARY_FREQUENCIES.letters & FREQUENCIES.letters;
}

bool FrecuenciaNegativa::revision_condition(const LogLine& line, const Estructura&) {
  if (line.contains(IMAGINARY_FREQUENCIES) && reports_exactly_one(line.text())) Contiene = true;
  return Contiene && !field_.found() && line.contains(FREQUENCIES);
}

ZeroPointEnergies::ZeroPointEnergies(AtributoGeneric& field) : DoubleAttribute(field, ZERO_POINT_SUM, true) {}
ThermalEnthalpies::ThermalEnthalpies(AtributoGeneric& field) : DoubleAttribute(field, ENTHALPY_SUM, true) {}
ThermalFreeEnergies::ThermalFreeEnergies(AtributoGeneric& field) : DoubleAttribute(field, FREE_ENERGY_SUM, true) {}
Temperature::Temperature(AtributoGeneric& field) : DoubleAttribute(field, TEMPERATURE, true) {}

bool Temperature::revision_condition(const LogLine& line, const Estructura&) {
  return line.contains(TEMPERATURE) && (!field_.found() || line.contains(BLOCK_TEMPERATURE));
}
NormalTermination::NormalTermination(AtributoGeneric& field) : FlagAttribute(field, NORMAL_TERMINATION) {}
IsAnOptFreq::IsAnOptFreq(AtributoGeneric& field) : FlagAttribute(field, OPT_FREQ) {}
ISThermo::ISThermo(AtributoGeneric& field) : FlagAttribute(field, THERMOCHEMISTRY) {}
ZeroPointCorrection::ZeroPointCorrection(AtributoGeneric& field)
    : DoubleAttribute(field, ZERO_POINT_CORRECTION, true) {}
ThermalCorrectionToEnergy::ThermalCorrectionToEnergy(AtributoGeneric& field)
    : DoubleAttribute(field, ENERGY_CORRECTION, true) {}
ThermalcorrectiontoEnthalpy::ThermalcorrectiontoEnthalpy(AtributoGeneric& field)
    : DoubleAttribute(field, ENTHALPY_CORRECTION, true) {}
ThermalCorrectionToGibbs::ThermalCorrectionToGibbs(AtributoGeneric& field)
    : DoubleAttribute(field, GIBBS_CORRECTION, true) {}

SCF::SCF(AtributoGeneric& field) : Atributo(field) { required_letters_ = SCF_DONE.letters; }

bool SCF::revision_condition(const LogLine& line, const Estructura&) { return line.contains(SCF_DONE); }

void SCF::Definir(const LogLine& line) {
  std::string_view text = line.text();
  std::size_t equals = text.find('=');
  std::optional<NumberMatch> match;
  if (equals != std::string_view::npos) match = find_number(text, equals + 1);
  // The last such line of the job wins: the attribute stays active.
  if (match)
    field_.take(std::string(text.substr(match->begin, match->end - match->begin)), true);
  else
    field_.take(NoValue{}, true);
}

}  // namespace korvan
