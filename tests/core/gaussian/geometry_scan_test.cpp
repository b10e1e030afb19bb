// The geometry of a Gaussian job: its last standard orientation, else its
// last input orientation; only whole blocks.

#include "core/gaussian/geometry_scan.h"

#include <gtest/gtest.h>

#include <string>

#include "core/gaussian/read_log_gaussian.h"

namespace korvan {
namespace {

const std::string OPENING = " Entering Link 1 = C:\\G09W\\l1.exe PID=     21864.\n";
const std::string RULE = " ---------------------------------------------------------------------\n";
const std::string HEADING = RULE + " Center     Atomic      Atomic             Coordinates (Angstroms)\n" +
                            " Number     Number       Type             X           Y           Z\n" + RULE;

std::string block(const std::string& orientation, const std::string& rows, bool closed = true) {
  return "                         " + orientation + " orientation:\n" + HEADING + rows + (closed ? RULE : "");
}

// Water at two places: the standard orientation's and the input's.
const std::string STANDARD_ROWS =
    "      1          8           0        0.000000    0.000000    0.117300\n"
    "      2          1           0        0.000000    0.757200   -0.469200\n"
    "      3          1           0        0.000000   -0.757200   -0.469200\n";
const std::string INPUT_ROWS =
    "      1          8           0        1.000000    0.000000    0.000000\n"
    "      2          1           0        1.960000    0.000000    0.000000\n"
    "      3          1           0        0.760000    0.930000    0.000000\n";

std::optional<Geometry> geometry_of(const std::string& text) {
  const read_log_gaussian reader = read_log_gaussian::from_text("water.log", OPENING + text);
  return reader.Estructuras.back()->geometry;
}

TEST(GeometryScan, TheLastStandardOrientationWinsOverEveryInputOrientation) {
  const std::optional<Geometry> geometry =
      geometry_of(block("Input", INPUT_ROWS) + block("Standard", STANDARD_ROWS) + block("Input", INPUT_ROWS));
  ASSERT_TRUE(geometry.has_value());
  ASSERT_EQ(geometry->atoms.size(), 3u);
  EXPECT_EQ(geometry->line, 11);  // the heading of the standard orientation
  EXPECT_EQ(geometry->atoms[0].atomic_number, 8);
  EXPECT_EQ(geometry->atoms[1].atomic_number, 1);
  EXPECT_EQ(geometry->atoms[1].position_angstrom, (std::array<double, 3>{0.0, 0.7572, -0.4692}));
  // Of several standard orientations the last.
  const std::string moved =
      "      1          8           0        0.000000    0.000000    0.120000\n"
      "      2          1           0        0.000000    0.760000   -0.470000\n"
      "      3          1           0        0.000000   -0.760000   -0.470000\n";
  EXPECT_EQ(geometry_of(block("Standard", STANDARD_ROWS) + block("Standard", moved))->atoms[0].position_angstrom[2],
            0.12);
}

TEST(GeometryScan, WithoutAStandardOrientationTheLastInputOrientation) {
  const std::optional<Geometry> geometry = geometry_of(block("Input", STANDARD_ROWS) + block("Input", INPUT_ROWS));
  ASSERT_TRUE(geometry.has_value());
  EXPECT_EQ(geometry->atoms[1].position_angstrom, (std::array<double, 3>{1.96, 0.0, 0.0}));
  EXPECT_FALSE(geometry_of(" SCF Done:  E(RHF) =  -76.0     A.U. after   10 cycles\n").has_value());
}

TEST(GeometryScan, RowsWithoutTheAtomicTypeColumnOfOlderVersions) {
  const std::optional<Geometry> geometry =
      geometry_of(block("Standard",
                        "    1          6             0.000000    0.000000    0.000000\n"
                        "    2          8             0.000000    0.000000    1.128000\n"));
  ASSERT_TRUE(geometry.has_value());
  ASSERT_EQ(geometry->atoms.size(), 2u);
  EXPECT_EQ(geometry->atoms[1].atomic_number, 8);
  EXPECT_EQ(geometry->atoms[1].position_angstrom[2], 1.128);
}

TEST(GeometryScan, ACutOrDamagedBlockLeavesTheLastWholeOne) {
  const std::string whole = block("Standard", STANDARD_ROWS);
  // The file ends inside the next block, or one of its rows is damaged.
  for (const std::string& rest :
       {block("Standard", "      1          8           0        5.000000    0.000000    0.117300\n", false),
        block("Standard",
              "      1          8           0        5.000000    0.0000x0    0.117300\n" + STANDARD_ROWS)}) {
    const std::optional<Geometry> geometry = geometry_of(whole + rest);
    ASSERT_TRUE(geometry.has_value());
    EXPECT_EQ(geometry->atoms.size(), 3u);
    EXPECT_EQ(geometry->atoms[0].position_angstrom[0], 0.0);
  }
}

// A row that is none ends its block there: a heading after it opens the
// next block, a heading right after whole rows is itself the row that is
// none (and the block it heads is not read), and an input orientation after
// a damaged standard one is read.
TEST(GeometryScan, ARowThatIsNoneEndsItsBlockWhereItStands) {
  const std::string damaged_row = "      1          8           0        5.000000    0.0000x0    0.117300\n";
  const std::string standard_heading = "                         Standard orientation:\n" + HEADING;
  struct Case {
    const char* what;
    std::string text;
    double first_x;  // of the geometry taken
  };
  const Case cases[] = {
      {"a heading after a damaged row",
       block("Standard", INPUT_ROWS) + block("Standard", damaged_row, false) + standard_heading + STANDARD_ROWS + RULE,
       0.0},
      {"a heading right after whole rows",
       block("Standard", INPUT_ROWS) + block("Standard", STANDARD_ROWS, false) + standard_heading + STANDARD_ROWS +
           RULE,
       1.0},
      {"an input orientation after a damaged standard one",
       block("Standard", damaged_row + STANDARD_ROWS) + block("Input", INPUT_ROWS), 1.0},
  };
  for (const Case& c : cases) {
    const std::optional<Geometry> geometry = geometry_of(c.text);
    ASSERT_TRUE(geometry.has_value()) << c.what;
    ASSERT_EQ(geometry->atoms.size(), 3u) << c.what;
    EXPECT_EQ(geometry->atoms[0].position_angstrom[0], c.first_x) << c.what;
  }
}

// An optimisation of thousands of steps (more rows than the recogniser holds
// unchecked): its last whole block, though the last two are damaged.
TEST(GeometryScan, OfThousandsOfBlocksTheLastWholeOne) {
  std::string text;
  for (int step = 1; step <= 6000; ++step) {
    const std::string x = std::to_string(step) + ".000000";
    std::string rows;
    for (int atom = 1; atom <= 3; ++atom)
      rows += "      " + std::to_string(atom) + "          8           0        " + x + "    0.000000    0.000000\n";
    text += block("Standard", step > 5998 ? "      1          8           0        1.0    x    0.0\n" + rows : rows);
  }
  const std::optional<Geometry> geometry = geometry_of(text);
  ASSERT_TRUE(geometry.has_value());
  ASSERT_EQ(geometry->atoms.size(), 3u);
  EXPECT_EQ(geometry->atoms[2].position_angstrom[0], 5998.0);
}

TEST(GeometryScan, AGhostOrDummyAtomMakesTheBlockNoMoleculesGeometry) {
  for (const char* atomic_number : {"0", "-1"}) {
    const std::string ghost =
        "      4         " + std::string(atomic_number) + "           0        3.000000    0.000000    0.000000\n";
    EXPECT_FALSE(geometry_of(block("Standard", STANDARD_ROWS + ghost)).has_value()) << atomic_number;
  }
}

}  // namespace
}  // namespace korvan
