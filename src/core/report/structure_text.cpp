#include "core/report/structure_text.h"

#include <cstdio>
#include <vector>

#include "core/format/number_format.h"
#include "core/gaussian/number_pattern.h"
#include "core/job/estructura.h"
#include "core/job/job_composition.h"
#include "core/text/trim.h"

namespace korvan {
namespace {

using Lines = std::vector<std::string>;

std::string trimmed(std::string_view text) { return std::string(trim_blanks_and_separators(text)); }

std::string text_or_int(const TextOrInt& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  return std::to_string(std::get<long long>(value));
}

// A stored number text read as a decimal number, or none.
std::optional<double> as_number(std::string_view text) {
  std::string body = trimmed(text);
  return parse_decimal(body);
}

// The six-decimal form of a stored value; a text that is no number stays text.
std::string six_decimals(const Value& value) {
  if (const double* number = std::get_if<double>(&value)) return format_fixed6(*number);
  if (const long long* integer = std::get_if<long long>(&value)) return format_fixed6(static_cast<double>(*integer));
  if (const std::string* text = std::get_if<std::string>(&value)) {
    if (std::optional<double> number = as_number(*text)) return format_fixed6(*number);
    return *text;
  }
  if (std::holds_alternative<NoValue>(value)) return "n/a";
  return format_raw(value);
}

std::string right_aligned(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

void add_section(Lines& lines, const char* heading, const Lines& section) {
  if (section.empty()) return;
  lines.emplace_back();
  lines.emplace_back(heading);
  lines.insert(lines.end(), section.begin(), section.end());
}

Lines thermochemistry(const Estructura& e) {
  struct Row {
    const AtributoGeneric& field;
    const char* label;
    const char* unit;
  };
  const Row rows[] = {
      {e.scf, "SCF Energy: ", "  (Hartree)"},
      {e.zeroPointCorrection, "Zero-point correction: ", "  (Hartree)"},
      {e.zpe, "Sum elec + zero-point Energies: ", "  (Hartree)"},
      {e.eH_ts, "Sum elec + thermal Enthalpies:  ", "  (Hartree)"},
      {e.Thermal_Free_Energies, "Sum elec + thermal Free Energies (G): ", "  (Hartree)"},
      {e.thermalCorrectionToEnergy, "Thermal corr. to Energy:       ", "  (Hartree)"},
      {e.thermalcorrectiontoEnthalpy, "Thermal corr. to Enthalpy:     ", "  (Hartree)"},
      {e.thermalCorrectionToGibbs, "Thermal corr. to Gibbs:        ", "  (Hartree)"},
      {e.temp, "Temperature: ", " K"},
  };
  Lines lines;
  for (const Row& row : rows)
    if (row.field.found()) lines.push_back(row.label + six_decimals(row.field.getValue()) + row.unit);
  return lines;
}

Lines frequencies(const Estructura& e) {
  Lines lines;
  if (e.multFreqs.found()) lines.push_back("Imaginary frequencies (count): " + format_raw(e.multFreqs.getValue()));
  if (e.frecNeg.found()) lines.push_back("Imag. frequency (cm\u207b\u00b9): " + six_decimals(e.frecNeg.getValue()));
  return lines;
}

void add_eigenvalue_block(Lines& blocks, const char* title, const PackedTexts& values) {
  if (values.empty()) return;
  if (!blocks.empty()) blocks.emplace_back();
  blocks.emplace_back(title);
  std::string row;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i % 5 != 0) row += ' ';
    std::optional<double> number = as_number(values[i]);
    row += right_aligned(number ? format_fixed6(*number) : std::string(values[i]), 12);
    if (i % 5 == 4 || i + 1 == values.size()) {
      blocks.push_back(row);
      row.clear();
    }
  }
}

Lines orbitals(const Estructura& e) {
  Lines blocks;
  const std::shared_ptr<Orbitales>& set = e.listaOrbitales.OrbitalactualUltimo();
  if (!e.listaOrbitales.found() || !set) return blocks;
  add_eigenvalue_block(blocks, "Alpha  occ. eigenvalues:", set->A);
  add_eigenvalue_block(blocks, "Alpha virt. eigenvalues:", set->AL);
  add_eigenvalue_block(blocks, "Beta   occ. eigenvalues:", set->B);
  add_eigenvalue_block(blocks, "Beta  virt. eigenvalues:", set->BL);
  return blocks;
}

}  // namespace

