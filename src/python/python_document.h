#pragma once
// A command's JSON document as the Python values json.loads would give for
// its text: dicts in the document's key order, lists, str, int, float, bool
// and None, so that json.dumps of either is the same text.

#include <pybind11/pybind11.h>

#include <nlohmann/json.hpp>

namespace korvan {

// Needs the interpreter lock.
pybind11::object python_value(const nlohmann::ordered_json& value);

}  // namespace korvan
