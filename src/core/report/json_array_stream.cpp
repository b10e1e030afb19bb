#include "core/report/json_array_stream.h"

namespace korvan {

std::string json_array_element(const nlohmann::ordered_json& value) {
  const std::string text = value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  // A JSON text holds no line feed inside its strings, so every line feed
  // starts a line to indent.
  std::string indented = "  ";
  indented.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    indented += c;
    if (c == '\n') indented += "  ";
  }
  return indented;
}

void JsonArrayStream::add(std::string_view element) {
  write_(count_++ == 0 ? "[\n" : ",\n");
  write_(element);
}

void JsonArrayStream::finish() { write_(count_ == 0 ? "[]\n" : "\n]\n"); }

}  // namespace korvan
