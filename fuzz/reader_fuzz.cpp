// The reader on arbitrary bytes. It must end with its structures or with a
// ReadError (file, line, reason), never anything else; the line cutting must
// agree with a plain restatement whatever the block size; reading the same
// bytes from a file must give exactly what reading them from memory gives.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/gaussian/read_log_gaussian.h"
#include "core/input/line_splitter.h"
#include "finding.h"
#include "support/reader/reference_lines.h"
#include "support/reader/reference_scan.h"
#include "support/reader/structure_digest.h"

namespace {

using korvan::testing_support::reference_lines;
using korvan::testing_support::reference_valid_utf8;

// Bytes of a line without its LF.
std::size_t content_size(const std::string& line) { return line.size() - (!line.empty() && line.back() == '\n'); }

// With a line limit, the lines up to the first one over it come out and then
// LineTooLong; without one (limit 0 stands for the reader's own), all of them.
void check_line_cutting(std::string_view text, const std::vector<std::string>& expected, std::size_t block_size,
                        std::size_t line_limit) {
  std::string_view rest = text;
  korvan::LineSplitter splitter(
      [&rest](char* buffer, std::size_t capacity) {
        std::size_t count = std::min(capacity, rest.size());
        std::memcpy(buffer, rest.data(), count);
        rest.remove_prefix(count);
        return count;
      },
      block_size, line_limit == 0 ? korvan::MAX_LINE_BYTES : line_limit);
  std::size_t too_long = expected.size();  // index of the first line over the limit
  if (line_limit != 0)
    for (std::size_t i = 0; i < expected.size() && too_long == expected.size(); ++i)
      if (content_size(expected[i]) > line_limit) too_long = i;
  // A cut last line (no line end) is not handed out, but one over the limit
  // is refused as any other line would be.
  const std::size_t last_end = text.find_last_of("\r\n");
  const std::size_t cut_tail = text.size() - (last_end == std::string_view::npos ? 0 : last_end + 1);
  const bool tail_too_long = line_limit != 0 && too_long == expected.size() && cut_tail > line_limit;

  std::size_t index = 0;
  std::string_view line;
  try {
    while (splitter.next(line)) {
      KORVAN_FUZZ_EXPECT(index < too_long, "block %zu: more lines than the %zu expected", block_size, too_long);
      KORVAN_FUZZ_EXPECT(line == expected[index], "block %zu: line %zu differs", block_size, index + 1);
      ++index;
    }
  } catch (const korvan::LineTooLong&) {
    KORVAN_FUZZ_EXPECT(index == too_long && (too_long < expected.size() || tail_too_long),
                       "limit %zu: line %zu refused", line_limit, index + 1);
    return;
  }
  KORVAN_FUZZ_EXPECT(index == expected.size(), "block %zu: %zu lines, expected %zu", block_size, index,
                     expected.size());
}

bool opens_job(std::string_view line) {
  return line.find("Initial command:") != std::string_view::npos ||
         line.find("Entering Link 1 =") != std::string_view::npos;
}

void check_outcome(std::string_view text, const std::vector<std::string>& lines) {
  std::size_t job_lines = 0;
  for (const auto& line : lines) job_lines += opens_job(line);
  try {
    korvan::read_log_gaussian reader = korvan::read_log_gaussian::from_text("fuzz.log", text);
    KORVAN_FUZZ_EXPECT(reader.lines_read() == static_cast<long long>(lines.size()), "read %lld lines of %zu",
                       reader.lines_read(), lines.size());
    KORVAN_FUZZ_EXPECT(reader.Estructuras.size() <= job_lines, "%zu jobs from %zu opening lines",
                       reader.Estructuras.size(), job_lines);
    // A cut last line is not read, so only the lines count.
    KORVAN_FUZZ_EXPECT(
        std::all_of(lines.begin(), lines.end(), [](const std::string& line) { return reference_valid_utf8(line); }),
        "invalid UTF-8 was read without an error");
  } catch (const korvan::ReadError& error) {
    KORVAN_FUZZ_EXPECT(error.file_name() == "fuzz.log", "error names '%s'", error.file_name().c_str());
    KORVAN_FUZZ_EXPECT(error.line().has_value(), "error without a line: %s", error.what());
    const long long at = *error.line();
    KORVAN_FUZZ_EXPECT(at >= 1 && at <= static_cast<long long>(lines.size()), "error at line %lld of %zu", at,
                       lines.size());
    KORVAN_FUZZ_EXPECT(!error.reason().empty(), "error without a reason");
    for (long long i = 0; i + 1 < at; ++i)
      KORVAN_FUZZ_EXPECT(reference_valid_utf8(lines[i]), "line %lld is invalid UTF-8 but the error is at %lld", i + 1,
                         at);
  }
}

// The same bytes through a file, now and then: file reads cost far more.
void check_file_read(std::string_view text) {
  // A folder of its own per run, gone again before the next input.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("korvan-reader-fuzz-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / "fuzz.log";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  const std::string from_file = korvan::testing_support::digest_of_file(path.string());
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  const std::string from_memory = korvan::testing_support::digest_of_text("fuzz.log", text);
  KORVAN_FUZZ_EXPECT(from_file == from_memory, "file read differs from memory read:\n%s\n---\n%s", from_file.c_str(),
                     from_memory.c_str());
}

// The reader's shortcuts (letter masks, lines no active attribute can take
// skipped unseen) must not change what is read.
void check_against_plain_scan(std::string_view text) {
  const std::string read = korvan::testing_support::digest_of_text("fuzz.log", text);
  const std::string expected = korvan::testing_support::reference_digest(text);
  KORVAN_FUZZ_EXPECT(read == expected, "the reader differs from the plain scan:\n%s\n---\n%s", read.c_str(),
                     expected.c_str());
}

// Line ends do not change what is read: the same lines ended by CR LF or by a
// lone CR give exactly the structures that LF gives.
void check_line_end_forms(std::string_view text) {
  if (text.find('\r') != std::string_view::npos) return;
  std::string crlf, cr;
  for (char c : text) {
    if (c == '\n') {
      crlf += "\r\n";
      cr += '\r';
    } else {
      crlf += c;
      cr += c;
    }
  }
  const std::string with_lf = korvan::testing_support::digest_of_text("fuzz.log", text);
  const std::string with_crlf = korvan::testing_support::digest_of_text("fuzz.log", crlf);
  const std::string with_cr = korvan::testing_support::digest_of_text("fuzz.log", cr);
  KORVAN_FUZZ_EXPECT(with_crlf == with_lf, "CR LF read differs from LF read:\n%s\n---\n%s", with_crlf.c_str(),
                     with_lf.c_str());
  KORVAN_FUZZ_EXPECT(with_cr == with_lf, "CR read differs from LF read:\n%s\n---\n%s", with_cr.c_str(),
                     with_lf.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = reference_lines(text);
  const std::size_t block_size = 1 + (size > 0 ? data[0] % 7 : 0);
  check_line_cutting(text, lines, block_size, 0);
  check_line_cutting(text, lines, block_size, 1 + (size > 1 ? data[1] % 64 : 0));
  check_outcome(text, lines);
  check_against_plain_scan(text);
  if (size > 0 && data[size - 1] % 32 == 0) check_file_read(text);
  if (size > 0 && data[size - 1] % 4 == 1) check_line_end_forms(text);
  return 0;
}
