#pragma once
// The fields of a job: what it keeps of each quantity (AtributoGeneric), and
// the fields that read their value in more than one way: charge and
// multiplicity, the last set of orbital eigenvalues, and the thermochemistry
// input (kept apart from the value, as only a frequency calculation has one).
// The recognisers that fill them belong to the reader (atributo.h,
// job_scanner.h).

#include <memory>
#include <optional>

#include "core/job/value.h"
#include "core/thermo/thermo_input.h"

namespace korvan {

// What an attribute has taken: its value, the line it came from, whether it
// was found and whether the job still offers it lines.
struct AttributeState {
  Value value;
  std::optional<long long> line;  // no value stands for the NaN of "not set"
  bool found = false;
  bool active = true;
  bool owned = false;  // false: one of the shared initial states below
};

// The initial states, one per kind of initial value, shared by every job of
// every reading on any thread: made once (a function-local static), never
// written afterwards, as a field's first change copies its state.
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

// " Charge =  0 Multiplicity = 1": a CM when found.
class ChargeMultiplicity : public AtributoGeneric {
 public:
  using CM = korvan::CM;
  ChargeMultiplicity() : AtributoGeneric(no_value_state()) {}

  std::optional<TextOrInt> Charge() const;
  std::optional<TextOrInt> Multiplicity() const;
};

// The eigenvalues after the job's last "Population analysis using the SCF
// density" line: the value holds that one set.
class ListaOrbitales : public AtributoGeneric {
 public:
  ListaOrbitales() : AtributoGeneric(no_orbitals_state()) {}

  // The set; none before a population analysis.
  const std::shared_ptr<Orbitales>& OrbitalactualUltimo() const;
  // A set found at line `line` (the value and the set in one).
  void take_set(std::shared_ptr<Orbitales> set, long long line);
};

class ThermoInputAttribute : public AtributoGeneric {
 public:
  ThermoInputAttribute() : AtributoGeneric(no_value_state()) {}

  // The job's thermochemistry input; none for a job without a frequency
  // calculation.
  const std::optional<ThermoInput>& input() const;
  // For a reader that gathers the input from its own lines (ORCA's): the
  // job's input, found.
  void set_input(ThermoInput input, long long line);
  // The input as the scan builds it; made (empty) on first use.
  std::optional<ThermoInput>& input_to_fill();

 private:
  std::unique_ptr<std::optional<ThermoInput>> input_;  // none until a calculation starts
};

}  // namespace korvan
