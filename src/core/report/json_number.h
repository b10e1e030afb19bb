#pragma once
// The one form of a number in korvan's JSON: the double itself, unrounded,
// or null where there is no value (NaN, an infinity).

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace korvan {

inline nlohmann::ordered_json json_number_or_null(double value) {
  if (!std::isfinite(value)) return nullptr;
  return value;
}

inline nlohmann::ordered_json json_number_or_null(const std::optional<double>& value) {
  return value ? json_number_or_null(*value) : nullptr;
}

// The dump of every korvan JSON document: two blanks of indent, and bytes of
// a name that are not UTF-8 written as U+FFFD, as every message writes them.
inline std::string json_document_text(const nlohmann::ordered_json& document) {
  return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

}  // namespace korvan
