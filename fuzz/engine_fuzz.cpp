// The engine on arbitrary doubles: the Eckart calculator, a pathway run, the
// run command's checks, its number boxes and the printed forms of results. Only EngineError (and, from the
// record's constructor, exception_tunnel) may leave the engine; the outputs
// must keep the contract of each branch; nothing may crash or be undefined.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <regex>
#include <string>

#include "core/ck/tst.h"
#include "core/engine/ejecucion.h"
#include "core/engine/pathway_run.h"
#include "core/engine/species_checks.h"
#include "core/format/number_format.h"
#include "core/text/decimal_number.h"
#include "finding.h"
#include "fuzzed_values.h"

namespace {

using korvan::testing_support::fuzzed_double;

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The two Eckart barrier parameters ALPH1 and ALPH2 and the reduced frequency U,
// computed from their definitions as the Eckart calculation does before it integrates.
struct BarrierParameters {
  double ALPH1, ALPH2, U;
};

BarrierParameters barrier_parameters(const korvan::CK::tst& t, double DELZPE, double BARRZPE, double FREQ,
                                     double TEMP) {
  constexpr double pi = 3.141592653589793;
  const double denominator = t.AV * t.HPLANCK * t.CLUZ * FREQ;
  return {2.0 * pi * BARRZPE * t.CAL / denominator, 2.0 * pi * (BARRZPE - DELZPE) * t.CAL / denominator,
          t.HPLANCK * t.CLUZ * FREQ / (t.BOLZ * TEMP)};
}

void fuzz_tst(FuzzedDataProvider& in) {
  const double DELZPE = fuzzed_double(in), BARRZPE = fuzzed_double(in), FREQ = fuzzed_double(in),
               TEMP = fuzzed_double(in);
  korvan::CK::tst t;
  try {
    t.calculate(DELZPE, BARRZPE, FREQ, TEMP);
  } catch (const korvan::EngineError& error) {
    const std::string message = error.what();
    KORVAN_FUZZ_EXPECT(!std::isnan(FREQ) || t.BOLZ * TEMP == 0, "a NaN frequency failed: %s", message.c_str());
    if (FREQ < 0) {
      KORVAN_FUZZ_EXPECT(message == "The frequency must not have a sign.", "negative FREQ: %s", message.c_str());
      KORVAN_FUZZ_EXPECT(std::isnan(t.ALPH1) && std::isnan(t.ALPH2) && std::isnan(t.U) && std::isnan(t.Kappa),
                         "a negative FREQ changed the outputs");
      return;
    }
    if (message == "Energy barrier or imaginary frequency exceeded. Check it!") {
      const BarrierParameters expected = barrier_parameters(t, DELZPE, BARRZPE, FREQ, TEMP);
      KORVAN_FUZZ_EXPECT(std::isnan(t.Kappa), "Kappa %a after the barrier error", t.Kappa);
      KORVAN_FUZZ_EXPECT(
          same_bits(t.ALPH1, expected.ALPH1) && same_bits(t.ALPH2, expected.ALPH2) && same_bits(t.U, expected.U),
          "barrier error with ALPH1 %a ALPH2 %a U %a", t.ALPH1, t.ALPH2, t.U);
      KORVAN_FUZZ_EXPECT(t.ALPH1 < 0 || t.ALPH2 < 0 || t.U < 0, "barrier error with ALPH1 %a ALPH2 %a U %a", t.ALPH1,
                         t.ALPH2, t.U);
    }
    return;
  }
  KORVAN_FUZZ_EXPECT(!(FREQ < 0), "a negative FREQ %a was accepted", FREQ);
  const BarrierParameters expected = barrier_parameters(t, DELZPE, BARRZPE, FREQ, TEMP);
  KORVAN_FUZZ_EXPECT(
      same_bits(t.ALPH1, expected.ALPH1) && same_bits(t.ALPH2, expected.ALPH2) && same_bits(t.U, expected.U),
      "ALPH1 %a ALPH2 %a U %a, expected %a %a %a", t.ALPH1, t.ALPH2, t.U, expected.ALPH1, expected.ALPH2, expected.U);
  if (std::isnan(FREQ)) KORVAN_FUZZ_EXPECT(std::isnan(t.Kappa), "a NaN frequency gave Kappa %a", t.Kappa);
  // With a real barrier each term of the sum is a probability times a
  // Boltzmann factor, and the half-width is positive.
  if (t.U > 0 && t.ALPH1 > 0 && t.ALPH2 > 0)
    KORVAN_FUZZ_EXPECT(std::isnan(t.Kappa) || t.Kappa >= 0, "negative Kappa %a", t.Kappa);
}

void set_found(korvan::AtributoGeneric& atributo, double value) { atributo.take(value); }

std::shared_ptr<const korvan::Estructura> fuzzed_species(FuzzedDataProvider& in) {
  if (!in.ConsumeBool()) return nullptr;
  auto estructura = std::make_shared<korvan::Estructura>();
  for (korvan::AtributoGeneric* atributo : {static_cast<korvan::AtributoGeneric*>(&estructura->Thermal_Free_Energies),
                                            static_cast<korvan::AtributoGeneric*>(&estructura->zpe),
                                            static_cast<korvan::AtributoGeneric*>(&estructura->eH_ts),
                                            static_cast<korvan::AtributoGeneric*>(&estructura->temp),
                                            static_cast<korvan::AtributoGeneric*>(&estructura->frecNeg)})
    if (in.ConsumeBool()) set_found(*atributo, fuzzed_double(in));
  if (in.ConsumeBool()) {
    estructura->multFreqs.set_value(in.ConsumeIntegral<long long>());
    estructura->multFreqs.set_found(true);
  }
  return estructura;
}

// no_nan_value as the energies use it: 0 in place of NaN.
double or_zero(const korvan::AtributoGeneric& atributo) {
  const double* value = std::get_if<double>(&atributo.getValue());
  return value && !std::isnan(*value) ? *value : 0.0;
}

double raw(const korvan::AtributoGeneric& atributo) {
  const double* value = std::get_if<double>(&atributo.getValue());
  return value ? *value : std::numeric_limits<double>::quiet_NaN();
}

void check_record(const korvan::Ejecucion& run) {
  const korvan::Estructura &R1 = *run.React_1, &R2 = *run.React_2, &TS = *run.transition_rate, &P1 = *run.Product_1,
                           &P2 = *run.product_2;
  const double F = korvan::HARTREE_TO_KCAL;
  const double dH_react = F * (((or_zero(P1.eH_ts) + or_zero(P2.eH_ts)) - or_zero(R1.eH_ts)) - or_zero(R2.eH_ts));
  const double dHact = F * ((raw(TS.eH_ts) - or_zero(R1.eH_ts)) - or_zero(R2.eH_ts));
  const double Zreact = F * (((or_zero(P2.zpe) + or_zero(P1.zpe)) - or_zero(R1.zpe)) - or_zero(R2.zpe));
  const double Zact = F * ((raw(TS.zpe) - or_zero(R1.zpe)) - or_zero(R2.zpe));
  KORVAN_FUZZ_EXPECT(same_bits(run.dH_react, dH_react) && same_bits(run.dHact, dHact) &&
                         same_bits(run.Zreact, Zreact) && same_bits(run.Zact, Zact),
                     "enthalpy or ZPE differences differ from their formulas");

  const korvan::CK::tst& t = run.CalcularTunel;
  if (run.warn_negative_Gact) {
    KORVAN_FUZZ_EXPECT(!(run.Gact > 0), "warning with Gact %a", run.Gact);
    // Without a barrier, diffusion alone limits the rate when it is on.
    if (run.diffusion && run.Gact <= 0 && !std::isnan(run.rateCte))
      KORVAN_FUZZ_EXPECT(same_bits(run.rateCte, run.kDiff), "no barrier: rate %a, k_diff %a", run.rateCte, run.kDiff);
    else
      KORVAN_FUZZ_EXPECT(std::isnan(run.rateCte), "negative barrier with rate %a", run.rateCte);
    KORVAN_FUZZ_EXPECT(t.Kappa == 1.0 && std::isnan(t.ALPH1) && std::isnan(t.ALPH2) && std::isnan(t.U),
                       "negative barrier with Kappa %a ALPH1 %a ALPH2 %a U %a", t.Kappa, t.ALPH1, t.ALPH2, t.U);
    return;
  }
  KORVAN_FUZZ_EXPECT(run.Gact > 0, "no warning with Gact %a", run.Gact);
  KORVAN_FUZZ_EXPECT(same_bits(run.Kappa, t.Kappa), "record Kappa %a, calculator %a", run.Kappa, t.Kappa);
  if (!(run.Zact > 0))
    KORVAN_FUZZ_EXPECT(t.Kappa == 1.0 && std::isnan(t.ALPH1) && std::isnan(t.ALPH2),
                       "no tunnelling with Kappa %a ALPH1 %a ALPH2 %a", t.Kappa, t.ALPH1, t.ALPH2);
  const double visc = run.visc();
  KORVAN_FUZZ_EXPECT(std::isnan(visc) || visc > 0, "viscosity %a", visc);
}

void fuzz_ejecucion(FuzzedDataProvider& in) {
  auto react_1 = fuzzed_species(in), react_2 = fuzzed_species(in), ts = fuzzed_species(in),
       product_1 = fuzzed_species(in), product_2 = fuzzed_species(in);
  const bool cage = in.ConsumeBool(), diffusion = in.ConsumeBool(), print_data = in.ConsumeBool();
  const std::string solvent = korvan::testing_support::fuzzed_solvent(in);
  const double radius_1 = fuzzed_double(in), radius_2 = fuzzed_double(in), distance = fuzzed_double(in),
               degeneracy = fuzzed_double(in), visc_custom = fuzzed_double(in);
  try {
    korvan::Ejecucion run("fuzz", react_1, react_2, ts, product_1, product_2, cage, diffusion, solvent, radius_1,
                          radius_2, distance, degeneracy, print_data, visc_custom);
    KORVAN_FUZZ_EXPECT(ts != nullptr, "a record was built without a transition state");
    try {
      run.run();
    } catch (const korvan::exception_tunnel& error) {
      KORVAN_FUZZ_EXPECT(false, "run raised exception_tunnel: %s", error.what());
    } catch (const korvan::EngineError&) {
      return;
    }
    check_record(run);
  } catch (const korvan::exception_tunnel& error) {
    KORVAN_FUZZ_EXPECT(ts == nullptr, "exception_tunnel with a transition state: %s", error.what());
    KORVAN_FUZZ_EXPECT(error.message ==
                           "Please check your files are in the correct format,\n if the error persists please "
                           "contact the administrator",
                       "exception_tunnel says: %s", error.message.c_str());
  }
}

void fuzz_run_command(FuzzedDataProvider& in) {
  korvan::RunRequest request;
  for (auto& species : request.species) species = fuzzed_species(in);
  request.cage_efects = in.ConsumeBool();
  request.diffusion = in.ConsumeBool();
  request.print_data = in.ConsumeBool();
  request.diffusion_boxes = {korvan::testing_support::fuzzed_solvent(in), korvan::testing_support::fuzzed_box(in),
                             korvan::testing_support::fuzzed_box(in), korvan::testing_support::fuzzed_box(in),
                             korvan::testing_support::fuzzed_box(in)};
  request.degeneracy = korvan::testing_support::fuzzed_box(in);
  const korvan::RunOutcome outcome = korvan::perform_run(request);
  KORVAN_FUZZ_EXPECT(outcome.record.has_value() != outcome.failure.has_value(), "record %d, failure %d",
                     outcome.record.has_value(), outcome.failure.has_value());
  if (outcome.failure) {
    static const char* const TITLES[] = {"Missing data", "Missing/invalid diffusion data", "Invalid degeneracy",
                                         "TST not applicable", "Run error"};
    bool known = false;
    for (const char* title : TITLES) known |= outcome.failure->title == title;
    KORVAN_FUZZ_EXPECT(known, "unknown failure title '%s'", outcome.failure->title.c_str());
    KORVAN_FUZZ_EXPECT(!outcome.failure->text.empty(), "failure '%s' without text", outcome.failure->title.c_str());
  } else {
    KORVAN_FUZZ_EXPECT(outcome.warning.has_value() == outcome.record->warn_negative_Gact, "warning mismatch");
    check_record(*outcome.record);
  }
}

// The role test counts imaginary frequencies: the count is the file's whole
// number, or 1 for a negative frequency, or 0; it must never wrap.
void fuzz_species_checks(FuzzedDataProvider& in) {
  auto species = fuzzed_species(in);
  if (!species) species = std::make_shared<korvan::Estructura>();
  const korvan::Estructura& s = *species;
  long long expected = raw(s.frecNeg) < 0 ? 1 : 0;
  if (s.multFreqs.found()) expected = std::get<long long>(s.multFreqs.getValue());
  const long long count = korvan::imag_count(s);
  KORVAN_FUZZ_EXPECT(count == expected, "count %lld for %lld imaginary frequencies", count, expected);
  for (const korvan::Role& role : korvan::ROLES) {
    const std::optional<korvan::CheckFailure> failure = korvan::check_loaded(role, s);
    const bool transition_state = role.index == korvan::RoleIndex::TransitionState;
    const bool passes = korvan::thermo_ok(s) && (transition_state ? expected == 1 : expected == 0);
    KORVAN_FUZZ_EXPECT(passes == !failure.has_value(), "%.*s: check %s with %lld imaginary frequencies",
                       static_cast<int>(role.name.size()), role.name.data(), failure ? "fails" : "passes", expected);
  }
}

// A box read as a finite decimal: blanks around, sign, digits with an
// optional point, an optional exponent; strtod gives the value.
void fuzz_number_box(FuzzedDataProvider& in) {
  const std::string text = korvan::testing_support::fuzzed_box(in);
  static const std::regex decimal(R"([ \t\n\r\f\v]*[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?[ \t\n\r\f\v]*)");
  std::optional<double> expected;
  if (text.size() < 200 && std::regex_match(text, decimal)) {
    const double value = std::strtod(text.c_str(), nullptr);
    if (std::isfinite(value)) expected = value;
  }
  if (text.size() >= 200) return;
  const std::optional<double> value = korvan::parse_decimal_number(text);
  KORVAN_FUZZ_EXPECT(value.has_value() == expected.has_value(), "'%s': box %s, reference %s", text.c_str(),
                     value ? "reads it" : "refuses it", expected ? "reads it" : "refuses it");
  if (value)
    KORVAN_FUZZ_EXPECT(same_bits(*value, *expected), "'%s': box %a, strtod %a", text.c_str(), *value, *expected);
}

// The printed forms of a result: raw reads back to the same double and keeps
// plain notation for decimal exponents -4..15; rounded to 2 lies within half
// a hundredth; scientific has two decimals and a signed two-digit exponent.
void fuzz_number_forms(FuzzedDataProvider& in) {
  const double value = fuzzed_double(in);
  const std::string raw = korvan::format_raw(value);
  const std::string round2 = korvan::format_round2(value);
  const std::string sci2 = korvan::format_sci2(value);
  if (!std::isfinite(value)) {
    const char* expected = std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    KORVAN_FUZZ_EXPECT(raw == expected && round2 == expected && sci2 == expected, "%a printed %s %s %s", value,
                       raw.c_str(), round2.c_str(), sci2.c_str());
    return;
  }
  KORVAN_FUZZ_EXPECT(same_bits(std::strtod(raw.c_str(), nullptr), value), "%a printed raw as %s", value, raw.c_str());
  static const std::regex plain(R"(-?[0-9]+\.[0-9]+)");
  static const std::regex exponent(R"(-?[1-9](\.[0-9]*[1-9])?e[-+][0-9]{2,3})");
  const double magnitude = std::fabs(value);
  const bool wants_plain = value == 0 || (magnitude >= 1e-4 && magnitude < 1e16);
  KORVAN_FUZZ_EXPECT(std::regex_match(raw, wants_plain ? plain : exponent), "%a printed raw as %s", value, raw.c_str());

  // Half a hundredth, plus the spacing of doubles near the value: the
  // rounded decimal itself is only held to the nearest double.
  const double rounded = std::strtod(round2.c_str(), nullptr);
  const double spacing = std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude;
  if (magnitude < 1e12)
    KORVAN_FUZZ_EXPECT(std::fabs(rounded - value) <= 0.005 + 2 * spacing, "%a rounded to 2 as %s", value,
                       round2.c_str());
  static const std::regex scientific(R"(-?[0-9]\.[0-9]{2}e[-+][0-9]{2,3})");
  KORVAN_FUZZ_EXPECT(std::regex_match(sci2, scientific), "%a printed scientific as %s", value, sci2.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  switch (in.ConsumeIntegralInRange<int>(0, 5)) {
    case 0:
      fuzz_tst(in);
      break;
    case 1:
      fuzz_ejecucion(in);
      break;
    case 2:
      fuzz_run_command(in);
      break;
    case 3:
      fuzz_species_checks(in);
      break;
    case 4:
      fuzz_number_box(in);
      break;
    default:
      fuzz_number_forms(in);
      break;
  }
  return 0;
}
