#include "cli/fractions_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/usage_error.h"
#include "core/kinetics/molar_fractions.h"
#include "core/report/fractions_text.h"

namespace korvan {
namespace {

// The array of one object per pH, as one document's dump(2) writes it, made
// and written one object at a time: 1,000 pKa values over 93,334 pH values
// once held 6.9 GB.
void write_fractions_json(std::ostream& out, const std::vector<double>& pka, const std::vector<double>& ph_values) {
  out << '[';
  const nlohmann::ordered_json pka_json = pka;
  for (std::size_t i = 0; i < ph_values.size(); ++i) {
    const nlohmann::ordered_json entry = {
        {"ph", ph_values[i]}, {"pka", pka_json}, {"fractions", molar_fractions(pka, ph_values[i])}};
    std::string text = entry.dump(2);
    out << (i == 0 ? "\n  " : ",\n  ");
    for (char c : text) {
      out << c;
      if (c == '\n') out << "  ";
    }
  }
  out << (ph_values.empty() ? "]\n" : "\n]\n");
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
  if (options.json) {
    write_fractions_json(out, pka.values, ph.values);
  } else if (ph.is_range || ph.values.size() != 1) {
    out << fractions_table_heading(pka.values);
    for (double value : ph.values) out << fractions_table_row(pka.values, value);
  } else {
    out << fractions_text(pka.values, ph.values, false);
  }
  return 0;
}

}  // namespace korvan
