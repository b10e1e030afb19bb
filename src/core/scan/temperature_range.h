#pragma once
// The temperatures of a scan, from "FROM:TO:STEP" or "T1,T2,..." (kelvin),
// or from the three boxes of the temperature-range window.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvan {

// More temperatures than this make a range a mistake, not a scan.
inline constexpr std::size_t MAX_SCAN_TEMPERATURES = 10000;

struct TemperatureList {
  std::vector<double> kelvin;  // empty when error is set
  std::string error;           // why the text is no usable range; empty when it is
};

// FROM, FROM + STEP, FROM + 2 STEP, ... up to TO (TO itself when a whole
// number of steps reaches it). FROM > TO, STEP <= 0, FROM <= 0 and more than
// MAX_SCAN_TEMPERATURES steps are errors.
TemperatureList temperature_steps(double from, double to, double step);

// "FROM:TO:STEP" as temperature_steps reads it, or a comma-separated list of
// temperatures, each > 0, in the order given. Numbers as the window's boxes
// read them (blanks around allowed).
TemperatureList parse_temperatures(std::string_view text);

}  // namespace korvan
