#include "python/python_document.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace korvan {
namespace {

namespace py = pybind11;
using Json = nlohmann::ordered_json;

py::object stolen(PyObject* object) {
  if (object == nullptr) throw py::error_already_set();
  return py::reinterpret_steal<py::object>(object);
}

// The text korvan-cli would print: bytes that are not UTF-8 become U+FFFD as
// its JSON writes them.
py::object python_text(const std::string& text) {
  if (PyObject* valid = PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), nullptr))
    return stolen(valid);
  PyErr_Clear();
  const std::string replaced =
      Json::parse(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace)).get<std::string>();
  return stolen(PyUnicode_DecodeUTF8(replaced.data(), static_cast<Py_ssize_t>(replaced.size()), nullptr));
}

// One document's conversion. Its objects repeat their keys (every job of
// inspect has the same ones): each key is one str, as json.loads makes it.
class Conversion {
 public:
  py::object value(const Json& value) {
    switch (value.type()) {
      case Json::value_t::object:
        return dict(value.get_ref<const Json::object_t&>());
      case Json::value_t::array:
        return list(value.get_ref<const Json::array_t&>());
      case Json::value_t::string:
        return python_text(value.get_ref<const std::string&>());
      case Json::value_t::boolean:
        return py::bool_(value.get<bool>());
      case Json::value_t::number_integer:
        return stolen(PyLong_FromLongLong(value.get<std::int64_t>()));
      case Json::value_t::number_unsigned:
        return stolen(PyLong_FromUnsignedLongLong(value.get<std::uint64_t>()));
      case Json::value_t::number_float: {
        // The JSON writer gives null for what is not a finite number.
        const double number = value.get<double>();
        return std::isfinite(number) ? stolen(PyFloat_FromDouble(number)) : py::none();
      }
      case Json::value_t::null:
      case Json::value_t::binary:
      case Json::value_t::discarded:
        break;
    }
    return py::none();
  }

 private:
  py::object list(const Json::array_t& array) {
    py::object list = stolen(PyList_New(static_cast<Py_ssize_t>(array.size())));
    Py_ssize_t index = 0;
    for (const Json& item : array) PyList_SET_ITEM(list.ptr(), index++, value(item).release().ptr());
    return list;
  }

  py::object dict(const Json::object_t& object) {
    py::object dict = stolen(PyDict_New());
    for (const auto& [name, item] : object)
      if (PyDict_SetItem(dict.ptr(), key(name).ptr(), value(item).ptr()) != 0) throw py::error_already_set();
    return dict;
  }

  const py::object& key(const std::string& name) {
    auto known = keys_.find(name);
    if (known == keys_.end()) known = keys_.emplace(name, python_text(name)).first;
    return known->second;
  }

  // Views of the document's own keys, which outlive the conversion.
  std::unordered_map<std::string_view, py::object> keys_;
};

}  // namespace

py::object python_value(const Json& value) { return Conversion().value(value); }

}  // namespace korvan
