#pragma once
// Checks for options that take a whole number. CLI11 alone reads "010" as
// octal and "0x10" as hex, and says "Value abc not in range" for a word;
// these read decimal digits only, as a batch table's cells are read, and
// leave the option's text as plain digits for the conversion after them
// (so they go in with `transform`: CLI11's `check` drops the change).

#include <CLI/CLI.hpp>

namespace korvan {

// A job number as read_job_number reads it; whether the file has that job is
// known only once it is read.
CLI::Validator job_number_check();

// A decimal number as the window's number boxes read it ("0x10" and "0x1p8"
// are not one). The words for infinity and NaN pass, so that the option's
// range check names them.
CLI::Validator decimal_number_check();

// A whole number from `low` to `high`.
CLI::Validator whole_number_check(unsigned long long low, unsigned long long high);

}  // namespace korvan
