#pragma once
// The texts of a run: the Results and Details panel blocks, the input
// summary, the two together as each panel takes them, and the results
// file's record block.

#include <array>
#include <string>

#include "core/engine/roles.h"

namespace korvan {

class Ejecucion;

// Appended to the Results panel ("Results (summary)").
std::string results_block(const Ejecucion& ej);
// Appended to the Details panel.
std::string details_block(const Ejecucion& ej);
// The Details panel's list of each species' symmetry numbers (the file's,
// the geometry's point group and sigma, the one the run used); empty when the
// run used every file's own.
std::string symmetry_block(const Ejecucion& ej);
// Appended to the Details panel before the details block when the print
// choice is Yes. file_labels: the five slots' file-name labels in role order
// (empty: no brackets).
std::string input_summary(const Ejecucion& ej, const std::array<std::string, ROLE_COUNT>& file_labels);
// One block of the results file, with LF line ends.
std::string record_block(const Ejecucion& ej);

// What one run adds to each of the two panels.
struct PanelTexts {
  std::string results;  // the results block
  std::string details;  // the input summary when ej.PrintData, then the details block
};
PanelTexts panel_texts(const Ejecucion& ej, const std::array<std::string, ROLE_COUNT>& file_labels);

}  // namespace korvan
