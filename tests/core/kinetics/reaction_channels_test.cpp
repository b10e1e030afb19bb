#include "core/kinetics/reaction_channels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace korvan {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

ChannelEntry ran(std::size_t row, double fraction, double rate, int reactants) {
  return {row, "row " + std::to_string(row), fraction, rate, reactants, ChannelGap::none};
}

ChannelEntry gap(std::size_t row, ChannelGap why, int reactants, double rate = NaN) {
  return {row, "row " + std::to_string(row), 1.0, rate, reactants, why};
}

// Rows of four reactions, interleaved as a table may hold them.
std::vector<Reaction> four_reactions() {
  ReactionChannels channels;
  channels.add("OH + phenol", ran(1, 0.5, 2e9, 2));
  channels.add("OH + phenol", ran(2, 1.0, 1e9, 2));
  channels.add("isomerisation", ran(3, 1.0, 5.0, 1));
  channels.add("", ran(4, 1.0, 7.0, 1));  // in no reaction
  channels.add("OH + phenol", ran(5, 0.25, 4e8, 2));
  channels.add("isomerisation", gap(6, ChannelGap::failed, 0));
  channels.add("isomerisation", gap(7, ChannelGap::negative_barrier, 1));
  channels.add("mixed", ran(8, 1.0, 1.0, 1));
  channels.add("mixed", ran(9, 1.0, 2.0, 2));
  channels.add("nothing ran", gap(10, ChannelGap::failed, 0));
  channels.add("nothing ran", gap(11, ChannelGap::no_finite_rate, 2, INF));
  return channels.reactions();
}

TEST(ReactionChannels, ReactionsComeInTheOrderOfTheirFirstRowWithTheirOwnRows) {
  const std::vector<Reaction> reactions = four_reactions();
  ASSERT_EQ(reactions.size(), 4u);
  EXPECT_EQ(reactions[0].channel, "OH + phenol");
  EXPECT_EQ(reactions[1].channel, "isomerisation");
  EXPECT_EQ(reactions[2].channel, "mixed");
  EXPECT_EQ(reactions[3].channel, "nothing ran");
  std::vector<std::size_t> rows;
  for (const ChannelEntry& entry : reactions[0].channels) rows.push_back(entry.row);
  EXPECT_EQ(rows, (std::vector<std::size_t>{1, 2, 5}));
}

TEST(ReactionChannels, CompleteReactionSumsFractionWeightedRatesAndSharesThem) {
  const Reaction reaction = four_reactions()[0];
  // 0.5 x 2e9 + 1 x 1e9 + 0.25 x 4e8 = 2.1e9; without fractions 3.4e9.
  EXPECT_TRUE(reaction.complete());
  EXPECT_DOUBLE_EQ(*reaction.k_overall, 2.1e9);
  EXPECT_DOUBLE_EQ(*reaction.k_overall_unweighted, 3.4e9);
  EXPECT_EQ(reaction.reactant_count, 2);
  EXPECT_EQ(reaction.reason, std::nullopt);
  // 1e9 / 2.1e9, twice, and 1e8 / 2.1e9.
  const double expected[] = {100.0 / 2.1, 100.0 / 2.1, 10.0 / 2.1};
  double total = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const double percent = *reaction.branching_percent(reaction.channels[i]);
    EXPECT_NEAR(percent, expected[i], 1e-12);
    total += percent;
  }
  EXPECT_NEAR(total, 100.0, 1e-12);
}

TEST(ReactionChannels, RowsWithoutARateMakeTheReactionIncompleteAndAreNamed) {
  const Reaction reaction = four_reactions()[1];
  EXPECT_FALSE(reaction.complete());
  EXPECT_DOUBLE_EQ(*reaction.k_overall, 5.0);  // the row that ran
  EXPECT_EQ(reaction.incomplete_rows, (std::vector<std::size_t>{6, 7}));
  EXPECT_EQ(reaction.reason, "left out of the sum: row 6 (failed), row 7 (negative barrier)");
  EXPECT_DOUBLE_EQ(*reaction.branching_percent(reaction.channels[0]), 100.0);
  EXPECT_EQ(reaction.branching_percent(reaction.channels[1]), std::nullopt);
}

TEST(ReactionChannels, MixedUnitsOrNoRateAtAllGiveNoSum) {
  const std::vector<Reaction> reactions = four_reactions();
  const Reaction& mixed = reactions[2];
  EXPECT_TRUE(mixed.mixed_units);
  EXPECT_FALSE(mixed.complete());
  EXPECT_EQ(mixed.k_overall, std::nullopt);
  EXPECT_EQ(mixed.k_overall_unweighted, std::nullopt);
  EXPECT_EQ(mixed.reactant_count, std::nullopt);
  EXPECT_TRUE(mixed.incomplete_rows.empty());
  EXPECT_EQ(mixed.reason,
            "the channels mix one-reactant (s-1) and two-reactant (M-1 s-1) rate constants, which cannot be added");
  EXPECT_EQ(mixed.branching_percent(mixed.channels[0]), std::nullopt);

  const Reaction& none = reactions[3];
  EXPECT_EQ(none.k_overall, std::nullopt);
  EXPECT_EQ(none.incomplete_rows, (std::vector<std::size_t>{10, 11}));
  EXPECT_EQ(none.reason,
            "no channel has a rate constant; left out of the sum: row 10 (failed), row 11 (no finite rate constant)");
}

TEST(ReactionChannels, BranchingByRowCoversTheSummedRowsOnly) {
  const auto branching = branching_by_row(four_reactions());
  EXPECT_EQ(branching.size(), 4u);  // rows 1, 2, 5 and 3
  EXPECT_NEAR(branching.at(5), 10.0 / 2.1, 1e-12);
  EXPECT_DOUBLE_EQ(branching.at(3), 100.0);
  EXPECT_EQ(branching.count(4), 0u);
  EXPECT_EQ(branching.count(7), 0u);
}

}  // namespace
}  // namespace korvan
