#pragma once
// What `korvan-cli fractions` prints: the molar fraction of each protonation
// state of an acid at one pH, or a table of them over a range of pH.

#include <string>
#include <vector>

namespace korvan {

// One pH: a heading and one line per state, fully protonated first. A range:
// a heading, then a table with a row per pH and a column per state. LF line
// ends; fractions to six significant digits.
std::string fractions_text(const std::vector<double>& pka, const std::vector<double>& ph_values, bool as_table);

// The table's pieces, for a caller that writes each as it is made, so that
// a table of any size is held one row at a time: the heading (with the
// column names), then one row per pH.
std::string fractions_table_heading(const std::vector<double>& pka);
std::string fractions_table_row(const std::vector<double>& pka, double ph);

}  // namespace korvan
