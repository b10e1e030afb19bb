#pragma once
// A batch table cut into chunks of consecutive rows, each starting at a record
// of its own, found by one pass over the table on one thread (some 10 ms per
// 100,000 rows). The rows' threads then read and parse their chunks
// themselves, so that no row waits for one thread reading the table. The
// pass also gives what a batch checks before anything runs: the row count
// and the first use of each file cell with its job cell.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch/batch_table.h"

namespace korvan {

// The bytes of a table: a file read piece by piece where it is (never held
// whole: a table may be larger than the memory a batch takes), or a text.
class TableBytes {
 public:
  // Opens the file. Throws TableError.
  explicit TableBytes(const std::filesystem::path& path);
  TableBytes(std::string_view text, std::string name);
  ~TableBytes();
  TableBytes(const TableBytes&) = delete;
  TableBytes& operator=(const TableBytes&) = delete;

  std::uint64_t size() const { return size_; }
  const std::string& name() const { return name_; }
  // The bytes [offset, offset + length), in `buffer` for a file. Throws
  // TableError. Safe to call from several threads at once.
  std::string_view read(std::uint64_t offset, std::size_t length, std::string& buffer) const;

 private:
  std::string name_;
  int fd_ = -1;
  std::string_view text_;
  std::uint64_t size_ = 0;
};

// Consecutive rows of the table.
struct TableChunk {
  std::uint64_t offset = 0;  // of the chunk's first byte in the table
  std::uint64_t length = 0;
  std::size_t first_row = 0;  // 1-based, the header excluded
  std::size_t rows = 0;
};

// Species cells, then single-point cells, of each role, then the two vertical
// cells of electron-transfer rows.
inline constexpr std::size_t VERTICAL_CELL_SLOT = 2 * ROLE_COUNT;
inline constexpr std::size_t FILE_CELL_SLOTS = VERTICAL_CELL_SLOT + 2;

// A species, single-point or vertical cell with the job cell beside it
// (react1 and react1_job, ts_spc and ts_spc_job, vertical1 and
// vertical1_job), where the two are first used together.
struct CellUse {
  std::size_t row = 0;
  // Role slot of a species cell; ROLE_COUNT + role slot of a single-point
  // cell; VERTICAL_CELL_SLOT + 0 or 1 of a vertical cell.
  std::size_t slot = 0;
  std::string cell;
  std::string jobs;  // the job cell; empty in a table without the column
};

struct TableIndex {
  std::vector<BatchTableReader::CellTarget> targets;  // from the header
  std::size_t rows = 0;
  std::vector<TableChunk> chunks;
  // The first use of each species cell with each job cell in each role, in
  // table order (by row, then by role): every file the table names is named
  // first by one of them, and every job of it a row names by one of them.
  std::vector<CellUse> first_uses;
};

// Indexes the table in chunks of about `chunk_rows` rows. Throws TableError for
// a header that cannot be used, with the text a BatchTableReader gives.
// Gives nothing for a table with anything else wrong (malformed CSV, a row
// longer than the header, a read failure), whose first fault a
// BatchTableReader reading it row by row then names.
std::optional<TableIndex> index_table(const TableBytes& bytes, std::size_t chunk_rows);

// The rows of one chunk, read and parsed; false with the rows before it when
// the chunk no longer reads as it did when indexed (the table changed since).
bool read_chunk(const TableBytes& bytes, const TableIndex& index, const TableChunk& chunk, std::vector<BatchRow>& rows);

}  // namespace korvan
