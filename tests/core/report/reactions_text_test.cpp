#include "core/report/reactions_text.h"

#include <gtest/gtest.h>

#include "core/kinetics/rate_units.h"
#include "core/kinetics/reaction_channels.h"

namespace korvan {
namespace {

TEST(ReactionsBlock, ShowsEachReactionsSumUnitsCompletenessAndChannels) {
  ReactionChannels channels;
  channels.add("OH + phenol", {1, "ortho H", 0.75, 2e9, 2, ChannelGap::none});
  channels.add("OH + phenol", {2, "para H", 0.75, 1e9, 2, ChannelGap::none});
  channels.add("OH + phenol", {3, "phenoxide, ET", 0.25, 6e9, 2, ChannelGap::none});
  channels.add("isomerisation", {4, "HCN to HNC", 1.0, 3.25e-5, 1, ChannelGap::none});
  channels.add("isomerisation", {5, "unreadable", std::nullopt, 0.0, 0, ChannelGap::failed});
  channels.add("mixed", {6, "one", 1.0, 1.0, 1, ChannelGap::none});
  channels.add("mixed", {7, "two", 1.0, 2.0, 2, ChannelGap::none});
  // 1.5e9 + 0.75e9 + 1.5e9 = 3.75e9: shares 40, 20 and 40 %.
  EXPECT_EQ(reactions_block(channels.reactions(), RateUnits::molar),
            "Reactions\n"
            "\n"
            "Reaction: OH + phenol\n"
            "  Units:                        M-1 s-1\n"
            "  k_overall:                    3.75e+09\n"
            "  k_overall without fractions:  9.00e+09\n"
            "  Complete:                     yes\n"
            "    row  f          k          f\u00B7k        \u0393 (%)   title\n"
            "      1  0.75       2.00e+09   1.50e+09   40.00   ortho H\n"
            "      2  0.75       1.00e+09   7.50e+08   20.00   para H\n"
            "      3  0.25       6.00e+09   1.50e+09   40.00   phenoxide, ET\n"
            "\n"
            "Reaction: isomerisation\n"
            "  Units:                        s-1\n"
            "  k_overall:                    3.25e-05\n"
            "  k_overall without fractions:  3.25e-05\n"
            "  Complete:                     no: left out of the sum: row 5 (failed)\n"
            "    row  f          k          f\u00B7k        \u0393 (%)   title\n"
            "      4  1          3.25e-05   3.25e-05   100.00  HCN to HNC\n"
            "      5  -          -          -          -       unreadable\n"
            "\n"
            "Reaction: mixed\n"
            "  Units:                        mixed (s-1 and M-1 s-1)\n"
            "  k_overall:                    none\n"
            "  k_overall without fractions:  none\n"
            "  Complete:                     no: the channels mix one-reactant (s-1) and two-reactant (M-1 s-1) "
            "rate constants, which cannot be added\n"
            "    row  f          k          f\u00B7k        \u0393 (%)   title\n"
            "      6  1          1.00e+00   1.00e+00   -       one\n"
            "      7  1          2.00e+00   2.00e+00   -       two\n");
}

}  // namespace
}  // namespace korvan
