#include "cli/fractions_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/usage_error.h"
#include "core/kinetics/molar_fractions.h"
#include "core/report/fractions_text.h"

namespace korvan {
namespace {

std::string fractions_json(const std::vector<double>& pka, const std::vector<double>& ph_values) {
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (double ph : ph_values) entries.push_back({{"ph", ph}, {"pka", pka}, {"fractions", molar_fractions(pka, ph)}});
  return entries.dump(2) + '\n';
}

}  // namespace

void add_fractions_options(CLI::App& command, FractionsOptions& options) {
  CLI::App* fractions = &command;
  fractions->add_option("--pka", options.pka, "pKa values, ascending, comma-separated (4.76 or 2.15,7.20,12.35)")
      ->required()
      ->type_name("LIST");
  fractions->add_option("--ph", options.ph, "pH, or a range FROM:TO:STEP")->required()->type_name("PH");
  fractions->add_flag("--json", options.json, "Print JSON: one object per pH");
}

int execute_fractions(const FractionsOptions& options, std::ostream& out, std::ostream& err) {
  const PkaReading pka = read_pka_list(options.pka);
  if (pka.problem) {
    return usage_error(err, "--pka: " + *pka.problem);
  }
  const PhReading ph = read_ph_values(options.ph);
  if (ph.problem) {
    return usage_error(err, "--ph: " + *ph.problem);
  }
  out << (options.json ? fractions_json(pka.values, ph.values) : fractions_text(pka.values, ph.values, ph.is_range));
  return 0;
}

}  // namespace korvan
