#include "cli/number_options.h"

#include <string>

#include "cli/job_number.h"

namespace korvan {

CLI::Validator job_number_check() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        const std::optional<JobNumber> number = read_job_number(text);
        if (!number) return "\"" + text + "\" is not a job number";
        text = number->digits;
        return {};
      },
      "N");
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
      "N");
}

}  // namespace korvan
