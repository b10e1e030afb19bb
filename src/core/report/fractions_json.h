#pragma once
// `korvan-cli fractions --json`: an array with one object per pH, {"ph",
// "pka", "fractions"}, the fractions fully protonated first.

#include <functional>
#include <string_view>
#include <vector>

namespace korvan {

// The array in pieces, one object at a time, so that the text of any range
// of pH is never held whole: 1,000 pKa values over 93,334 pH values once
// held 6.9 GB. The pieces joined are one document's dump(2).
void write_fractions_json(const std::vector<double>& pka, const std::vector<double>& ph_values,
                          const std::function<void(std::string_view)>& write);

}  // namespace korvan
