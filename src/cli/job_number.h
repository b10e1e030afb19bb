#pragma once
// A job number as the user writes it, after `--ts-job` or in a batch table's
// job column: one reading for both, so that a run and a batch row given the
// same text pick the same job.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvan {

// Decimal digits, with leading zeros dropped ("0" for zero). A number of any
// length is kept as written: one too large for a machine integer is simply
// beyond every file's job count.
struct JobNumber {
  JobNumber(unsigned long long number) : digits(std::to_string(number)) {}
  explicit JobNumber(std::string significant_digits) : digits(std::move(significant_digits)) {}

  std::string digits;
};

// Decimal digits only, blanks (spaces, tabs) around allowed: " 010 " is job
// 10. A sign, "0x", a decimal point or an empty text is none.
std::optional<JobNumber> read_job_number(std::string_view text);

// The 0-based index of the job in a file of `count` jobs, when the number
// lies from 1 to `count`.
std::optional<std::size_t> job_index(const JobNumber& number, std::size_t count);

}  // namespace korvan
