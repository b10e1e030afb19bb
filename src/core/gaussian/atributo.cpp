#include "core/gaussian/atributo.h"

#include "core/gaussian/number_pattern.h"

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

double Atributo::num_extract(std::string_view line) {
  std::optional<NumberMatch> match = find_number(line);
  if (!match) throw AttributeError("line holds no number");
  std::string_view text = line.substr(match->begin, match->end - match->begin);
  std::optional<double> value = parse_decimal(text);
  if (!value) throw AttributeError("first number \"" + std::string(text) + "\" is not a valid number");
  return *value;
}

std::vector<std::string> Atributo::numbers_extract(std::string_view line) { return all_numbers(line); }

}  // namespace korvan