std::string format_structure(const Estructura& e) {
  Lines lines{"=== Summary ==="};
  if (e.jobtitle.found()) {
    const std::string* title = std::get_if<std::string>(&e.jobtitle.getValue());
    lines.push_back("Job Title: " + trimmed(title ? *title : std::string()));
  }
  if (e.chargeMultiplicity.found()) {
    if (const CM* cm = std::get_if<CM>(&e.chargeMultiplicity.getValue()))
      lines.push_back("Charge / Multiplicity: " + text_or_int(cm->Charge) + " / " + text_or_int(cm->Multiplicity));
  }
  add_section(lines, "=== Thermochemistry ===", thermochemistry(e));
  add_section(lines, "=== Frequencies ===", frequencies(e));
  // "Normal termination of Gaussian", or of the program that wrote the job.
  if (e.normalTerm.found())
    add_section(lines, "=== Termination ===",
                {"Normal termination of " + (e.program().empty() ? std::string("Gaussian") : e.program())});
  add_section(lines, "=== Orbitals (last set) ===", orbitals(e));

  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  // The text starts with "=== Summary ===": only its end can be blank.
  return std::string(trim_blanks_and_separators(text)) + '\n';
}

namespace {

bool is_blank_or_line_end(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The route or keyword lines on one line: "#p opt freq\n b3lyp/6-31g(d)" gives
// "opt freq b3lyp/6-31g(d)", "! B3LYP def2-SVP Opt Freq" "B3LYP def2-SVP Opt Freq".
std::string route_words(std::string_view route) {
  std::string words;
  std::size_t at = 0;
  while (at < route.size()) {
    while (at < route.size() && is_blank_or_line_end(route[at])) ++at;
    std::size_t end = at;
    while (end < route.size() && !is_blank_or_line_end(route[end])) ++end;
    std::string_view word = route.substr(at, end - at);
    at = end;
    // The print-level marker ("#", "#p", "#N", "#t") and ORCA's "!" are no keywords.
    while (!word.empty() && (word.front() == '!' || (word.front() == '#' && words.empty()))) {
      word.remove_prefix(1);
      if (word.size() == 1 && std::string_view("pPnNtT").find(word.front()) != std::string_view::npos) word = {};
    }
    if (word.empty()) continue;
    if (!words.empty()) words.push_back(' ');
    words.append(word);
  }
  return words;
}

}  // namespace

std::string chooser_item_text(const Estructura& estructura, std::size_t job_number) {
  const std::string separator = " \u00b7 ";
  std::string item = std::to_string(job_number);
  const std::string* title = std::get_if<std::string>(&estructura.jobtitle.getValue());
  if (estructura.jobtitle.found() && title && !trimmed(*title).empty()) {
    // A tab or another control character inside the title reads as a blank on one line.
    std::string shown = trimmed(*title);
    for (char& c : shown)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    item += separator + shown;
  }
  const std::string* route = std::get_if<std::string>(&estructura.comand.getValue());
  if (estructura.comand.found() && route && !route_words(*route).empty()) item += separator + route_words(*route);
  if (estructura.iSThermo.found() || estructura.Thermal_Free_Energies.found()) item += separator + "frequencies";
  item += separator + (estructura.normalTerm.found() ? "normal termination" : "no normal termination");
  return item;
}

std::string molecule_text(const Estructura& estructura) {
  const std::optional<std::string> formula = job_formula(estructura);
  if (!formula) return "";
  std::string text = "=== Molecule ===\nFormula: " + *formula + "\n";
  if (const std::optional<int> charge = job_charge(estructura)) text += "Charge: " + std::to_string(*charge) + "\n";
  if (const std::optional<PointGroup> group = job_point_group(estructura))
    text += "Point group: " + group->name + " (σ = " + std::to_string(group->symmetry_number) + ")\n";
  const std::optional<ThermoInput>& input = estructura.thermoInput.input();
  if (input && input->symmetry_number) text += "σ of the file: " + std::to_string(*input->symmetry_number) + "\n";
  return text;
}

}  // namespace korvan
