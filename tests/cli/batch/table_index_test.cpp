// The index cuts a table into runs that read, one after another, exactly as
// the table read row by row, on any number of threads and wherever its parts
// fall (inside quoted line feeds, CR LF pairs, blank lines); it finds the
// first use of every species cell with its job cell, and gives nothing for a
// table with a fault, which the row-by-row reader then names.

#include "cli/batch/table_index.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cli/batch/row_queue.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

// A random table: quoted cells with commas, doubled quotes, LF and CR LF in
// them; CR LF or LF record ends; blank lines; short rows; cells that repeat.
std::string random_table(std::mt19937& random, int rows) {
  const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const char* const plain[] = {"a.log", "b.log", "dir/c.log", "", "x y", "1", "yes"};
  const char* const quoted[] = {"\"a, b.log\"", "\"say \"\"hi\"\"\"", "\"two\nlines\"", "\"cr\r\nlf\"", "\"\""};
  std::string text = pick(4) == 0 ? "\xEF\xBB\xBF" : "";
  text += "title,react1,ts_job,ts,cage,prod1,react1_job\r\n";
  for (int row = 0; row < rows; ++row) {
    const int cells = 1 + pick(7);
    for (int c = 0; c < cells; ++c) {
      if (c > 0) text += ',';
      text += pick(5) == 0 ? quoted[pick(5)] : plain[pick(7)];
    }
    text += pick(2) == 0 ? "\r\n" : "\n";
    if (pick(20) == 0) text += "\n";  // a blank line: no row
  }
  if (pick(2) == 0 && text.back() == '\n') text.pop_back();  // no line end after the last row
  return text;
}

using Cells = std::vector<std::string>;

Cells cells_of(const BatchRow& row) {
  Cells cells = {std::to_string(row.number), row.title, row.cage};
  cells.insert(cells.end(), row.species.begin(), row.species.end());
  cells.insert(cells.end(), row.jobs.begin(), row.jobs.end());
  return cells;
}

std::vector<Cells> rows_read_whole(const std::string& text) {
  std::vector<Cells> rows;
  for (const BatchRow& row : parse_batch_table(text, "t.csv")) rows.push_back(cells_of(row));
  return rows;
}

std::vector<Cells> rows_read_by_chunks(const TableBytes& bytes, const TableIndex& index) {
  std::vector<Cells> rows;
  for (const TableChunk& run : index.chunks) {
    std::vector<BatchRow> read;
    EXPECT_TRUE(read_chunk(bytes, index, run, read));
    for (const BatchRow& row : read) rows.push_back(cells_of(row));
  }
  return rows;
}

// The first (row, slot, cell, job cell) of each cell that is not empty with
// each job cell in each of the table's roles, restated from the rows read
// whole.
using Use = std::tuple<std::size_t, std::size_t, std::string, std::string>;
std::vector<Use> first_uses_of(const std::string& text) {
  std::vector<Use> uses;
  std::set<std::tuple<std::size_t, std::string, std::string>> seen;
  for (const BatchRow& row : parse_batch_table(text, "t.csv"))
    for (std::size_t slot : {0u, 2u, 3u})
      if (!row.species[slot].empty())
        if (seen.insert({slot, row.species[slot], row.jobs[slot]}).second)
          uses.emplace_back(row.number, slot, row.species[slot], row.jobs[slot]);
  return uses;
}

TEST(TableIndex, RunsReadAsTheWholeTable) {
  std::mt19937 random(18);
  for (int table = 0; table < 40; ++table) {
    const std::string text = random_table(random, 1 + table * 7);
    const TableBytes bytes(text, "t.csv");
    for (std::size_t chunk_rows : {1u, 4u, 100u}) {
      const auto index = index_table(bytes, chunk_rows);
      ASSERT_TRUE(index) << text;
      const auto whole = rows_read_whole(text);
      EXPECT_EQ(index->rows, whole.size());
      EXPECT_EQ(rows_read_by_chunks(bytes, *index), whole) << chunk_rows;
      std::vector<Use> uses;
      for (const CellUse& use : index->first_uses)
        if (!use.cell.empty()) uses.emplace_back(use.row, use.slot, use.cell, use.jobs);
      EXPECT_EQ(uses, first_uses_of(text));
    }
  }
}

// A random table that may also be faulty where a hand-written one is: quotes
// inside unquoted cells ("5\" disk"), text after a closing quote, quoted cells
// over several lines that also hold quotes, a last cell left open; and cells
// longer than a part, CR alone as a line end.
std::string rough_table(std::mt19937& random, int rows) {
  const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const std::string plain[] = {"a.log", "b.log", "", "x y", std::string(120, 'w') + ".log"};
  const std::string quoted[] = {"\"two\nlines\"", "\"a \"\"b\"\"\nc\r\nd\"", "\"\n\n\"", "\"x,\ny\"\"\""};
  const std::string stray[] = {"5\" disk", "a\"b", "\"x\"y", "\"open\nline", "\"q\"\"\n\"z"};
  const char* const ends[] = {"\n", "\r\n", "\r"};
  const int faults = pick(3);  // most tables have none
  const char* const end = ends[pick(3)];
  std::string text = pick(4) == 0 ? "\xEF\xBB\xBF" : "";
  text += std::string("title,react1,ts") + end;
  for (int row = 0; row < rows; ++row) {
    const int cells = 1 + pick(3);
    for (int c = 0; c < cells; ++c) {
      if (c > 0) text += ',';
      const int kind = pick(100);
      text += faults == 0 && kind < 2 ? stray[pick(5)] : kind < 20 ? quoted[pick(4)] : plain[pick(5)];
    }
    text += pick(3) == 0 ? ends[pick(3)] : end;
  }
  if (pick(3) == 0 && !text.empty()) text.pop_back();
  return text;
}

