#include "core/report/batch_summary.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/engine/ejecucion.h"
#include "core/format/number_format.h"
#include "core/report/csv_fields.h"
#include "core/report/json_array_stream.h"
#include "core/report/json_number.h"
#include "core/report/terminal_text.h"

namespace korvan {
namespace {

std::string csv_optional(const std::optional<double>& value) { return value ? csv_number(*value) : std::string(); }

// The row's numbers with rateCte in `units`.
SummaryNumbers numbers_in(const RowSummary& row, RateUnits units) {
  SummaryNumbers numbers = *row.numbers;
  if (row.equilibrium)
    numbers[SUMMARY_RATE_INDEX] = rate_in(numbers[SUMMARY_RATE_INDEX], row.equilibrium->reactant_count, units);
  return numbers;
}

// The units of the row's rateCte; none for a failed row.
std::optional<std::string> row_rate_units(const RowSummary& row, RateUnits units) {
  if (!row.equilibrium || row.equilibrium->reactant_count == 0) return std::nullopt;
  return rate_units_text(row.equilibrium->reactant_count, units);
}

// A table's rows all have channel cells or none does.
bool has_channel_cells(const std::vector<RowSummary>& rows) {
  return !rows.empty() && rows.front().channel_cells.has_value();
}

}  // namespace

std::string_view status_name(RowStatus status) {
  switch (status) {
    case RowStatus::ok:
      return "ok";
    case RowStatus::warning:
      return "warning";
    case RowStatus::error:
      break;
  }
  return "error";
}

SummaryNumbers summary_numbers(const Ejecucion& record) {
  return {record.Greact,
          record.Gact,
          record.rateCte,
          record.CalcularTunel.Kappa,
          record.CalcularTunel.ALPH1,
          record.CalcularTunel.ALPH2,
          record.CalcularTunel.U,
          record.dH_react,
          record.dHact,
          record.Zreact,
          record.Zact,
          record.temp,
          record.frequency_negative};
}

std::string summary_csv_header(bool channels) {
  std::string text = "row,title,status,message";
  for (std::string_view name : SUMMARY_NUMBER_NAMES) (text += ',') += name;
  text += ",units";
  if (channels) text += ",channel,fraction,branching";
  text += '\n';
  return text;
}

std::string summary_csv_line(const RowSummary& row, bool channels, RateUnits units) {
  std::string text = std::to_string(row.row) + ',';
  append_csv_quoted(text, valid_utf8_text(row.title));
  (text += ',') += status_name(row.status);
  text += ',';
  append_csv_quoted(text, valid_utf8_text(row.message));
  const std::optional<SummaryNumbers> numbers =
      row.numbers ? std::optional<SummaryNumbers>(numbers_in(row, units)) : std::nullopt;
  for (std::size_t i = 0; i < SUMMARY_NUMBER_NAMES.size(); ++i) {
    text += ',';
    if (numbers) text += csv_number((*numbers)[i]);
  }
  text += ',' + row_rate_units(row, units).value_or("");
  if (channels && row.channel_cells) {
    text += ',';
    append_csv_quoted(text, valid_utf8_text(row.channel_cells->channel));
    text += ',' + csv_optional(row.channel_cells->fraction) + ',' + csv_optional(row.branching);
  }
  text += '\n';
  return text;
}

std::string summary_csv(const std::vector<RowSummary>& rows, RateUnits units) {
  const bool channels = has_channel_cells(rows);
  std::string text = summary_csv_header(channels);
  for (const RowSummary& row : rows) text += summary_csv_line(row, channels, units);
  return text;
}

std::string summary_json_entry(const RowSummary& row, RateUnits units) {
  nlohmann::ordered_json entry = {
      {"row", row.row},
      {"title", valid_utf8_text(row.title)},
      {"kind", row.kind ? nlohmann::ordered_json(row_kind_name(*row.kind)) : nlohmann::ordered_json(nullptr)},
      {"status", status_name(row.status)},
      {"message", valid_utf8_text(row.message)}};
  const std::optional<SummaryNumbers> numbers =
      row.numbers ? std::optional<SummaryNumbers>(numbers_in(row, units)) : std::nullopt;
  for (std::size_t i = 0; i < SUMMARY_NUMBER_NAMES.size(); ++i)
    entry[std::string(SUMMARY_NUMBER_NAMES[i])] = numbers ? json_number_or_null((*numbers)[i]) : nullptr;
  // A row that ran names its units; a failed one has none.
  const std::optional<std::string> rate_units = row_rate_units(row, units);
  const ReactionEquilibrium equilibrium = row.equilibrium.value_or(ReactionEquilibrium{});
  const auto units_or_null = [ran = rate_units.has_value()](const std::string& text) {
    return ran ? nlohmann::ordered_json(text) : nlohmann::ordered_json(nullptr);
  };
  entry["units"] = units_or_null(rate_units.value_or(""));
  entry["equilibrium_constant"] = json_number_or_null(equilibrium.constant_in(units));
  entry["equilibrium_constant_units"] = units_or_null(equilibrium.constant_units(units));
  entry["reverse_rate"] = json_number_or_null(equilibrium.reverse_rate_in(units));
  entry["reverse_rate_units"] = units_or_null(equilibrium.reverse_rate_units(units));
  if (row.channel_cells) {
    const std::string& channel = row.channel_cells->channel;
    entry["channel"] = channel.empty() ? nullptr : nlohmann::ordered_json(channel);
    entry["fraction"] = json_number_or_null(row.channel_cells->fraction);
    entry["branching"] = json_number_or_null(row.branching);
  }
  // Texts that are not UTF-8 (a table saved in Latin-1, a file name) are
  // written as everywhere else, their stray bytes as U+FFFD.
  return json_array_element(entry);
}

std::string summary_json(const std::vector<RowSummary>& rows, RateUnits units) {
  std::string text;
  JsonArrayStream stream([&text](std::string_view piece) { text += piece; });
  for (const RowSummary& row : rows) stream.add(summary_json_entry(row, units));
  stream.finish();
  return text;
}

}  // namespace korvan
