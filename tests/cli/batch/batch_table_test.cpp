#include "cli/batch/batch_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"

namespace korvan {
namespace {

TEST(BatchTable, QuotedFieldsKeepCommasQuotesAndLineFeeds) {
  const auto rows = parse_batch_table(
      "title,ts,degeneracy\r\n"
      "\"OH + C, abstraction\",\"dir/ts \"\"a\"\".log\",2\r\n"
      "\"two\nlines\",ts.log,\r\n",
      "t.csv");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].title, "OH + C, abstraction");
  EXPECT_EQ(rows[0].species[2], "dir/ts \"a\".log");
  EXPECT_EQ(rows[0].degeneracy, "2");
  EXPECT_EQ(rows[1].title, "two\nlines");
  EXPECT_EQ(rows[1].degeneracy, "");
  EXPECT_EQ(rows[1].number, 2u);
}

TEST(BatchTable, ByteOrderMarkAndColumnsInAnyOrder) {
  const auto rows = parse_batch_table(
      "\xEF\xBB\xBF"
      "viscosity,prod2_job,prod2,ts_job,react1,title\n"
      "0.001,3,p2.log,1,r1.log,T\n",
      "t.csv");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].viscosity, "0.001");
  EXPECT_EQ(rows[0].jobs[4], "3");
  EXPECT_EQ(rows[0].species[4], "p2.log");
  EXPECT_EQ(rows[0].jobs[2], "1");
  EXPECT_EQ(rows[0].species[0], "r1.log");
  EXPECT_EQ(rows[0].title, "T");
}

TEST(BatchTable, EveryColumnFillsItsCell) {
  const auto rows = parse_batch_table(
      "title,react1,react2,ts,prod1,prod2,react1_job,react2_job,ts_job,prod1_job,prod2_job,"
      "degeneracy,cage,print_data,diffusion,solvent,radius1,radius2,distance,viscosity\n"
      "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t\n",
      "t.csv");
  ASSERT_EQ(rows.size(), 1u);
  const BatchRow& row = rows[0];
  const std::vector<std::string> cells = {
      row.title,     row.species[0], row.species[1], row.species[2], row.species[3], row.species[4], row.jobs[0],
      row.jobs[1],   row.jobs[2],    row.jobs[3],    row.jobs[4],    row.degeneracy, row.cage,       row.print_data,
      row.diffusion, row.solvent,    row.radius1,    row.radius2,    row.distance,   row.viscosity};
  const std::vector<std::string> expected = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j",
                                             "k", "l", "m", "n", "o", "p", "q", "r", "s", "t"};
  EXPECT_EQ(cells, expected);
}

TEST(BatchTable, CellsKeepTheirBlanksHeaderNamesDoNot) {
  const auto rows = parse_batch_table("title , solvent\n  padded title ,\" Water \"\n", "t.csv");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].title, "  padded title ");
  EXPECT_EQ(rows[0].solvent, " Water ");
}

TEST(BatchTable, ShortRowsLeaveCellsEmptyAndBlankLinesAreSkipped) {
  const auto rows = parse_batch_table("title,ts,cage\n\nfirst\n\n\nsecond,ts.log\n", "t.csv");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].title, "first");
  EXPECT_EQ(rows[0].species[2], "");
  EXPECT_EQ(rows[1].title, "second");
  EXPECT_EQ(rows[1].number, 2u);
}

TEST(BatchTable, HeaderOnlyIsAnEmptyBatch) { EXPECT_TRUE(parse_batch_table("title,ts\n", "t.csv").empty()); }

TEST(BatchTable, UnusableTablesAreRejectedWithAReason) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"", "t.csv: no header row"},
      {"title,pressure\n", "t.csv: unknown column \"pressure\""},
      {"title,ts,\n", "t.csv: unknown column \"\""},
      {"ts,title,ts\n", "t.csv: column \"ts\" given twice"},
      {"title,ts\na,b,c\n", "t.csv: row 1 has 3 fields; the header has 2"},
      {"title,ts\na,\"b\n", "t.csv: record 2: malformed CSV (error parsing data while strict checking enabled)"},
      {"title,ts\na,b\"c\n", "t.csv: record 2: malformed CSV (error parsing data while strict checking enabled)"},
  };
  for (const Case& c : cases) {
    try {
      parse_batch_table(c.text, "t.csv");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const TableError& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.text;
    }
  }
}

TEST(BatchTable, MissingFileAndFolderAreTableErrors) {
  const testing_support::TempFolder folder;
  EXPECT_THROW(read_batch_table(folder.path() / "no-such-table.csv"), TableError);
  EXPECT_THROW(read_batch_table(folder.path()), TableError);
}

TEST(BatchTable, ReadsAFileAsWritten) {
  const testing_support::TempFolder folder;
  const auto path = folder.write("table.csv", "title,ts\r\n\"a,b\",x.log\r\n");
  const auto rows = read_batch_table(path);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].title, "a,b");
  EXPECT_EQ(rows[0].species[2], "x.log");
}

// A table far longer than one read of it: rows, quoted line feeds and the
// malformed record that ends it all come out as from one whole text.
TEST(BatchTable, ALongTableIsReadPieceByPieceAsOneText) {
  const testing_support::TempFolder folder;
  std::string text = "title,ts\n";
  for (int row = 1; row <= 20000; ++row)
    text += row % 3 == 0 ? "\"row " + std::to_string(row) + "\nsecond line\",ts.log\n"
                         : "row " + std::to_string(row) + ",\n";
  const auto rows = read_batch_table(folder.write("long.csv", text));
  ASSERT_EQ(rows.size(), 20000u);
  for (std::size_t row = 1; row <= rows.size(); ++row) {
    const BatchRow& read = rows[row - 1];
    ASSERT_EQ(read.number, row);
    ASSERT_EQ(read.title, "row " + std::to_string(row) + (row % 3 == 0 ? "\nsecond line" : ""));
    ASSERT_EQ(read.species[2], row % 3 == 0 ? "ts.log" : "");
  }
  try {
    read_batch_table(folder.write("bad.csv", text + "x,\"y\n"));
    ADD_FAILURE() << "a table with an open quote at its end was accepted";
  } catch (const TableError& error) {
    EXPECT_NE(std::string(error.what()).find(": record 20002: malformed CSV"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace korvan
