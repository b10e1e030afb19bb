#pragma once
// The attributes of a Gaussian job: what a job keeps of each quantity
// (AtributoGeneric), and the contract of the recogniser that takes it from the
// job's lines (Atributo). A job keeps only its fields; the reader owns one set
// of recognisers and binds it to the job it reads (job_scanner.h).

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/gaussian/log_line.h"
#include "core/gaussian/value.h"

namespace korvan {

class Estructura;

// What an attribute has taken: its value, the line it came from, whether it
// was found and whether the job still offers it lines.
struct AttributeState {
  Value value;
  std::optional<long long> line;  // no value stands for the NaN of "not set"
  bool found = false;
  bool active = true;
  bool owned = false;  // false: one of the shared initial states below
};

// The initial states, one per kind of initial value, shared by every job.
const AttributeState& no_number_state();    // NaN
const AttributeState& no_text_state();      // the empty text
const AttributeState& false_flag_state();   // false
const AttributeState& no_value_state();     // NoValue
const AttributeState& no_orbitals_state();  // no set of orbitals

// One quantity of one job. Until something is taken it points at its kind's
// shared initial state, so a field that finds nothing costs a pointer and no
// allocation; the first change gives it a state of its own.
class AtributoGeneric {
 public:
  explicit AtributoGeneric(const AttributeState& initial) : state_(&initial) {}
  AtributoGeneric(const AtributoGeneric&) = delete;
  AtributoGeneric& operator=(const AtributoGeneric&) = delete;
  ~AtributoGeneric() {
    if (state_->owned) delete state_;
  }

  const Value& getValue() const { return state_->value; }
  // The value, or the integer 0 in place of NaN (prints "0", not "0.0").
  Value no_nan_value() const;
  bool found() const { return state_->found; }
  bool active() const { return state_->active; }
  const std::optional<long long>& line_num() const { return state_->line; }

  void set_value(Value value) { own().value = std::move(value); }
  void set_found(bool found) { own().found = found; }
  void set_active(bool active) { own().active = active; }
  long long set_line_num(long long line_number) {
    own().line = line_number;
    return line_number;
  }
  // The value found; the job offers the attribute no more lines unless it
  // `stays_active` (the kinds whose last line wins).
  void take(Value value, bool stays_active = false) {
    AttributeState& state = own();
    state.value = std::move(value);
    state.found = true;
    state.active = stays_active;
  }
  // The same, with the line it came from (a reader that dates it itself).
  void take_at(Value value, long long line, bool stays_active = false) {
    take(std::move(value), stays_active);
    own().line = line;
  }

 private:
  AttributeState& own();

  const AttributeState* state_;
};

// Raised by Definir when a trigger line cannot give its value; the scanner
// turns it into a ReadError with the file name and line number.
class AttributeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The recogniser of one attribute: the scanner offers it each line of its
// job while the attribute is active; its test says whether the line carries
// the value, and Definir takes it into the job's field.
class Atributo {
 public:
  explicit Atributo(AtributoGeneric& field) : field_(field) {}
  Atributo(const Atributo&) = delete;
  Atributo& operator=(const Atributo&) = delete;
  virtual ~Atributo() = default;

  // The kind's test of one line; may update the recogniser's own state.
  virtual bool revision_condition(const LogLine& line, const Estructura& estructura) = 0;
  virtual void Definir(const LogLine& line) = 0;

  // The first number of the line. Throws AttributeError when there is none
  // or when its text is not a decimal number.
  static double num_extract(std::string_view line);
  // Every number of the line as the matched texts, left to right.
  static std::vector<std::string> numbers_extract(std::string_view line);

  bool active() const { return field_.active(); }
  long long set_line_num(long long line_number) { return field_.set_line_num(line_number); }
  const AtributoGeneric& field() const { return field_; }

  // The tracked bytes that a line must hold for this attribute to take it or
  // to change its own state on it. The scanner offers it no other line, so
  // that a line of numbers costs a mask test per attribute, not a search.
  const ByteSet& required_bytes() const { return required_bytes_; }
  // One byte of each form of line that can reach the attribute (the rarest
  // of each); a line holding none of them does not. Empty: every line can.
  ByteSet pivot_bytes() const { return line_forms_.empty() ? required_bytes_.rarest() : line_forms_; }

 protected:
  AtributoGeneric& field_;
  ByteSet required_bytes_;  // empty: every line is offered
  ByteSet line_forms_;      // set by a kind that takes lines of several forms
};

}  // namespace korvan
