#include "cli/batch/batch_reactions.h"

#include <cmath>

#include "cli/batch/batch_row.h"

namespace korvan {

ChannelEntry channel_entry(const RowRun& run, RateUnits units) {
  ChannelEntry entry;
  entry.row = run.summary.row;
  entry.title = run.summary.title;
  entry.kind = run.summary.kind;
  if (run.summary.channel_cells) entry.fraction = run.summary.channel_cells->fraction;
  if (run.transfer && entry.fraction) {
    // A bimolecular step whose rate is Marcus's k, diffusion-limited when asked.
    entry.reactant_count = 2;
    entry.rate = rate_in(run.transfer->result->rate, entry.reactant_count, units);
    if (!std::isfinite(entry.rate)) entry.gap = ChannelGap::no_finite_rate;
    return entry;
  }
  if (!run.record || !entry.fraction) {
    entry.gap = ChannelGap::failed;
    entry.rate = NaN;
    return entry;
  }
  entry.reactant_count = run.record->reactant_count;
  entry.rate = rate_in(run.record->rateCte, entry.reactant_count, units);
  if (run.record->warn_negative_Gact)
    entry.gap = ChannelGap::negative_barrier;
  else if (!std::isfinite(entry.rate))
    entry.gap = ChannelGap::no_finite_rate;
  return entry;
}

}  // namespace korvan
