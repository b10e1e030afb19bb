#pragma once
// Reactions made of channels: the overall rate constant
// k_overall = sum of f_i k_i over the channels of one reaction, and each
// channel's branching ratio Gamma_i = f_i k_i / k_overall, where f_i is the
// molar fraction of the acid-base form that reacts in channel i (see e.g.
// A. Galano and J. R. Alvarez-Idaboy, J. Comput. Chem. 2013, 34, 2430, the
// QM-ORSA protocol, eqs. for k_overall and Gamma).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/kinetics/row_kind.h"

namespace korvan {

// Why a channel's rate constant is not in its reaction's sum.
enum class ChannelGap { none, failed, negative_barrier, no_finite_rate };

// One row of a reaction, as much as the sum needs: small, so a table of any
// length can be gathered row by row.
struct ChannelEntry {
  std::size_t row = 0;
  std::string title;
  std::optional<double> fraction;  // none when the row's fraction cell is not a fraction
  double rate = 0.0;               // the row's final rate constant (after the diffusion limit), in the batch's units
  int reactant_count = 0;          // 1 (s-1) or 2 (M-1 s-1 or cm3 molecule-1 s-1); 0 when the row failed
  ChannelGap gap = ChannelGap::none;
  std::optional<RowKind> kind = RowKind::tst;  // none when the row's kind cell names no kind

  bool summed() const { return gap == ChannelGap::none; }
};

struct Reaction {
  std::string channel;                         // the reaction's name
  std::vector<ChannelEntry> channels;          // in table order
  std::optional<int> reactant_count;           // shared by every channel that ran; none when mixed or none ran
  bool mixed_units = false;                    // one-reactant and two-reactant channels together
  std::optional<double> k_overall;             // sum of f k over the summed channels; none without a sum
  std::optional<double> k_overall_unweighted;  // sum of k over the same channels
  std::vector<std::size_t> incomplete_rows;    // the channels left out of the sum
  std::optional<std::string> reason;           // why there is no sum or why it is incomplete

  bool complete() const { return incomplete_rows.empty() && k_overall.has_value(); }
  // Gamma of one channel in percent; none for a channel outside the sum or a
  // reaction whose sum is not positive and finite.
  std::optional<double> branching_percent(const ChannelEntry& entry) const;
};

// Gathers channels in table order, one row at a time, and keeps only their
// entries; the sums are taken when the reactions are asked for.
class ReactionChannels {
 public:
  // A row whose channel name is empty belongs to no reaction and is ignored.
  void add(std::string_view channel, ChannelEntry entry);
  // The reactions in the order of their first row.
  std::vector<Reaction> reactions() const;

 private:
  std::vector<std::string> names_;
  std::unordered_map<std::string, std::vector<ChannelEntry>> entries_;
};

// One reaction's sum from its channels.
Reaction sum_reaction(std::string channel, std::vector<ChannelEntry> channels);

// Each row's Gamma in percent, by row number, for the row summaries.
std::unordered_map<std::size_t, double> branching_by_row(const std::vector<Reaction>& reactions);

}  // namespace korvan
