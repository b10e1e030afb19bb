#include "core/gaussian/thermo_input_scan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "core/gaussian/number_pattern.h"
#include "core/job/estructura.h"
#include "core/thermo/thermo_input.h"

namespace korvan {
namespace {

constexpr Needle FREQUENCIES{"Frequencies --"};
constexpr Needle PRECISE_FREQUENCIES{"Frequencies ---"};
constexpr Needle BLOCK_OPENING{" - Thermochemistry -"};
// " Temperature   298.150 Kelvin.  Pressure   1.00000 Atm."
constexpr Needle TEMPERATURE_PRESSURE{"Kelvin.  Pressure"};
// " Atom     1 has atomic number  8 and mass  15.99491"
constexpr Needle ATOM_MASS{"has atomic number"};
// " Molecular mass:    18.01056 amu."
constexpr Needle MOLECULAR_MASS{"Molecular mass:"};
// " Rotational symmetry number  2."
constexpr Needle SYMMETRY_NUMBER{"Rotational symmetry number"};
// " Rotational temperatures (Kelvin)     37.12617    20.74054    13.30673"
// " Rotational temperature (Kelvin)      1.67171" (linear)
constexpr Needle ROTATIONAL_TEMPERATURES{"Rotational temperature"};
// " Rotational constants (GHZ):         773.58478   432.16330   277.26766"
constexpr Needle ROTATIONAL_CONSTANTS{"Rotational constant"};
// "    1 imaginary frequencies ignored."
constexpr Needle IMAGINARY_IGNORED{"imaginary frequencies ignored"};
// " Zero-point correction=   0.020772 (Hartree/Particle)", " Thermal correction to Energy=   0.023607", ...
constexpr Needle CORRECTION{"correction"};
// " Sum of electronic and zero-point Energies=   -76.347356", ...
constexpr Needle SUM{"Sum of electronic and"};
constexpr Needle FREE_ENERGY_SUM{"Sum of electronic and thermal Free Energies="};

// The four corrections and their sums, in the order they are printed.
constexpr std::array<std::string_view, 4> CORRECTION_NAMES = {
    "Zero-point correction=", "Thermal correction to Energy=", "Thermal correction to Enthalpy=",
    "Thermal correction to Gibbs Free Energy="};
constexpr std::array<std::string_view, 4> SUM_NAMES = {
    "Sum of electronic and zero-point Energies=", "Sum of electronic and thermal Energies=",
    "Sum of electronic and thermal Enthalpies=", "Sum of electronic and thermal Free Energies="};

// Gaussian prints the corrections and sums with six decimals.
constexpr double PRINTED_HALF_UNIT = 0.5e-6;

// The lines taken while waiting for a block, and inside one.
constexpr std::array<const Needle*, 2> OUTSIDE_BLOCK = {&FREQUENCIES, &BLOCK_OPENING};
constexpr std::array<const Needle*, 9> INSIDE_BLOCK = {&TEMPERATURE_PRESSURE,
                                                       &ATOM_MASS,
                                                       &MOLECULAR_MASS,
                                                       &SYMMETRY_NUMBER,
                                                       &ROTATIONAL_TEMPERATURES,
                                                       &ROTATIONAL_CONSTANTS,
                                                       &IMAGINARY_IGNORED,
                                                       &CORRECTION,
                                                       &SUM};

// One letter of each form; and the letters every form holds.
template <std::size_t N>
constexpr LetterSet first_letters_of(const std::array<const Needle*, N>& needles) {
  LetterSet set;
  for (const Needle* needle : needles) set = set | needle->letters.rarest();
  return set;
}
template <std::size_t N>
constexpr LetterSet common_of(const std::array<const Needle*, N>& needles) {
  LetterSet set = needles[0]->letters;
  for (const Needle* needle : needles) set = set & needle->letters;
  return set;
}

constexpr LetterSet OUTSIDE_FORMS = first_letters_of(OUTSIDE_BLOCK);
constexpr LetterSet OUTSIDE_REQUIRED = common_of(OUTSIDE_BLOCK);
constexpr LetterSet INSIDE_FORMS = first_letters_of(INSIDE_BLOCK);
constexpr LetterSet INSIDE_REQUIRED = common_of(INSIDE_BLOCK);

// The numbers of the text as doubles; a number that is no decimal (a "d"
// exponent, say) is NaN, so that the engine names it rather than the read
// failing: these lines did not stop a read before they were collected.
std::vector<double> decimals(std::string_view text) {
  std::vector<double> values;
  for (const std::string& number : Atributo::numbers_extract(text))
    values.push_back(parse_decimal(number).value_or(NaN));
  return values;
}

// "  -1250.4312   1727.3648   3849.1139": every word a decimal number. A
// damaged one ("318.X031") would read as two numbers, a mode too many, and
// fails the read instead.
std::vector<double> frequency_values(std::string_view text) {
  std::vector<double> values;
  for (std::size_t at = text.find_first_not_of(" \t\n"); at != std::string_view::npos;
       at = text.find_first_not_of(" \t\n", at)) {
    const std::size_t end = std::min(text.find_first_of(" \t\n", at), text.size());
    const std::string_view word = text.substr(at, end - at);
    const std::optional<double> value = parse_decimal(word);
    if (!value) throw AttributeError("\"Frequencies --\" line holds a damaged number \"" + std::string(word) + "\"");
    values.push_back(*value);
    at = end;
  }
  return values;
}

// The first number of the text; none when it holds none.
std::optional<double> first_decimal(std::string_view text) {
  std::optional<NumberMatch> match = find_number(text);
  if (!match) return std::nullopt;
  return parse_decimal(text.substr(match->begin, match->end - match->begin));
}

// The first number after the line's "=", NaN when there is none.
double value_after_equals(std::string_view text) {
  const std::size_t equals = text.find('=');
  return first_decimal(equals == std::string_view::npos ? text : text.substr(equals + 1)).value_or(NaN);
}

std::optional<int> whole_number(const TextOrInt& value) {
  if (const long long* integer = std::get_if<long long>(&value)) return static_cast<int>(*integer);
  std::optional<long long> parsed = parse_whole(std::get<std::string>(value));
  if (!parsed || *parsed < 0 || *parsed > 1000000) return std::nullopt;
  return static_cast<int>(*parsed);
}

std::optional<double> scf_energy(const Estructura& estructura) {
  if (const std::string* text = std::get_if<std::string>(&estructura.scf.getValue())) return parse_decimal(*text);
  return std::nullopt;
}

}  // namespace

ThermoInputScan::ThermoInputScan(ThermoInputAttribute& field) : Atributo(field), input_field_(field) {
  set_watched_lines();
}

void ThermoInputScan::set_watched_lines() {
  required_letters_ = in_block_ ? INSIDE_REQUIRED : OUTSIDE_REQUIRED;
  line_forms_ = in_block_ ? INSIDE_FORMS : OUTSIDE_FORMS;
}

ThermoInputScan::LineKind ThermoInputScan::classify(const LogLine& line) const {
  if (!in_block_) {
    if (line.contains(FREQUENCIES))
      return line.contains(PRECISE_FREQUENCIES) ? LineKind::PreciseFrequencies : LineKind::Frequencies;
    if (line.contains(BLOCK_OPENING)) return LineKind::BlockOpening;
    return LineKind::None;
  }
  if (line.contains(SUM)) return line.contains(FREE_ENERGY_SUM) ? LineKind::BlockClosing : LineKind::Sum;
  if (line.contains(CORRECTION)) return LineKind::Correction;
  if (line.contains(ATOM_MASS)) return LineKind::AtomMass;
  if (line.contains(TEMPERATURE_PRESSURE)) return LineKind::TemperaturePressure;
  if (line.contains(MOLECULAR_MASS)) return LineKind::MolecularMass;
  if (line.contains(SYMMETRY_NUMBER)) return LineKind::SymmetryNumber;
  if (line.contains(ROTATIONAL_TEMPERATURES)) return LineKind::RotationalTemperatures;
  if (line.contains(ROTATIONAL_CONSTANTS)) return LineKind::RotationalConstants;
  if (line.contains(IMAGINARY_IGNORED)) return LineKind::ImaginaryIgnored;
  return LineKind::None;
}

bool ThermoInputScan::revision_condition(const LogLine& line, const Estructura& estructura) {
  pending_ = classify(line);
  if (pending_ == LineKind::BlockOpening) {
    // A second block of the same frequencies (another temperature or
    // isotopes) replaces the first one's data; new frequencies restart all.
    ++blocks_seen_;
    if (!has_input() || block_closed_) {
      std::vector<double> frequencies = has_input() ? input().frequencies_cm1 : std::vector<double>();
      start_calculation();
      input().frequencies_cm1 = std::move(frequencies);
    }
    input().thermochemistry_blocks = blocks_seen_;
    if (std::optional<TextOrInt> multiplicity = estructura.chargeMultiplicity.Multiplicity())
      input().multiplicity = whole_number(*multiplicity);
    scf_energy_ = scf_energy(estructura);
    in_block_ = true;
    set_watched_lines();
  }
  return pending_ != LineKind::None;
}

void ThermoInputScan::start_calculation() {
  input_field_.input_to_fill() = ThermoInput{};
  input().thermochemistry_blocks = blocks_seen_;
  block_closed_ = false;
  precise_block_ = false;
  imaginary_ignored_ = 0;
  atoms_ = 0;
  corrections_.fill(NaN);
  sums_.fill(NaN);
}

void ThermoInputScan::Definir(const LogLine& line) {
  const std::string_view text = line.text();
  switch (pending_) {
    case LineKind::None:
    case LineKind::BlockOpening:
      break;
    case LineKind::Frequencies:
    case LineKind::PreciseFrequencies: {
      if (!has_input() || block_closed_) start_calculation();
      const bool precise = pending_ == LineKind::PreciseFrequencies;
      const std::size_t dashes = text.find(precise ? PRECISE_FREQUENCIES.text : FREQUENCIES.text);
      const std::size_t values_at = dashes + (precise ? PRECISE_FREQUENCIES.text.size() : FREQUENCIES.text.size());
      // The high-precision block comes first; the ordinary one after it
      // repeats the same modes and is left out. Values are appended in
      // place: a file of many frequency lines costs linear time.
      std::vector<double>& modes = input().frequencies_cm1;
      if (precise && !precise_block_) {
        precise_block_ = true;
        modes.clear();
      }
      if (precise || !precise_block_)
        for (double value : frequency_values(text.substr(values_at))) modes.push_back(value);
      break;
    }
    case LineKind::TemperaturePressure: {
      const std::vector<double> values = decimals(text);
      if (!values.empty()) input().temperature_K = values[0];
      if (values.size() > 1) input().pressure_atm = values[1];
      break;
    }
    case LineKind::AtomMass:
      input().atom_count = ++atoms_;
      break;
    case LineKind::MolecularMass:
      input().mass_amu = first_decimal(text.substr(text.find(MOLECULAR_MASS.text)));
      break;
    case LineKind::SymmetryNumber: {
      const double value = first_decimal(text.substr(text.find(SYMMETRY_NUMBER.text))).value_or(NaN);
      if (const std::optional<int> sigma = symmetry_number_of(value)) input().symmetry_number = sigma;
      break;
    }
    case LineKind::RotationalTemperatures: {
      const std::size_t after = text.find(')');
      if (after != std::string_view::npos) input().rotational_temperatures_K = decimals(text.substr(after + 1));
      break;
    }
    case LineKind::RotationalConstants: {
      // " Rotational constants (GHZ):  773.58478 ...": about twenty times
      // the digits of the temperatures.
      const std::size_t colon = text.find(':');
      if (colon != std::string_view::npos) input().rotational_constants_GHz = decimals(text.substr(colon + 1));
      break;
    }
    case LineKind::ImaginaryIgnored: {
      const double count = first_decimal(text).value_or(0.0);
      imaginary_ignored_ = count >= 0.0 && count <= 100000.0 ? static_cast<int>(count) : 0;
      break;
    }
    case LineKind::Correction:
      for (std::size_t i = 0; i < CORRECTION_NAMES.size(); ++i)
        if (text.find(CORRECTION_NAMES[i]) != std::string_view::npos) corrections_[i] = value_after_equals(text);
      break;
    case LineKind::Sum:
    case LineKind::BlockClosing:
      for (std::size_t i = 0; i < SUM_NAMES.size(); ++i)
        if (text.find(SUM_NAMES[i]) != std::string_view::npos) sums_[i] = value_after_equals(text);
      if (pending_ == LineKind::BlockClosing) close_block();
      break;
  }
  field_.set_found(true);
  pending_ = LineKind::None;
}

void ThermoInputScan::close_block() {
  in_block_ = false;
  block_closed_ = true;
  set_watched_lines();
  // Gaussian prints 3N-6 modes (3N-5 for a linear molecule), or fewer when
  // modes were left out on purpose; more than that is a damaged file.
  const std::size_t modes = input().frequencies_cm1.size();
  if (atoms_ >= 2 && modes > 3 * static_cast<std::size_t>(atoms_) - 5)
    throw AttributeError("the frequencies hold " + std::to_string(modes) + " modes for " + std::to_string(atoms_) +
                         " atoms (at most 3N-5)");
  input().electronic_energy_hartree = electronic_energy();
  mark_ignored_modes();
}

std::optional<double> ThermoInputScan::electronic_energy() const {
  // The electronic energy: each printed sum minus its correction gives it to
  // within two half units of the sixth decimal. The job's last SCF energy,
  // printed with more digits, is the one used when it lies in every such
  // interval (a post-SCF method's energy does not, and the intervals' middle
  // stands in for it).
  double low = -INFINITY, high = INFINITY;
  std::optional<double> first;  // the first printed pair's, zero-point first
  for (std::size_t i = 0; i < sums_.size(); ++i) {
    if (std::isnan(sums_[i]) || std::isnan(corrections_[i])) continue;
    const double energy = sums_[i] - corrections_[i];
    if (!first) first = energy;
    low = std::max(low, energy - 2 * PRINTED_HALF_UNIT);
    high = std::min(high, energy + 2 * PRINTED_HALF_UNIT);
  }
  constexpr double SLACK = 1e-9;         // the rounding of the subtractions above
  if (!first) return std::nullopt;       // no printed pair to check an energy against
  if (low > high + SLACK) return first;  // the pairs disagree (an edited file)
  if (scf_energy_ && *scf_energy_ >= low - SLACK && *scf_energy_ <= high + SLACK) return *scf_energy_;
  return 0.5 * (low + high);
}

void ThermoInputScan::mark_ignored_modes() {
  // The thermochemistry left out as many modes as it says it ignored: the
  // lowest ones. When fewer are printed negative, the lowest of the others
  // were counted imaginary too and are marked so.
  std::vector<double>& modes = input().frequencies_cm1;
  const auto negative = std::count_if(modes.begin(), modes.end(), [](double v) { return v < 0.0; });
  if (imaginary_ignored_ > negative) {
    std::vector<std::size_t> order(modes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return modes[a] < modes[b]; });
    long long to_mark = imaginary_ignored_ - negative;
    for (std::size_t index : order) {
      if (to_mark == 0) break;
      if (modes[index] >= 0.0) {
        modes[index] = -modes[index];
        --to_mark;
      }
    }
  }
}

}  // namespace korvan
