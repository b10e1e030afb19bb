#pragma once
// What the yes/no, fraction and channel cells of a batch table mean (job
// cells: cli/job_number.h).

#include <optional>
#include <string>
#include <string_view>

#include "core/kinetics/row_kind.h"

namespace korvan {

// yes/no, true/false, 1/0 in any letter case, blanks around allowed; empty is
// no. None for anything else.
std::optional<bool> read_yes_no_cell(std::string_view cell);

// A molar fraction f with 0 < f <= 1, blanks around allowed; empty is 1.
// None for anything else.
std::optional<double> read_fraction_cell(std::string_view cell);

// "tst" or "electron-transfer" in any letter case, blanks around allowed;
// empty is tst. None for anything else.
std::optional<RowKind> read_kind_cell(std::string_view cell);

// A reorganisation energy λ in kcal/mol, λ > 0, blanks around allowed. None
// for anything else, the empty cell included.
std::optional<double> read_lambda_cell(std::string_view cell);

// A channel name without the blanks around it; empty: the row is in no
// reaction.
std::string read_channel_cell(std::string_view cell);

}  // namespace korvan
