#include "cli/job_number.h"

#include <algorithm>

#include "core/text/trim.h"

namespace korvan {

std::optional<JobNumber> read_job_number(std::string_view text) {
  text = trim_spaces_and_tabs(text);
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const auto significant = text.find_first_not_of('0');
  return JobNumber(significant == std::string_view::npos ? std::string("0") : std::string(text.substr(significant)));
}

std::optional<std::size_t> job_index(const JobNumber& number, std::size_t count) {
  const std::string largest = std::to_string(count);
  const std::string& digits = number.digits;
  if (digits == "0") return std::nullopt;
  if (digits.size() > largest.size() || (digits.size() == largest.size() && digits > largest)) return std::nullopt;
  return std::stoull(digits) - 1;
}

}  // namespace korvan
