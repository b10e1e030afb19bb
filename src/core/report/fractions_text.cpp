#include "core/report/fractions_text.h"

#include "core/format/number_format.h"
#include "core/kinetics/molar_fractions.h"

namespace korvan {
namespace {

std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string pka_list(const std::vector<double>& pka) {
  std::string text;
  for (double value : pka) text += (text.empty() ? "" : ", ") + format_general6(value);
  return text;
}

std::string single_ph(const std::vector<double>& pka, double ph) {
  const std::vector<std::string> names = protonation_state_names(pka.size());
  const std::vector<double> fractions = molar_fractions(pka, ph);
  std::size_t width = 0;
  for (const std::string& name : names) width = std::max(width, name.size());
  std::string text = "Molar fractions at pH " + format_general6(ph) + " (pKa " + pka_list(pka) + ")\n";
  for (std::size_t i = 0; i < names.size(); ++i)
    text += "  " + padded(names[i], width) + "  " + format_general6(fractions[i]) + "\n";
  return text;
}

constexpr std::size_t COLUMN_WIDTH = 14;  // "1.23457e-100" and two blanks

}  // namespace

std::string fractions_table_heading(const std::vector<double>& pka) {
  std::string text = "Molar fractions (pKa " + pka_list(pka) + ")\n" + padded("pH", 10);
  const std::vector<std::string> names = protonation_state_names(pka.size());
  for (std::size_t i = 0; i < names.size(); ++i)
    text += i + 1 < names.size() ? padded(names[i], COLUMN_WIDTH) : names[i];
  return text + "\n";
}

std::string fractions_table_row(const std::vector<double>& pka, double ph) {
  const std::vector<double> fractions = molar_fractions(pka, ph);
  std::string line = padded(format_general6(ph), 10);
  for (std::size_t i = 0; i < fractions.size(); ++i)
    line +=
        i + 1 < fractions.size() ? padded(format_general6(fractions[i]), COLUMN_WIDTH) : format_general6(fractions[i]);
  return line + "\n";
}

std::string fractions_text(const std::vector<double>& pka, const std::vector<double>& ph_values, bool as_table) {
  if (!as_table && ph_values.size() == 1) return single_ph(pka, ph_values.front());
  std::string text = fractions_table_heading(pka);
  for (double ph : ph_values) text += fractions_table_row(pka, ph);
  return text;
}

}  // namespace korvan
