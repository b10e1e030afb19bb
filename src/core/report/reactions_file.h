#pragma once
// The `--reactions` file of a batch whose table has a channel column: each
// reaction's overall rate constant and its channels, as CSV or JSON.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/kinetics/rate_units.h"
#include "core/kinetics/reaction_channels.h"

namespace korvan {

// One line per channel under a header row, each with its reaction's columns
// (channel, k_overall, k_overall_unweighted, units, complete, incomplete_rows
// as row numbers separated by blanks, reason) and its own (row, title,
// fraction, rate, weighted_rate, branching); LF line ends. The reactions'
// rates are in `units`, which the units column names.
std::string reactions_csv(const std::vector<Reaction>& reactions, RateUnits units);

// An array with one object per reaction, its channels in an array inside
// (each with its row, title, kind, fraction, rate, weighted_rate and
// branching).
std::string reactions_json(const std::vector<Reaction>& reactions, RateUnits units);

// The form of `--reactions FILE` by its extension, in any letter case: .csv
// or .json; none for anything else.
enum class ReactionsFormat { csv, json };
std::optional<ReactionsFormat> reactions_format(const std::filesystem::path& path);

// The reactions in the form the path asks for (CSV for an unknown one).
std::string reactions_text_for(const std::filesystem::path& path, const std::vector<Reaction>& reactions,
                               RateUnits units);

}  // namespace korvan
