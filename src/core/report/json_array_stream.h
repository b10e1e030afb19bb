#pragma once
// A JSON array written an element at a time, in the bytes one document's
// dump(2) gives: for outputs that grow with their input (a batch's rows, a
// range of pH), held one element at a time.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace korvan {

// The value as an element of such an array: its dump(2), every line two
// blanks in. Bytes of a text that are not UTF-8 are written as U+FFFD.
std::string json_array_element(const nlohmann::ordered_json& value);

class JsonArrayStream {
 public:
  explicit JsonArrayStream(std::function<void(std::string_view)> write) : write_(std::move(write)) {}
  void add(std::string_view element);  // from json_array_element
  void finish();

 private:
  std::function<void(std::string_view)> write_;
  std::size_t count_ = 0;
};

}  // namespace korvan
