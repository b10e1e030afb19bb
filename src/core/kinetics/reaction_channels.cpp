#include "core/kinetics/reaction_channels.h"

#include <cmath>

namespace korvan {
namespace {

std::string_view gap_words(ChannelGap gap) {
  switch (gap) {
    case ChannelGap::failed:
      return "failed";
    case ChannelGap::negative_barrier:
      return "negative barrier";
    case ChannelGap::no_finite_rate:
      return "no finite rate constant";
    case ChannelGap::none:
      break;
  }
  return "";
}

std::string left_out_text(const std::vector<ChannelEntry>& channels) {
  std::string text;
  for (const ChannelEntry& entry : channels) {
    if (entry.summed()) continue;
    text += text.empty() ? "left out of the sum: " : ", ";
    text += "row " + std::to_string(entry.row) + " (" + std::string(gap_words(entry.gap)) + ")";
  }
  return text;
}

void add_reason(std::optional<std::string>& reason, const std::string& part) {
  if (part.empty()) return;
  reason = reason ? *reason + "; " + part : part;
}

}  // namespace

std::optional<double> Reaction::branching_percent(const ChannelEntry& entry) const {
  if (!entry.summed() || !k_overall || !(*k_overall > 0.0) || !std::isfinite(*k_overall)) return std::nullopt;
  return *entry.fraction * entry.rate / *k_overall * 100.0;
}

Reaction sum_reaction(std::string channel, std::vector<ChannelEntry> channels) {
  Reaction reaction;
  reaction.channel = std::move(channel);
  bool any_summed = false;
  double weighted = 0.0;
  double unweighted = 0.0;
  for (const ChannelEntry& entry : channels) {
    if (entry.reactant_count > 0) {
      if (reaction.reactant_count && *reaction.reactant_count != entry.reactant_count) reaction.mixed_units = true;
      reaction.reactant_count = entry.reactant_count;
    }
    if (!entry.summed()) {
      reaction.incomplete_rows.push_back(entry.row);
      continue;
    }
    any_summed = true;
    weighted += *entry.fraction * entry.rate;
    unweighted += entry.rate;
  }
  if (reaction.mixed_units) {
    reaction.reactant_count.reset();
    add_reason(reaction.reason,
               "the channels mix one-reactant (s-1) and two-reactant (M-1 s-1) rate constants, which cannot be "
               "added");
  } else if (!any_summed) {
    add_reason(reaction.reason, "no channel has a rate constant");
  } else {
    reaction.k_overall = weighted;
    reaction.k_overall_unweighted = unweighted;
  }
  add_reason(reaction.reason, left_out_text(channels));
  reaction.channels = std::move(channels);
  return reaction;
}

void ReactionChannels::add(std::string_view channel, ChannelEntry entry) {
  if (channel.empty()) return;
  auto [place, is_new] = entries_.try_emplace(std::string(channel));
  if (is_new) names_.emplace_back(channel);
  place->second.push_back(std::move(entry));
}

std::vector<Reaction> ReactionChannels::reactions() const {
  std::vector<Reaction> reactions;
  reactions.reserve(names_.size());
  for (const std::string& name : names_) reactions.push_back(sum_reaction(name, entries_.at(name)));
  return reactions;
}

std::unordered_map<std::size_t, double> branching_by_row(const std::vector<Reaction>& reactions) {
  std::unordered_map<std::size_t, double> branching;
  for (const Reaction& reaction : reactions)
    for (const ChannelEntry& entry : reaction.channels)
      if (const auto percent = reaction.branching_percent(entry)) branching.emplace(entry.row, *percent);
  return branching;
}

}  // namespace korvan
