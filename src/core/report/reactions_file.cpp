#include "core/report/reactions_file.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/format/number_format.h"
#include "core/kinetics/rate_units.h"
#include "core/report/csv_fields.h"
#include "core/report/terminal_text.h"
#include "core/text/ascii_case.h"

namespace korvan {
namespace {

using Json = nlohmann::ordered_json;

// What the outputs print for a channel: its rate only when the row has a
// finite one, its weighted rate only when the rate is in the sum.
std::optional<double> shown_rate(const ChannelEntry& entry) {
  if (entry.gap == ChannelGap::failed || !std::isfinite(entry.rate)) return std::nullopt;
  return entry.rate;
}

std::optional<double> weighted_rate(const ChannelEntry& entry) {
  if (!entry.summed()) return std::nullopt;
  return *entry.fraction * entry.rate;
}

std::optional<std::string> units_name(const Reaction& reaction, RateUnits units) {
  if (!reaction.reactant_count) return std::nullopt;
  return rate_units_text(*reaction.reactant_count, units);
}

Json json_value(const std::optional<double>& value) {
  if (!value || !std::isfinite(*value)) return nullptr;
  return *value;
}

std::string csv_value(const std::optional<double>& value) { return value ? format_raw(*value) : std::string(); }

// Names and titles that are not UTF-8 are written as in the summaries,
// their stray bytes as U+FFFD.
void append_field(std::string& line, std::string_view text) { append_csv_quoted(line, valid_utf8_text(text)); }

std::string row_list(const std::vector<std::size_t>& rows) {
  std::string text;
  for (std::size_t row : rows) text += (text.empty() ? "" : " ") + std::to_string(row);
  return text;
}

}  // namespace

// One line per channel. The reaction's sum is on each of its lines; its list
// of left-out rows and its reason, which grow with the rows, only on the
// first, so that the file grows linearly with the table.
std::string reactions_csv(const std::vector<Reaction>& reactions, RateUnits units) {
  std::string text =
      "channel,k_overall,k_overall_unweighted,units,complete,incomplete_rows,reason,row,title,fraction,rate,"
      "weighted_rate,branching\n";
  for (const Reaction& reaction : reactions) {
    std::string reaction_fields;
    append_field(reaction_fields, reaction.channel);
    reaction_fields += ',' + csv_value(reaction.k_overall) + ',' + csv_value(reaction.k_overall_unweighted) + ',';
    reaction_fields += units_name(reaction, units).value_or("") + ',';
    reaction_fields += std::string(reaction.complete() ? "true" : "false") + ',';
    std::string why = row_list(reaction.incomplete_rows) + ',';
    append_field(why, reaction.reason.value_or(""));
    bool first = true;
    for (const ChannelEntry& entry : reaction.channels) {
      std::string line = reaction_fields + (first ? why : std::string(",")) + ',' + std::to_string(entry.row) + ',';
      first = false;
      append_field(line, entry.title);
      line += ',' + csv_value(entry.fraction) + ',' + csv_value(shown_rate(entry)) + ',' +
              csv_value(weighted_rate(entry)) + ',' + csv_value(reaction.branching_percent(entry));
      text += line + '\n';
    }
  }
  return text;
}

std::string reactions_json(const std::vector<Reaction>& reactions, RateUnits units) {
  Json entries = Json::array();
  for (const Reaction& reaction : reactions) {
    Json channels = Json::array();
    for (const ChannelEntry& entry : reaction.channels)
      channels.push_back({{"row", entry.row},
                          {"title", entry.title},
                          {"kind", entry.kind ? Json(row_kind_name(*entry.kind)) : Json(nullptr)},
                          {"fraction", json_value(entry.fraction)},
                          {"rate", json_value(shown_rate(entry))},
                          {"weighted_rate", json_value(weighted_rate(entry))},
                          {"branching", json_value(reaction.branching_percent(entry))}});
    const auto units_text = units_name(reaction, units);
    entries.push_back({{"channel", reaction.channel},
                       {"k_overall", json_value(reaction.k_overall)},
                       {"k_overall_unweighted", json_value(reaction.k_overall_unweighted)},
                       {"units", units_text ? Json(*units_text) : Json(nullptr)},
                       {"complete", reaction.complete()},
                       {"incomplete_rows", reaction.incomplete_rows},
                       {"reason", reaction.reason ? Json(*reaction.reason) : Json(nullptr)},
                       {"channels", std::move(channels)}});
  }
  // Titles and names that are not UTF-8 become U+FFFD, as in the summary.
  return entries.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::optional<ReactionsFormat> reactions_format(const std::filesystem::path& path) {
  const std::string extension = ascii_lowercase(path.extension().string());
  if (extension == ".csv") return ReactionsFormat::csv;
  if (extension == ".json") return ReactionsFormat::json;
  return std::nullopt;
}

std::string reactions_text_for(const std::filesystem::path& path, const std::vector<Reaction>& reactions,
                               RateUnits units) {
  return reactions_format(path) == ReactionsFormat::json ? reactions_json(reactions, units)
                                                         : reactions_csv(reactions, units);
}

}  // namespace korvan
