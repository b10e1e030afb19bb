// The rows of the blocks that run over many lines: frequencies, the
// thermochemistry summary, orbital energies and the geometry. Each handler
// says whether the line belonged to its block; the first line that does not
// ends the block and is read again as a line of its own.

#include "core/input/reader_bounds.h"
#include "core/orca/orca_scanner.h"
#include "core/orca/orca_text.h"

namespace korvan::orca {
namespace {

constexpr std::string_view IMAGINARY_MODE = "***imaginary mode***";

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Blank lines and rules of dashes stand between a block's heading and its rows.
bool is_spacer(std::string_view text) { return text.find_first_not_of('-') == std::string_view::npos; }

// "inf", "-inf", "nan", "-nan": what ORCA prints where its thermochemistry
// divides by a moment of inertia of zero, as for a single atom.
bool is_not_finite(std::string_view word) {
  if (!word.empty() && (word.front() == '-' || word.front() == '+')) word.remove_prefix(1);
  return word == "inf" || word == "nan" || word == "Inf" || word == "NaN";
}

// The number after `label` when the line is "{label} ... {number} ..." or
// "{label}   {number} ..."; no value when the line has another label. A line
// with the label and no number is broken; one with "inf" or "nan" holds a
// value that is not available (Labelled::NotAvailable).
struct Labelled {
  enum Kind { OtherLabel, Number, NotAvailable } kind = OtherLabel;
  double number = NaN;
};

Labelled labelled_number(std::string_view text, std::string_view label) {
  if (!starts_with(text, label)) return {};
  std::string_view rest = text.substr(label.size());
  if (!rest.empty() && rest.front() != ' ') return {};  // a longer label
  std::string_view probe = rest;
  std::string_view word = next_word(probe);
  if (word == "...") rest = probe;
  const std::string_view value = next_word(rest);
  if (is_not_finite(value)) return {Labelled::NotAvailable};
  const std::optional<double> number = decimal_number(value);
  if (!number) throw LineFormError("\"" + std::string(label) + "\" line holds no number");
  return {Labelled::Number, *number};
}

}  // namespace

// A complete block lists three rows per atom, of which six (five for a linear
// molecule) are the translations and rotations, printed as 0.00: more rows or
// modes than the job's last geometry allows mean a damaged block.
void OrcaScanner::check_mode_count() const {
  const std::size_t atoms = job_.mass_points.empty() ? job_.element_symbols.size() : job_.mass_points.size();
  if (atoms < 2 || frequency_rows_ == 0) return;
  const std::size_t modes = job_.frequencies_cm.size();
  const auto rows = static_cast<std::size_t>(frequency_rows_);
  if (rows > 3 * atoms || modes > 3 * atoms - 5)
    throw LineFormError("frequency block holds " + std::to_string(modes) + " modes in " + std::to_string(rows) +
                        " rows for " + std::to_string(atoms) + " atoms (at most 3N rows, 3N-5 modes)");
}

void OrcaScanner::count_row(std::size_t rows) const {
  if (rows >= MAX_BLOCK_ROWS)
    throw LineFormError("more than " + bound_text(MAX_BLOCK_ROWS) + " rows in one block: not an ORCA output");
}

// "   6:      -503.24 cm**-1 ***imaginary mode***", after
// "Scaling factor for frequencies =  1.000000000 (already applied!)". ORCA
// numbers every mode from 0, the translations and rotations too, and ends
// the rows with a blank line; a row out of turn, or a line that is no row
// before that blank line, is a damaged block, never its end.
bool OrcaScanner::frequency_row(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) throw LineFormError("NUL bytes in the frequency block");
  const bool after_row = previous_was_frequency_row_;
  previous_was_frequency_row_ = false;
  // ORCA 6 prints the point group and a column heading before the rows:
  // "Point group:  C2h", "                             Irrep".
  if (is_spacer(text) || starts_with(text, "Scaling factor for frequencies")) return true;
  if (frequency_rows_ == 0 && (starts_with(text, "Point group:") || text == "Irrep")) return true;
  std::string_view rest = text;
  const std::string_view mode = next_word(rest);
  const std::optional<long long> mode_number =
      mode.size() >= 2 && mode.back() == ':' ? whole_number(mode.substr(0, mode.size() - 1)) : std::nullopt;
  if (!mode_number) {
    if (after_row) throw LineFormError("frequency block broken by a line that is not a mode");
    check_mode_count();
    return false;
  }
  if (*mode_number != frequency_rows_)
    throw LineFormError("frequency row " + std::to_string(*mode_number) + " where row " +
                        std::to_string(frequency_rows_) + " was due");
  const std::optional<double> wavenumber = decimal_number(next_word(rest));
  if (!wavenumber) throw LineFormError("frequency row holds no number");
  ++frequency_rows_;
  previous_was_frequency_row_ = true;
  if (text.find(IMAGINARY_MODE) != std::string_view::npos) {
    if (!job_.first_imaginary) job_.first_imaginary = Reading{*wavenumber, number_};
    ++job_.imaginary_count;
  }
  // The translations and rotations are printed as 0.00.
  if (*wavenumber != 0) {
    count_row(job_.frequencies_cm.size());
    job_.frequencies_cm.push_back(*wavenumber);
  }
  return true;
}

