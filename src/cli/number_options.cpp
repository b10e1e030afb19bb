#include "cli/number_options.h"

#include <algorithm>
#include <string>

#include "cli/job_number.h"
#include "core/text/ascii_case.h"
#include "core/text/decimal_number.h"
#include "core/text/trim.h"

namespace korvan {

CLI::Validator job_number_check() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        const std::optional<JobNumber> number = read_job_number(text);
        if (!number) return "\"" + text + "\" is not a job number";
        text = number->digits;
        return {};
      },
      "");
}

namespace {

// "inf", "-Infinity", " nan ": what strtod reads as no finite number.
bool names_a_non_finite_number(std::string_view text) {
  text = trim_spaces_and_tabs(text);
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  const std::string word = ascii_lowercase(text);
  return word == "inf" || word == "infinity" || word == "nan";
}

}  // namespace

CLI::Validator decimal_number_check() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (!parse_decimal_number(text) && !names_a_non_finite_number(text))
          return "\"" + text + "\" is not a decimal number";
        text = std::string(trim_spaces_and_tabs(text));  // CLI11 reads no blank after the number
        return {};
      },
      "");
}

CLI::Validator whole_number_check(unsigned long long low, unsigned long long high) {
  return CLI::Validator(
      [low, high](std::string& text) -> std::string {
        const std::optional<JobNumber> number = read_job_number(text);
        const std::string range = "a whole number from " + std::to_string(low) + " to " + std::to_string(high);
        if (!number || number->digits.size() > 19 || std::stoull(number->digits) < low ||
            std::stoull(number->digits) > high)
          return "\"" + text + "\" is not " + range;
        text = number->digits;
        return {};
      },
      "");
}

}  // namespace korvan
