#pragma once
// The "Reactions" block that a batch with a channel column prints after its
// rows: each reaction's overall rate constant and its channels' shares.

#include <string>
#include <vector>

namespace korvan {

struct Reaction;
enum class RateUnits;

// The whole block, LF line ends; rate constants as the panels print them,
// in `units` (the reactions' rates are already in them).
std::string reactions_block(const std::vector<Reaction>& reactions, RateUnits units);

}  // namespace korvan
