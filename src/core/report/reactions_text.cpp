#include "core/report/reactions_text.h"

#include "core/format/number_format.h"
#include "core/kinetics/rate_units.h"
#include "core/kinetics/reaction_channels.h"

namespace korvan {
namespace {

std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string right_aligned(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string optional_sci(const std::optional<double>& value) { return value ? format_sci2(*value) : "none"; }

std::string units_text(const Reaction& reaction, RateUnits units) {
  if (reaction.reactant_count) return rate_units_text(*reaction.reactant_count, units);
  return reaction.mixed_units ? "mixed (s-1 and " + rate_units_text(2, units) + ")" : "-";
}

std::string channel_line(const Reaction& reaction, const ChannelEntry& entry) {
  const std::string fraction = entry.fraction ? format_general6(*entry.fraction) : "-";
  const std::optional<double> branching = reaction.branching_percent(entry);
  std::string line = right_aligned(std::to_string(entry.row), 7) + "  " + padded(fraction, 10) + " ";
  if (entry.summed()) {
    line += padded(format_sci2(entry.rate), 10) + " " + padded(format_sci2(*entry.fraction * entry.rate), 10) + " ";
  } else {
    line += padded("-", 10) + " " + padded("-", 10) + " ";
  }
  line += padded(branching ? format_fixed2(*branching) : "-", 7) + " " + entry.title;
  return line + "\n";
}

std::string reaction_text(const Reaction& reaction, RateUnits units) {
  std::string text = "Reaction: " + reaction.channel + "\n";
  text += "  Units:                        " + units_text(reaction, units) + "\n";
  text += "  k_overall:                    " + optional_sci(reaction.k_overall) + "\n";
  text += "  k_overall without fractions:  " + optional_sci(reaction.k_overall_unweighted) + "\n";
  text += "  Complete:                     " +
          (reaction.complete() ? std::string("yes") : "no: " + reaction.reason.value_or("")) + "\n";
  text += "    row  f          k          f\xC2\xB7k        \xCE\x93 (%)   title\n";
  for (const ChannelEntry& entry : reaction.channels) text += channel_line(reaction, entry);
  return text;
}

}  // namespace

std::string reactions_block(const std::vector<Reaction>& reactions, RateUnits units) {
  std::string text = "Reactions\n";
  for (const Reaction& reaction : reactions) text += "\n" + reaction_text(reaction, units);
  return text;
}

}  // namespace korvan
