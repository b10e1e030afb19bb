#include "core/job/job_fields.h"

namespace korvan {
namespace {

AttributeState initial_state(Value value) {
  AttributeState state;
  state.value = std::move(value);
  return state;
}

}  // namespace

const AttributeState& no_number_state() {
  static const AttributeState state = initial_state(NaN);
  return state;
}

const AttributeState& no_text_state() {
  static const AttributeState state = initial_state(std::string());
  return state;
}

const AttributeState& false_flag_state() {
  static const AttributeState state = initial_state(false);
  return state;
}

const AttributeState& no_value_state() {
  static const AttributeState state = initial_state(NoValue{});
  return state;
}

const AttributeState& no_orbitals_state() {
  static const AttributeState state = initial_state(OrbitalSets{});
  return state;
}

AttributeState& AtributoGeneric::own() {
  if (!state_->owned) {
    auto* mine = new AttributeState(*state_);
    mine->owned = true;
    state_ = mine;
  }
  // Owned states are made here, not const: changing them is sound.
  return const_cast<AttributeState&>(*state_);
}

Value AtributoGeneric::no_nan_value() const {
  if (is_nan(getValue())) return 0LL;
  return getValue();
}

std::optional<TextOrInt> ChargeMultiplicity::Charge() const {
  if (const CM* record = std::get_if<CM>(&getValue())) return record->Charge;
  return std::nullopt;
}

std::optional<TextOrInt> ChargeMultiplicity::Multiplicity() const {
  if (const CM* record = std::get_if<CM>(&getValue())) return record->Multiplicity;
  return std::nullopt;
}

const std::shared_ptr<Orbitales>& ListaOrbitales::OrbitalactualUltimo() const {
  static const std::shared_ptr<Orbitales> none;
  const OrbitalSets* sets = std::get_if<OrbitalSets>(&getValue());
  return sets && !sets->empty() ? sets->back() : none;
}

void ListaOrbitales::take_set(std::shared_ptr<Orbitales> set, long long line) {
  take_at(OrbitalSets{std::move(set)}, line, true);
}

const std::optional<ThermoInput>& ThermoInputAttribute::input() const {
  static const std::optional<ThermoInput> none;
  return input_ ? *input_ : none;
}

void ThermoInputAttribute::set_input(ThermoInput input, long long line) {
  input_to_fill() = std::move(input);
  set_found(true);
  set_line_num(line);
}

std::optional<ThermoInput>& ThermoInputAttribute::input_to_fill() {
  if (!input_) input_ = std::make_unique<std::optional<ThermoInput>>();
  return *input_;
}

}  // namespace korvan
