#include "cli/batch/table_cells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/text/ascii_case.h"
#include "core/text/decimal_number.h"
#include "core/text/trim.h"

namespace korvan {

std::optional<bool> read_yes_no_cell(std::string_view cell) {
  const std::string word = ascii_lowercase(trim_spaces_and_tabs(cell));
  if (word.empty() || word == "no" || word == "false" || word == "0") return false;
  if (word == "yes" || word == "true" || word == "1") return true;
  return std::nullopt;
}

std::optional<double> read_fraction_cell(std::string_view cell) {
  const std::string_view text = trim_spaces_and_tabs(cell);
  if (text.empty()) return 1.0;
  const std::optional<double> value = parse_decimal_number(text);
  if (!value || !(*value > 0.0 && *value <= 1.0)) return std::nullopt;
  return value;
}

std::optional<RowKind> read_kind_cell(std::string_view cell) {
  const std::string word = ascii_lowercase(trim_spaces_and_tabs(cell));
  if (word.empty() || word == row_kind_name(RowKind::tst)) return RowKind::tst;
  if (word == row_kind_name(RowKind::electron_transfer)) return RowKind::electron_transfer;
  return std::nullopt;
}

std::optional<double> read_lambda_cell(std::string_view cell) {
  const std::optional<double> value = parse_decimal_number(trim_spaces_and_tabs(cell));
  if (!value || !(*value > 0.0 && std::isfinite(*value))) return std::nullopt;
  return value;
}

std::string read_channel_cell(std::string_view cell) { return std::string(trim_spaces_and_tabs(cell)); }

}  // namespace korvan
