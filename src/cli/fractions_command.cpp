#include "cli/fractions_command.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "cli/document_stream.h"
#include "cli/usage_error.h"
#include "core/kinetics/molar_fractions.h"
#include "core/report/fractions_json.h"
#include "core/report/fractions_text.h"

namespace korvan {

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
  if (DocumentStream* receiver = options.json ? document_receiver(out) : nullptr) {
    std::string text;
    write_fractions_json(pka.values, ph.values, [&text](std::string_view piece) { text += piece; });
    receiver->take(nlohmann::ordered_json::parse(text));
  } else if (options.json) {
    // Printed a pH at a time: a long range is never held whole.
    write_fractions_json(pka.values, ph.values, [&out](std::string_view piece) { out << piece; });
  } else if (ph.is_range || ph.values.size() != 1) {
    out << fractions_table_heading(pka.values);
    for (double value : ph.values) out << fractions_table_row(pka.values, value);
  } else {
    out << fractions_text(pka.values, ph.values, false);
  }
  return 0;
}

}  // namespace korvan
