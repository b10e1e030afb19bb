#include "core/orca/orca_scanner.h"

#include "core/input/reader_bounds.h"
#include "core/orca/orca_banner.h"
#include "core/orca/orca_text.h"
#include "core/text/ascii_case.h"

namespace korvan::orca {
namespace {

constexpr std::string_view VIBRATIONAL_FREQUENCIES = "VIBRATIONAL FREQUENCIES";
constexpr std::string_view THERMOCHEMISTRY_AT = "THERMOCHEMISTRY AT";
constexpr std::string_view ORBITAL_ENERGIES = "ORBITAL ENERGIES";
constexpr std::string_view COORDINATES_ANGSTROM = "CARTESIAN COORDINATES (ANGSTROEM)";
constexpr std::string_view COORDINATES_ATOMIC_UNITS = "CARTESIAN COORDINATES (A.U.)";
constexpr std::string_view FINAL_SINGLE_POINT_ENERGY = "FINAL SINGLE POINT ENERGY";
constexpr std::string_view TERMINATED_NORMALLY = "****ORCA TERMINATED NORMALLY****";
constexpr std::string_view OPTIMIZATION_RUN = "* Geometry Optimization Run *";
constexpr std::string_view BASIS = "Your calculation utilizes the basis:";
constexpr std::string_view ROTATIONAL_CONSTANTS = "Rotational constants in cm-1:";
constexpr std::string_view JOB_NUMBER = "JOB NUMBER";
constexpr std::string_view NEW_JOB = "$new_job";
// Keeps a hostile input echo from growing one job's keyword text without end.
constexpr std::size_t MAX_KEYWORD_BYTES = 1 << 16;

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// " Total Charge           Charge          ....   -1" and
// " Multiplicity           Mult            ....    1": the words of the label,
// then "....", then a whole number. Gives the number's text.
std::optional<std::string> setting_value(std::string_view text, std::string_view name,
                                         std::initializer_list<std::string_view> words) {
  for (std::string_view word : words)
    if (next_word(text) != word) return std::nullopt;
  if (next_word(text) != "....") return std::nullopt;
  const std::string_view value = next_word(text);
  if (!whole_number(value)) throw LineFormError("\"" + std::string(name) + "\" line holds no whole number");
  return std::string(value);
}

}  // namespace

void OrcaScanner::scan(std::string_view line, long long number) {
  number_ = number;
  const std::string_view text = trimmed(line);
  if (block_ != Block::None && scan_block(text)) return;
  if (!text.empty()) scan_heading(text, line);
}

bool OrcaScanner::scan_block(std::string_view text) {
  bool taken = false;
  switch (block_) {
    case Block::Frequencies:
      taken = frequency_row(text);
      break;
    case Block::Orbitals:
      taken = orbital_row(text);
      break;
    case Block::Geometry:
      taken = geometry_row(text);
      break;
    case Block::AtomicUnits:
      taken = atomic_units_row(text);
      break;
    case Block::Thermochemistry:
      return thermochemistry_line(text);  // its lines mix with others
    case Block::None:
      return false;
  }
  if (!taken) block_ = Block::None;
  return taken;
}

void OrcaScanner::scan_heading(std::string_view text, std::string_view line) {
  switch (text.front()) {
    case '|':
      scan_input_line(text);
      return;
    case '$':
      if (starts_with(text, "$$$$")) start_job(text);
      return;
    case '*':
      scan_starred_line(text);
      return;
    case 'V':
      if (text == VIBRATIONAL_FREQUENCIES) open_frequencies();
      return;
    case 'T':
      if (starts_with(text, THERMOCHEMISTRY_AT))
        open_thermochemistry();
      else if (!job_.charge)
        take_charge(text);
      return;
    case 'M':
      if (!job_.multiplicity) take_multiplicity(text);
      return;
    case 'O':
      if (text == ORBITAL_ENERGIES) open_orbitals();
      return;
    case 'C':
      if (text == COORDINATES_ANGSTROM)
        open_geometry();
      else if (text == COORDINATES_ATOMIC_UNITS)
        open_atomic_units();
      return;
    case 'F':
      if (starts_with(text, FINAL_SINGLE_POINT_ENERGY)) take_final_energy(text);
      return;
    case 'P':
      if (!version_) version_ = program_version(line);
      return;
    case 'Y':
      if (starts_with(text, BASIS)) job_.basis = std::string(trimmed(text.substr(BASIS.size())));
      return;
    case 'R':
      if (starts_with(text, ROTATIONAL_CONSTANTS)) take_rotational_constants(text);
      return;
    default:
      return;
  }
}

// A framed program name ("* O   R   C   A *") starts a run; the end of a
// run and an optimisation say so in lines framed the same way.
void OrcaScanner::scan_starred_line(std::string_view text) {
  if (is_framed_name(text)) {
    if (banner_seen_) close_run();
    banner_seen_ = true;
  }
  if (text == TERMINATED_NORMALLY) job_.normal_termination_line = number_;
  if (text == OPTIMIZATION_RUN) job_.optimisation = true;
}

void OrcaScanner::open_frequencies() {
  block_ = Block::Frequencies;
  frequency_rows_ = 0;
  previous_was_frequency_row_ = false;
  job_.frequency_block_line = number_;
  job_.frequencies_cm.clear();
  job_.imaginary_count = 0;
  job_.first_imaginary.reset();
}

void OrcaScanner::open_thermochemistry() {
  block_ = Block::Thermochemistry;
  job_.thermochemistry = ThermochemistryBlock{};
  ++job_.thermochemistry_blocks;
  job_.thermochemistry->line = number_;
}

void OrcaScanner::take_charge(std::string_view text) {
  if (std::optional<std::string> charge = setting_value(text, "Total Charge", {"Total", "Charge", "Charge"}))
    job_.charge = TextReading{*charge, number_};
}

void OrcaScanner::take_multiplicity(std::string_view text) {
  if (std::optional<std::string> multiplicity = setting_value(text, "Multiplicity", {"Multiplicity", "Mult"}))
    job_.multiplicity = TextReading{*multiplicity, number_};
}

void OrcaScanner::open_orbitals() {
  block_ = Block::Orbitals;
  beta_orbitals_ = false;
  job_.orbitals = std::make_shared<Orbitales>();
  job_.orbital_line = number_;
}

void OrcaScanner::open_geometry() {
  block_ = Block::Geometry;
  job_.geometry_line = number_;
  job_.element_symbols.clear();
  job_.positions_angstrom.clear();
}

void OrcaScanner::open_atomic_units() {
  block_ = Block::AtomicUnits;
  job_.mass_points.clear();
}

// "FINAL SINGLE POINT ENERGY      -381.858426608871"; the text as printed, as
// Gaussian's SCF line gives it. A line without a number (a run that failed on
// the way) leaves the last value standing; a damaged number fails the read.
void OrcaScanner::take_final_energy(std::string_view text) {
  std::string_view rest = text.substr(FINAL_SINGLE_POINT_ENERGY.size());
  const std::string_view energy = next_word(rest);
  if (decimal_number(energy))
    job_.final_energy = TextReading{std::string(energy), number_};
  else if (!energy.empty())
    throw LineFormError("\"FINAL SINGLE POINT ENERGY\" line holds no number");
}

// "Rotational constants in cm-1:     5.21390     0.13813     0.13457"
void OrcaScanner::take_rotational_constants(std::string_view text) {
  std::string_view rest = text.substr(ROTATIONAL_CONSTANTS.size());
  std::array<double, 3> constants{};
  for (double& constant : constants) {
    const std::optional<double> value = decimal_number(next_word(rest));
    if (!value) throw LineFormError("\"Rotational constants in cm-1:\" line holds fewer than three numbers");
    constant = *value;
  }
  job_.rotational_constants_cm = constants;
}

// "|  1> ! Opt NumFreq  B3LYP def2-TZVP   PAL16" and "| 10> $new_job": the
// input echo, printed once at the top for every step of a compound input.
void OrcaScanner::scan_input_line(std::string_view text) {
  std::string_view rest = text.substr(1);
  const std::string_view number = next_word(rest);
  if (number.size() < 2 || number.back() != '>' || !whole_number(number.substr(0, number.size() - 1))) return;
  const std::string_view input = trimmed(rest);
  if (ascii_equal_ignoring_case(input.substr(0, NEW_JOB.size()), NEW_JOB)) {
    if (step_keywords_.size() < MAX_BLOCK_ROWS) {
      step_keywords_.emplace_back();
      step_charges_.emplace_back();
    }
    return;
  }
  if (!input.empty() && input.front() == '*') return scan_coordinates_line(input);
  if (input.empty() || input.front() != '!') return;
  TextReading& keywords = step_keywords_.back();
  if (keywords.text.size() + input.size() >= MAX_KEYWORD_BYTES) return;
  if (keywords.text.empty()) keywords.line = number_;
  keywords.text.append(input).push_back('\n');
}

// "* xyz 0 2" or "* xyzfile -1 1 ts.xyz" in the input echo: the charge and
// the multiplicity of the step, which an xTB job prints nowhere else.
void OrcaScanner::scan_coordinates_line(std::string_view input) {
  std::string_view rest = input.substr(1);
  const std::string_view kind = next_word(rest);
  if (!ascii_equal_ignoring_case(kind, "xyz") && !ascii_equal_ignoring_case(kind, "xyzfile")) return;
  const std::string_view charge = next_word(rest);
  const std::string_view multiplicity = next_word(rest);
  if (!whole_number(charge) || !whole_number(multiplicity)) return;
  step_charges_.back() = EchoedChargeMultiplicity{TextReading{std::string(charge), number_},
                                                  TextReading{std::string(multiplicity), number_}};
}

// "                         $$$$$$$$$$$$$$$$  JOB NUMBER  2 $$$$$$$$$$$$$$"
// starts the second step of a compound input; the first step has no such line.
void OrcaScanner::start_job(std::string_view text) {
  const std::size_t at = text.find(JOB_NUMBER);
  if (at == std::string_view::npos) return;
  std::string_view rest = text.substr(at + JOB_NUMBER.size());
  const std::optional<long long> step = whole_number(next_word(rest));
  if (!step) throw LineFormError("\"JOB NUMBER\" line holds no whole number");
  const auto current = static_cast<long long>(closed_jobs_of_run_) + 1;
  if (*step <= current) return;
  if (closed_jobs_ + 1 >= MAX_JOBS)
    throw LineFormError("more than " + bound_text(MAX_JOBS) + " jobs: not an ORCA output");
  close_job();
}

void OrcaScanner::close_job() {
  const std::size_t index = closed_jobs_of_run_++;
  ++closed_jobs_;
  if (!job_.keywords && index < step_keywords_.size() && !step_keywords_[index].text.empty())
    job_.keywords = step_keywords_[index];
  if (index < step_charges_.size() && step_charges_[index]) {
    if (!job_.charge) job_.charge = step_charges_[index]->charge;
    if (!job_.multiplicity) job_.multiplicity = step_charges_[index]->multiplicity;
  }
  OrcaJob closed = std::move(job_);
  job_ = OrcaJob{};
  block_ = Block::None;
  closed_(std::move(closed));
}

void OrcaScanner::close_run() {
  if (closed_jobs_ + 1 >= MAX_JOBS)
    throw LineFormError("more than " + bound_text(MAX_JOBS) + " jobs: not an ORCA output");
  const std::optional<long long> end = job_.normal_termination_line;
  close_job();
  run_ended_(end);
  closed_jobs_of_run_ = 0;
  step_keywords_.assign(1, TextReading{});
  step_charges_.assign(1, std::nullopt);
}

void OrcaScanner::finish() { close_run(); }

}  // namespace korvan::orca