// The index gives the rows the table read row by row gives, or, where that
// reader refuses the table, nothing; whatever the table holds.
TEST(TableIndex, AgreesWithTheRowByRowReaderOnRoughTables) {
  std::mt19937 random(1812);
  int refused = 0;
  for (int table = 0; table < 300; ++table) {
    const std::string text = rough_table(random, 1 + table % 60);
    std::optional<std::vector<Cells>> whole;
    try {
      whole = rows_read_whole(text);
    } catch (const TableError&) {
      ++refused;
    }
    const TableBytes bytes(text, "t.csv");
    for (std::size_t chunk_rows : {1u, 3u}) {
      const auto index = index_table(bytes, chunk_rows);
      ASSERT_EQ(index.has_value(), whole.has_value()) << text;
      if (!index) continue;
      EXPECT_EQ(index->rows, whole->size()) << text;
      ASSERT_EQ(rows_read_by_chunks(bytes, *index), *whole) << chunk_rows << "\n" << text;
    }
  }
  EXPECT_GT(refused, 30);  // faulty tables were among them
  EXPECT_LT(refused, 270);
}

// Lines that end in CR alone (as some spreadsheets write them): the table is
// cut into runs all the same, so that a run's outputs stay small.
TEST(TableIndex, ATableWithCarriageReturnsAloneIsCutIntoRuns) {
  std::string text = "title,react1,ts\r";
  for (int row = 0; row < 1000; ++row) text += "r" + std::to_string(row) + ",a.log,\"two\rlines\"\r";
  const TableBytes bytes(text, "t.csv");
  const auto index = index_table(bytes, 10);
  ASSERT_TRUE(index);
  EXPECT_GE(index->chunks.size(), 50u);
  EXPECT_EQ(rows_read_by_chunks(bytes, *index), rows_read_whole(text));
}

TEST(TableIndex, ReadsAFileAsItsText) {
  testing_support::TempFolder folder("korvan-table-index");
  std::mt19937 random(7);
  const std::string text = random_table(random, 3000);
  const auto path = folder.path() / "t.csv";
  std::ofstream(path, std::ios::binary) << text;
  const TableBytes bytes(path);
  const auto index = index_table(bytes, 64);
  ASSERT_TRUE(index);
  EXPECT_GT(index->chunks.size(), 6u);
  EXPECT_EQ(rows_read_by_chunks(bytes, *index), rows_read_whole(text));

  // A run that no longer reads as indexed: the table changed since.
  std::ofstream(path, std::ios::binary) << text.substr(0, text.size() / 2);
  std::vector<BatchRow> rows;
  EXPECT_FALSE(read_chunk(bytes, *index, index->chunks.back(), rows));
}

// Each fault leaves the index empty.
TEST(TableIndex, ATableWithAFaultGivesNoIndex) {
  const std::string rows = [] {
    std::string text;
    for (int row = 0; row < 200; ++row) text += "r" + std::to_string(row) + ",a.log,ts.log\n";
    return text;
  }();
  const std::string header = "title,react1,ts\n";
  const std::vector<std::string> faulty = {
      header + rows + "bad\"quote,a.log\n" + rows,  // a quote inside an unquoted cell
      header + rows + "\"closed\"then,a.log\n" + rows,
      header + rows + "long,a.log,ts.log,extra\n" + rows,  // more cells than the header
      header + rows + "\"never closed,a.log\n" + rows,
      "title,bogus\n" + rows,  // an unknown column
      "",                      // no header
  };
  for (const std::string& text : faulty) {
    const TableBytes bytes(text, "t.csv");
    EXPECT_FALSE(index_table(bytes, 16)) << text.substr(0, 40);
  }
}

TEST(TableIndex, AHeaderAloneIsATableWithoutRows) {
  for (const std::string text : {"title,ts", "title,ts\r\n", "title,ts\n\n"}) {
    const TableBytes bytes(text, "t.csv");
    const auto index = index_table(bytes, 16);
    ASSERT_TRUE(index) << text;
    EXPECT_EQ(index->rows, 0u);
    EXPECT_TRUE(index->chunks.empty());
    EXPECT_EQ(index->targets.size(), 2u);
  }
}

// Under a process limit (`ulimit -u`) the system gives no thread at all: the
// table is then indexed, and its runs computed, on the calling thread. Runs
// in a child process, as the user nobody when started as root (whom the
// limit does not bind).
TEST(TableIndex, WithoutThreadsFromTheSystemTheCallerIndexesAndComputes) {
  std::mt19937 random(3);
  const std::string text = random_table(random, 500);
  const int status = testing_support::in_child([&text] {
    if (const int failed = testing_support::without_threads()) return failed;
    const TableBytes bytes(text, "t.csv");
    const auto index = index_table(bytes, 16);
    if (!index || index->chunks.size() < 8) return 1;
    RowQueue queue(8, index->chunks.size(), 4, SIZE_MAX, [&](std::size_t k) {
      ChunkResult result;
      std::vector<BatchRow> rows;
      read_chunk(bytes, *index, index->chunks[k], rows);
      for (const BatchRow& row : rows) result.csv += row.title + "\n";
      return result;
    });
    std::string titles;
    while (!queue.finished())
      if (const ChunkResult* run = queue.take(std::chrono::milliseconds(0))) titles += run->csv;
    std::string expected;
    for (const BatchRow& row : parse_batch_table(text, "t.csv")) expected += row.title + "\n";
    return titles == expected ? 0 : 2;
  });
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "a process limit does not stop threads here";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << testing_support::ending_of(status);
}

}  // namespace
}  // namespace korvan
