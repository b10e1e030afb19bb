#pragma once
// What each row of a batch whose table has a channel column gives its
// reaction (the reactions' files are built in core/report/reactions_file.h).

#include "core/kinetics/rate_units.h"
#include "core/kinetics/reaction_channels.h"

namespace korvan {

struct RowRun;

// The row's part in its reaction: its final rate constant in `units`, or why
// it has none. Takes only small values, so the row's record may go.
ChannelEntry channel_entry(const RowRun& run, RateUnits units);

}  // namespace korvan
