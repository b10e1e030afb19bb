// The ORCA reader on arbitrary bytes after ORCA's banner. It must end with its
// structures or with a ReadError (file, line, reason), never anything else;
// it must read every line; invalid UTF-8 must never read without an error;
// every job it gives has the fields a downstream user relies on in a sane state.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/orca/read_log_orca.h"
#include "finding.h"
#include "support/reader/reference_lines.h"

namespace {

using korvan::testing_support::reference_lines;
using korvan::testing_support::reference_valid_utf8;

const std::string BANNER =
    "\n                                 *****************\n"
    "                                 * O   R   C   A *\n"
    "                                 *****************\n";

void check_job(const korvan::Estructura& job) {
  // A count of imaginary modes comes with the first one's wavenumber.
  if (job.multFreqs.found()) KORVAN_FUZZ_EXPECT(job.frecNeg.found(), "a count of imaginary modes without a first");
  if (const auto& input = job.thermoInput.input()) {
    for (double theta : input->rotational_temperatures_K)
      KORVAN_FUZZ_EXPECT(std::isfinite(theta) && theta > 0, "rotational temperature %g", theta);
    KORVAN_FUZZ_EXPECT(input->rotational_temperatures_K.size() <= 3, "%zu rotational temperatures",
                       input->rotational_temperatures_K.size());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = BANNER + std::string(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = reference_lines(text);
  try {
    const korvan::read_log_orca reader = korvan::read_log_orca::from_text("fuzz.out", text);
    KORVAN_FUZZ_EXPECT(reader.lines_read() == static_cast<long long>(lines.size()), "read %lld lines of %zu",
                       reader.lines_read(), lines.size());
    KORVAN_FUZZ_EXPECT(!reader.Estructuras.empty(), "an ORCA output without a job");
    // A cut last line is not read, so only the lines count.
    KORVAN_FUZZ_EXPECT(
        std::all_of(lines.begin(), lines.end(), [](const std::string& line) { return reference_valid_utf8(line); }),
        "invalid UTF-8 was read without an error");
    for (const auto& job : reader.Estructuras) check_job(*job);
  } catch (const korvan::ReadError& error) {
    KORVAN_FUZZ_EXPECT(error.file_name() == "fuzz.out", "error names '%s'", error.file_name().c_str());
    KORVAN_FUZZ_EXPECT(error.line().has_value(), "error without a line: %s", error.what());
    const long long at = *error.line();
    KORVAN_FUZZ_EXPECT(at >= 1 && at <= static_cast<long long>(lines.size()), "error at line %lld of %zu", at,
                       lines.size());
    KORVAN_FUZZ_EXPECT(!error.reason().empty(), "error without a reason");
  }
  return 0;
}
