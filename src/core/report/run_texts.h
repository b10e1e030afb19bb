#pragma once
// The texts of a run: the Results and Details panel blocks, the input
// summary, and the results file's record block.

#include <array>
#include <string>

namespace korvan {

class Ejecucion;

// Appended to the Results panel ("Results (summary)").
std::string results_block(const Ejecucion& ej);
// Appended to the Details panel.
std::string details_block(const Ejecucion& ej);
// Appended to the Details panel before the details block when the print
// choice is Yes. file_labels: the five slots' file-name labels in role order
// (empty: no brackets).
std::string input_summary(const Ejecucion& ej, const std::array<std::string, 5>& file_labels);
// One block of the results file, with LF line ends.
std::string record_block(const Ejecucion& ej);

}  // namespace korvan
