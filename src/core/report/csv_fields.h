#pragma once
// The fields of Korvan's CSV files (the batch summary, the scan table).

#include <string>
#include <string_view>

namespace korvan {

// `text` quoted by libcsv (quotes inside doubled), appended to `line`.
void append_csv_quoted(std::string& line, std::string_view text);

// The shortest form that reads back to the same double; NaN is an empty cell.
std::string csv_number(double value);

}  // namespace korvan
