#pragma once
// The values an attribute of a Gaussian job can hold.

#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace korvan {

// "No value": an absent object, distinct from 0, from NaN and from the empty text.
struct NoValue {
  friend bool operator==(NoValue, NoValue) = default;
};

// A field of a charge/multiplicity record: the matched number text, or the
// integer default when the line held no such number. Both print alike.
using TextOrInt = std::variant<std::string, long long>;

// Charge and multiplicity as read from the "Charge = 0 Multiplicity = 1" line.
struct CM {
  CM(TextOrInt charge, TextOrInt multiplicity)
      : Charge(std::move(charge)), Multiplicity(std::move(multiplicity)) {}
  TextOrInt Charge;
  TextOrInt Multiplicity;
};

// One population analysis' eigenvalues, as the matched number texts.
struct Orbitales {
  std::vector<std::string> A;   // "Alpha  occ. eigenvalues --"
  std::vector<std::string> AL;  // "Alpha virt. eigenvalues --"
  std::vector<std::string> B;   // "Beta  occ. eigenvalues --"
  std::vector<std::string> BL;  // "Beta virt. eigenvalues --"
};

using OrbitalSets = std::vector<std::shared_ptr<Orbitales>>;

using Value = std::variant<double, long long, std::string, bool, NoValue, CM, OrbitalSets>;

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// True when the value is a double holding NaN (the "not found" of a number).
bool is_nan(const Value& value);

// The value as a double: the double itself, an integer converted, NaN otherwise.
double as_double(const Value& value);

}  // namespace korvan
