#pragma once
// The number forms of every text Korvan prints.

#include <string>

#include "core/job/value.h"

namespace korvan {

// Shortest text that reads back to the same double: 298.15, 1.0, 1e-05,
// 2.5e+16; nan, inf, -inf.
std::string format_raw(double value);
// A value as the results texts print it raw: doubles as above, the integer 0
// of no_nan_value as "0", texts unchanged.
std::string format_raw(const Value& value);

// Correctly rounded to two decimals (ties to even), then printed raw:
// 12.3, 5.0, -0.0.
std::string format_round2(double value);

// Two decimals in exponent form: 2.90e+05; nan.
std::string format_sci2(double value);
// `decimals` decimals in exponent form: format_sci(123456, 3) is 1.235e+05; nan.
std::string format_sci(double value, int decimals);

// Six significant digits, fixed for exponents -4..5, trailing zeros dropped:
// 298.15, 1, 3.14159, 2.08e+10.
std::string format_general6(double value);
std::string format_general6(const Value& value);

// Exactly six decimals: 298.150000, -0.500000; nan, inf, -inf.
std::string format_fixed6(double value);

// Exactly two decimals, correctly rounded: 49.70, 0.05; nan, inf, -inf.
std::string format_fixed2(double value);

// Exactly `decimals` decimals: format_fixed(14.436, 2) is 14.44; nan, inf, -inf.
std::string format_fixed(double value, int decimals);

}  // namespace korvan
