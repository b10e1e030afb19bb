#include "core/report/csv_fields.h"

#include <csv.h>

#include <cmath>

#include "core/format/number_format.h"

namespace korvan {

void append_csv_quoted(std::string& line, std::string_view text) {
  const std::size_t size = csv_write(nullptr, 0, text.data(), text.size());
  std::string field(size, '\0');
  csv_write(field.data(), field.size(), text.data(), text.size());
  line += field;
}

std::string csv_number(double value) { return std::isnan(value) ? std::string() : format_raw(value); }

}  // namespace korvan
