#pragma once
// What the yes/no cells of a batch table mean (job cells: cli/job_number.h).

#include <optional>
#include <string_view>

namespace korvan {

// yes/no, true/false, 1/0 in any letter case, blanks around allowed; empty is
// no. None for anything else.
std::optional<bool> read_yes_no_cell(std::string_view cell);

}  // namespace korvan
