#pragma once
// The summary of a batch: one entry per table row, as CSV or JSON.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/kinetics/reaction_equilibrium.h"
#include "core/kinetics/row_kind.h"

namespace korvan {

class Ejecucion;

enum class RowStatus { ok, warning, error };

std::string_view status_name(RowStatus status);  // "ok", "warning", "error"

inline constexpr std::array<std::string_view, 13> SUMMARY_NUMBER_NAMES = {
    "Greact", "Gact", "rateCte",           "Kappa", "ALPH1", "ALPH2", "U", "dH_react", "dHact", "Zreact",
    "Zact",   "temp", "frequency_negative"};

using SummaryNumbers = std::array<double, SUMMARY_NUMBER_NAMES.size()>;
// rateCte's place: the one number the summaries give in the chosen units.
inline constexpr std::size_t SUMMARY_RATE_INDEX = 2;
static_assert(SUMMARY_NUMBER_NAMES[SUMMARY_RATE_INDEX] == "rateCte");

// The record's results in SUMMARY_NUMBER_NAMES order; Kappa, ALPH1, ALPH2 and
// U are those of its tunnelling calculator, as the panels print them.
SummaryNumbers summary_numbers(const Ejecucion& record);

// The channel and fraction of a row in a table that has either column.
struct ChannelCells {
  std::string channel;             // blanks around removed; empty: in no reaction
  std::optional<double> fraction;  // none when the cell is not a fraction
};

struct RowSummary {
  std::size_t row = 0;
  std::string title;
  RowStatus status = RowStatus::ok;
  std::string message;                        // "{box title}: {text}"; empty for ok
  std::optional<SummaryNumbers> numbers;      // none for a failed row
  std::optional<ChannelCells> channel_cells;  // only when the table has a channel or fraction column
  std::optional<double> branching;            // the row's share of its reaction, percent
  // The step's reactants and products, K and k/K in molar units; none for a
  // failed row.
  std::optional<ReactionEquilibrium> equilibrium;
  std::optional<RowKind> kind = RowKind::tst;  // none when the kind cell names no kind
};

// Header row, then one line per row; LF line ends. Numbers in the shortest
// form that reads back to the same double; NaN and failed rows empty. The
// numbers are followed by units, those of rateCte ("s-1", "M-1 s-1" or
// "cm3 molecule-1 s-1"; empty for a failed row), rateCte being in `units`.
// Rows with channel cells end in channel, fraction and branching.
std::string summary_csv(const std::vector<RowSummary>& rows, RateUnits units);

// An array of objects, one per row; NaN and failed rows null. After the title
// comes kind ("tst" or "electron-transfer"; null for a kind cell that names
// none). The numbers are
// followed by units, equilibrium_constant, equilibrium_constant_units,
// reverse_rate and reverse_rate_units (core/kinetics/reaction_equilibrium.h),
// in `units`. Rows with channel cells end in channel, fraction and branching.
std::string summary_json(const std::vector<RowSummary>& rows, RateUnits units);

// The same texts a row at a time, for a summary written as the rows come.
// `channels`: the table has channel cells (every row has them or none does).
std::string summary_csv_header(bool channels);
std::string summary_csv_line(const RowSummary& row, bool channels, RateUnits units);
// A row's object as an element of summary_json's array (indented one level),
// for a JsonArrayStream (core/report/json_array_stream.h).
std::string summary_json_entry(const RowSummary& row, RateUnits units);

}  // namespace korvan
