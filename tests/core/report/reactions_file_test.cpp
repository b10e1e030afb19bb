// The reactions file of batch --reactions: its size grows with the table.

#include "core/report/reactions_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kinetics/reaction_channels.h"

namespace korvan {
namespace {

// A reaction of `rows` channels, every other one failed: each failed row is
// named in the reaction's reason, which once went on every channel's line
// (3,000 rows gave 210 MB).
Reaction half_failed(std::size_t rows) {
  std::vector<ChannelEntry> channels;
  for (std::size_t row = 1; row <= rows; ++row) {
    ChannelEntry entry{row, "channel " + std::to_string(row), 1.0, 100.0, 1, ChannelGap::none};
    if (row % 2 == 0) entry = {row, "channel " + std::to_string(row), 1.0, 0.0, 0, ChannelGap::failed};
    channels.push_back(entry);
  }
  return sum_reaction("R", std::move(channels));
}

TEST(ReactionsCsv, GrowsLinearlyWithTheFailingRows) {
  const std::size_t small = reactions_csv({half_failed(300)}, RateUnits::molar).size();
  const std::size_t large = reactions_csv({half_failed(3000)}, RateUnits::molar).size();
  EXPECT_LT(large, 12 * small);  // ten times the rows: about ten times the bytes, not a hundred
  EXPECT_LT(large, std::size_t{1} << 20);
  // The reason is written once, on the reaction's first line.
  const std::string csv = reactions_csv({half_failed(4)}, RateUnits::molar);
  const std::string reason = "left out of the sum: row 2 (failed), row 4 (failed)";
  EXPECT_NE(csv.find(reason), std::string::npos) << csv;
  EXPECT_EQ(csv.find(reason), csv.rfind(reason)) << csv;
}

}  // namespace
}  // namespace korvan