// "Temperature         ... 298.15 K", "Total correction   0.04018390 Eh ...",
// "Final Gibbs free energy         ...   -381.91114546 Eh" and the others of
// the summary, down to "G-E(el)", which ends it.
bool OrcaScanner::thermochemistry_line(std::string_view text) {
  ThermochemistryBlock& block = *job_.thermochemistry;
  const auto take = [&](std::optional<Reading>& field, std::string_view label) {
    const Labelled value = labelled_number(text, label);
    if (value.kind == Labelled::Number) field = Reading{value.number, number_};
    if (value.kind == Labelled::NotAvailable) field.reset();
    return value.kind != Labelled::OtherLabel;
  };
  if (text.empty()) return true;
  switch (text.front()) {
    case 'T':
      return take(block.temperature_k, "Temperature") || take(block.total_mass_amu, "Total Mass") ||
             take(block.total_correction, "Total correction") ||
             take(block.thermal_enthalpy_correction, "Thermal Enthalpy correction") ||
             take(block.total_enthalpy, "Total Enthalpy");
    case 'P':
      if (take(block.pressure_atm, "Pressure")) return true;
      // "Point Group:  C2h, Symmetry Number:   2  "
      if (const std::size_t at = text.find("Symmetry Number:"); starts_with(text, "Point Group:") && at != text.npos)
        return take(block.symmetry_number, text.substr(0, at + 16));
      return false;
    case 'E':
      return take(block.electronic_energy, "Electronic energy");
    case 'Z':
      return take(block.zero_point_energy, "Zero point energy");
    case 'F':
      return take(block.gibbs_free_energy, "Final Gibbs free energy") || take(block.gibbs_free_energy,
                                                                              "Final Gibbs free enthalpy");  // ORCA 4.0
    case 'G':
      if (take(block.gibbs_minus_electronic, "G-E(el)")) {
        block_ = Block::None;
        return true;
      }
      return false;
    case 'C': {
      // "Chem.Eur.J. 2012 18 9955 using a reference frequency of 100.0 cm-1"
      constexpr std::string_view REFERENCE = "using a reference frequency of";
      const std::size_t at = text.find(REFERENCE);
      if (!starts_with(text, "Chem.Eur.J.") || at == text.npos) return false;
      std::string_view rest = text.substr(at + REFERENCE.size());
      if (const std::optional<double> value = decimal_number(next_word(rest)))
        block.grimme_reference_cm1 = Reading{*value, number_};
      return true;
    }
    case 'Q':
      // "Quasi RRHO          ...     True" (ORCA 6)
      if (!starts_with(text, "Quasi RRHO")) return false;
      block.quasi_rrho_off = text.find("False") != text.npos;
      return true;
    case 's': {
      // ORCA 4.0: "sn is the rotational symmetry number. We have assumed 3 here"
      const std::size_t at = text.find("We have assumed ");
      if (starts_with(text, "sn is the rotational symmetry number.") && at != text.npos)
        return take(block.symmetry_number, text.substr(0, at + 15));
      return false;
    }
    default:
      return false;
  }
}

// "   0   2.0000      -1.851174       -50.3730 " (and an irrep after it), under
// "SPIN UP ORBITALS" / "SPIN DOWN ORBITALS" for an open shell.
bool OrcaScanner::orbital_row(std::string_view text) {
  if (is_spacer(text) || starts_with(text, "NO ")) return true;
  if (text == "SPIN UP ORBITALS" || text == "SPIN DOWN ORBITALS") {
    beta_orbitals_ = text == "SPIN DOWN ORBITALS";
    return true;
  }
  std::string_view rest = text;
  if (!whole_number(next_word(rest))) return false;
  const std::optional<double> occupation = decimal_number(next_word(rest));
  const std::string_view energy = next_word(rest);
  if (!occupation || !decimal_number(energy)) throw LineFormError("orbital row holds no occupation and energy");
  Orbitales& set = *job_.orbitals;
  PackedTexts& list = *occupation > 0 ? (beta_orbitals_ ? set.B : set.A) : (beta_orbitals_ ? set.BL : set.AL);
  count_row(set.A.size() + set.AL.size() + set.B.size() + set.BL.size());
  list.emplace_back(energy);
  job_.orbital_line = number_;
  return true;
}

// "  C     -1.965646   -0.439031    0.012764"
bool OrcaScanner::geometry_row(std::string_view text) {
  if (is_spacer(text) && job_.element_symbols.empty()) return true;
  std::string_view rest = text;
  const std::string_view symbol = next_word(rest);
  std::array<double, 3> position{};
  for (double& coordinate : position) {
    const std::optional<double> value = decimal_number(next_word(rest));
    if (!value) return false;
    coordinate = *value;
  }
  if (symbol.empty() || !next_word(rest).empty()) return false;
  count_row(job_.element_symbols.size());
  job_.element_symbols.emplace_back(symbol);
  job_.positions_angstrom.push_back(position);
  return true;
}

// "  NO LB      ZA    FRAG     MASS         X           Y           Z"
// "   0 C     4.0000    0    12.011   -3.714532   -0.829647    0.024121"
bool OrcaScanner::atomic_units_row(std::string_view text) {
  if ((is_spacer(text) || starts_with(text, "NO LB")) && job_.mass_points.empty()) return true;
  std::string_view rest = text;
  if (!whole_number(next_word(rest))) return false;
  next_word(rest);  // the element
  next_word(rest);  // the nuclear charge
  next_word(rest);  // the fragment
  MassPoint point;
  const std::optional<double> mass = decimal_number(next_word(rest));
  if (!mass) return false;
  point.mass_amu = *mass;
  for (double& coordinate : point.position_bohr) {
    const std::optional<double> value = decimal_number(next_word(rest));
    if (!value) return false;
    coordinate = *value;
  }
  count_row(job_.mass_points.size());
  job_.mass_points.push_back(point);
  return true;
}

}  // namespace korvan::orca
