#include "core/profile/energy_profile_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "core/engine/ejecucion.h"
#include "core/job/estructura.h"
#include "core/profile/profile_run.h"

namespace korvan {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
const std::string MINUS = "\xE2\x88\x92";

// A monospaced stand-in for the window's font: 7 px per character.
ProfileMetrics fixed_width_metrics() {
  ProfileMetrics metrics;
  metrics.line_height = 14;
  metrics.width = [](std::string_view text) {
    double characters = 0;
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;  // UTF-8 lead bytes
    return 7 * characters;
  };
  return metrics;
}

ProfileRun run(std::string title, double barrier, double reaction, std::string reactants = "R1 + R2",
               std::string ts = "TS", std::string products = "P1 + P2") {
  return {std::move(title), std::move(reactants), std::move(ts), std::move(products), barrier, reaction};
}

ProfileLayout lay_out(const std::vector<ProfileRun>& runs, double width = 800, double height = 500) {
  return layout_energy_profile(runs, ProfileQuantity::free_energy, "Title", width, height, fixed_width_metrics());
}

// The value a pixel height stands for on the layout's own axis.
double value_at(const ProfileLayout& layout, double y) {
  return layout.axis_min + (layout.frame.bottom() - y) / layout.frame.height * (layout.axis_max - layout.axis_min);
}

const ProfileBar* bar_of(const ProfileLayout& layout, std::size_t run, ProfileState state) {
  for (const ProfileBar& bar : layout.bars)
    if (bar.state == state && (bar.run == run || state == ProfileState::reactants)) return &bar;
  return nullptr;
}

std::vector<const ProfileLabel*> labels_of(const ProfileLayout& layout, ProfileLabelKind kind) {
  std::vector<const ProfileLabel*> found;
  for (const ProfileLabel& label : layout.labels)
    if (label.kind == kind) found.push_back(&label);
  return found;
}

// Whether a point of the segment, sampled every 0.25 px, lies inside the box.
bool crosses(const ProfileBox& box, double x0, double y0, double x1, double y1) {
  const int samples = 1 + static_cast<int>(4 * std::hypot(x1 - x0, y1 - y0));
  for (int i = 0; i <= samples; ++i) {
    const double t = static_cast<double>(i) / samples;
    const double x = x0 + t * (x1 - x0), y = y0 + t * (y1 - y0);
    if (x > box.left && x < box.right() && y > box.top && y < box.bottom()) return true;
  }
  return false;
}

// No label overlaps another, a bar, a dashed connector (unless not
// `with_connectors`) or the y axis.
void expect_no_overlaps(const ProfileLayout& layout, double width = 800, bool with_connectors = true) {
  for (std::size_t i = 0; i < layout.labels.size(); ++i) {
    const ProfileLabel& label = layout.labels[i];
    for (std::size_t j = i + 1; j < layout.labels.size(); ++j)
      EXPECT_FALSE(label.box.overlaps(layout.labels[j].box)) << label.lines[0] << " / " << layout.labels[j].lines[0];
    for (const ProfileBar& bar : layout.bars)
      EXPECT_FALSE(label.box.overlaps({bar.x0, bar.y - 1.5, bar.x1 - bar.x0, 3})) << label.lines[0];
    for (const ProfileConnector& line : with_connectors ? layout.connectors : std::vector<ProfileConnector>{})
      EXPECT_FALSE(crosses(label.box, line.x0, line.y0, line.x1, line.y1))
          << label.lines[0] << " crossed by run " << line.run << "'s connector";
    EXPECT_GT(label.box.left, layout.frame.left + 1) << label.lines[0] << " on the axis";
    EXPECT_LE(label.box.right(), width);
  }
}

TEST(EnergyProfileLayout, LevelsRunLeftToRightAtTheirValuesOnTheAxis) {
  const ProfileLayout layout = lay_out({run("Aminoxylation", 14.31, -0.04)});
  ASSERT_EQ(layout.bars.size(), 3u);
  const ProfileBar& reactants = *bar_of(layout, 0, ProfileState::reactants);
  const ProfileBar& ts = *bar_of(layout, 0, ProfileState::transition_state);
  const ProfileBar& products = *bar_of(layout, 0, ProfileState::products);
  EXPECT_LT(reactants.x1, ts.x0);
  EXPECT_LT(ts.x1, products.x0);
  // Pixel heights read back on the axis give the values.
  EXPECT_NEAR(value_at(layout, reactants.y), 0.0, 1e-9);
  EXPECT_NEAR(value_at(layout, ts.y), 14.31, 1e-9);
  EXPECT_NEAR(value_at(layout, products.y), -0.04, 1e-9);
  EXPECT_LT(ts.y, reactants.y);  // higher on the page
  EXPECT_GT(products.y, reactants.y);
  // Dashed connectors join the end of one bar to the start of the next.
  ASSERT_EQ(layout.connectors.size(), 2u);
  EXPECT_EQ(layout.connectors[0].x0, reactants.x1);
  EXPECT_EQ(layout.connectors[0].x1, ts.x0);
  EXPECT_EQ(layout.connectors[1].y1, products.y);
  // Values above, names below, with one decimal.
  std::vector<std::string> values;
  for (const ProfileLabel* label : labels_of(layout, ProfileLabelKind::value)) values.push_back(label->lines[0]);
  EXPECT_EQ(values, (std::vector<std::string>{"0.0", "14.3", "0.0"}));  // -0.04 prints without a sign
  for (const ProfileLabel* label : labels_of(layout, ProfileLabelKind::value))
    EXPECT_LE(label->box.bottom(), bar_of(layout, 0, label->state)->y);
  const auto names = labels_of(layout, ProfileLabelKind::name);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0]->lines, (std::vector<std::string>{"R1", "+ R2"}));
  EXPECT_GE(names[0]->box.top, reactants.y);
  // The axis: nice ticks inside the frame, its title, the run's title.
  EXPECT_EQ(layout.axis_title, "\xCE\x94G (kcal/mol)");
  ASSERT_GE(layout.ticks.size(), 4u);
  for (const ProfileTick& tick : layout.ticks) {
    EXPECT_GE(tick.y, layout.frame.top);
    EXPECT_LE(tick.y, layout.frame.bottom());
    EXPECT_NEAR(value_at(layout, tick.y), tick.value, 1e-9);
  }
  // Equal steps of 1, 2 or 5 times a power of ten, labelled as such.
  const double step = layout.ticks[1].value - layout.ticks[0].value;
  const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-12));
  EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 || std::fabs(mantissa - 5) < 1e-9)
      << step;
  EXPECT_LE(layout.ticks.size(), 12u);
  for (const ProfileTick& tick : layout.ticks)
    if (tick.value == 0) {
      EXPECT_EQ(tick.text, "0");
    }
  EXPECT_TRUE(layout.legend.empty());
  expect_no_overlaps(layout);
}

TEST(EnergyProfileLayout, LabelsOfTwoCloseLevelsArePushedApart) {
  // Two channels whose barriers differ by 0.3 kcal/mol, with long names, in
  // a narrow picture: their labels would overlap where they belong.
  const ProfileLayout layout =
      lay_out({run("site 1", 10.0, -5.0, "substrate + radical", "transition_state_site_1", "product_site_1"),
               run("site 2", 10.3, -4.8, "substrate + radical", "transition_state_site_2", "product_site_2")},
              420, 300);
  expect_no_overlaps(layout, 420);
  // Each value label stays next to its own bar.
  for (const ProfileLabel* label : labels_of(layout, ProfileLabelKind::value)) {
    const ProfileBar& bar = *bar_of(layout, label->run, label->state);
    const double centre_y = (label->box.top + label->box.bottom()) / 2;
    EXPECT_LT(std::fabs(centre_y - bar.y), 4 * 14.0) << label->lines[0];
    EXPECT_LT(label->box.left, bar.x1 + 8) << label->lines[0];
    EXPECT_GT(label->box.right(), bar.x0 - 8) << label->lines[0];
  }
}

TEST(EnergyProfileLayout, ANegativeBarrierIsDrawnBelowTheReactants) {
  const ProfileLayout layout = lay_out({run("Water, into the TS", -2.46, -7.0)});
  const ProfileBar& reactants = *bar_of(layout, 0, ProfileState::reactants);
  const ProfileBar& ts = *bar_of(layout, 0, ProfileState::transition_state);
  EXPECT_GT(ts.y, reactants.y);
  EXPECT_NEAR(value_at(layout, ts.y), -2.46, 1e-9);
  EXPECT_EQ(labels_of(layout, ProfileLabelKind::value)[1]->lines[0], MINUS + "2.5");
  EXPECT_EQ(layout.connectors.size(), 2u);
  expect_no_overlaps(layout);
}

TEST(EnergyProfileLayout, ALevelWithoutAValueIsAGapWithANoteNotALevelAtZero) {
  const ProfileLayout layout = lay_out({run("no barrier", NaN, -3.0)});
  EXPECT_EQ(bar_of(layout, 0, ProfileState::transition_state), nullptr);
  ASSERT_EQ(layout.bars.size(), 2u);       // reactants and products
  EXPECT_TRUE(layout.connectors.empty());  // nothing runs into or out of the gap
  const auto notes = labels_of(layout, ProfileLabelKind::gap_note);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0]->lines[0], "\xCE\x94G\xE2\x80\xA1: no value");
  EXPECT_EQ(notes[0]->state, ProfileState::transition_state);
  // The note sits in the transition state's column, with its name below it.
  const ProfileBar& products = *bar_of(layout, 0, ProfileState::products);
  EXPECT_LT(notes[0]->box.right(), products.x0);
  EXPECT_GT(notes[0]->box.left, bar_of(layout, 0, ProfileState::reactants)->x1);
  const auto names = labels_of(layout, ProfileLabelKind::name);
  EXPECT_EQ(names.size(), 3u);
  expect_no_overlaps(layout);
}

TEST(EnergyProfileLayout, TickTextsStayClearOfTheAxisTitle) {
  // Levels 3.2 kcal/mol apart get ticks every 0.5 kcal/mol: "−1.5" is wider
  // than a whole-number tick, and must still end before the axis and start
  // after the turned axis title.
  for (const ProfileRun& levels : {run("gap", NaN, -3.2), run("small", 0.8, -0.35), run("large", 1234.5, -20.0)}) {
    const ProfileLayout layout = lay_out({levels});
    const ProfileMetrics metrics = fixed_width_metrics();
    ASSERT_FALSE(layout.ticks.empty());
    for (const ProfileTick& tick : layout.ticks)
      EXPECT_GE(layout.frame.left - 9 - metrics.width(tick.text), layout.axis_title_x + metrics.line_height / 2)
          << levels.title << ": " << tick.text;
  }
}

TEST(EnergyProfileLayout, TitlesWiderThanThePictureEndInAnEllipsis) {
  // The window titles several runs with their titles joined.
  const std::string title = "catalyst form S, TS1 (R) / catalyst form S, TS2 (S) / catalyst form R, TS1 (R)";
  const ProfileLayout layout = layout_energy_profile({run("a", 14.3, 0.0)}, ProfileQuantity::free_energy, title, 600,
                                                     400, fixed_width_metrics());
  EXPECT_TRUE(title.starts_with(layout.title.substr(0, layout.title.size() - 3))) << layout.title;
  EXPECT_TRUE(layout.title.ends_with("\xE2\x80\xA6")) << layout.title;
  EXPECT_GE(layout.title_box.left, 0);
  EXPECT_LE(layout.title_box.right(), 600);
  // 7 px a character, 1.25 times larger: "Aminoxylation, TS1 (R)" fits whole.
  EXPECT_EQ(layout_energy_profile({run("a", 14.3, 0.0)}, ProfileQuantity::free_energy, "Aminoxylation, TS1 (R)", 600,
                                  400, fixed_width_metrics())
                .title,
            "Aminoxylation, TS1 (R)");
  // So does a legend entry wider than its row.
  const ProfileLayout two = layout_energy_profile({run(title + title, 14.3, 0.0), run("b", 14.4, 0.1)},
                                                  ProfileQuantity::free_energy, "t", 600, 400, fixed_width_metrics());
  ASSERT_EQ(two.legend.size(), 2u);
  EXPECT_TRUE(two.legend[0].text.ends_with("\xE2\x80\xA6")) << two.legend[0].text;
  EXPECT_LE(two.legend[0].text_box.right(), 600);
  EXPECT_EQ(two.legend[1].text, "b");
}

// A batch title cell has no limit: a 120,000-character title was cut one
// character at a time, measuring the whole rest each time (310 s). The cut is
// bisected now: a few dozen measurements, whatever the length.
TEST(EnergyProfileLayout, ATitleOfAnyLengthIsCutInAFewMeasurements) {
  std::size_t measured = 0, measured_bytes = 0;
  ProfileMetrics metrics = fixed_width_metrics();
  metrics.width = [&, width = metrics.width](std::string_view text) {
    ++measured;
    measured_bytes += text.size();
    return width(text);
  };
  std::string title;
  while (title.size() < 120'000) title += "Ångström ";
  const ProfileLayout layout =
      layout_energy_profile({run("a", 14.3, 0.0)}, ProfileQuantity::free_energy, title, 600, 400, metrics);
  EXPECT_TRUE(layout.title.ends_with("\xE2\x80\xA6"));
  EXPECT_TRUE(title.starts_with(layout.title.substr(0, layout.title.size() - 3)));
  EXPECT_LE(layout.title_box.right(), 600);
  EXPECT_LT(measured, 200u);
  EXPECT_LT(measured_bytes, 40 * title.size());
  // The longest prefix that fits: one character more would not.
  const std::size_t kept = layout.title.size() - 3;
  std::size_t next = kept + 1;
  while (next < title.size() && (static_cast<unsigned char>(title[next]) & 0xC0) == 0x80) ++next;
  EXPECT_GT(1.25 * fixed_width_metrics().width(title.substr(0, next) + "\xE2\x80\xA6"), layout.title_box.width + 2);
}

TEST(EnergyProfileLayout, ThreeChannelsShareTheirReactantsAndStandSideBySide) {
  const ProfileLayout layout =
      lay_out({run("H abstraction", 12.0, -8.0), run("addition", 9.5, -15.2), run("electron transfer", 15.1, 2.3)});
  std::size_t reactant_bars = 0;
  for (const ProfileBar& bar : layout.bars) reactant_bars += bar.state == ProfileState::reactants;
  EXPECT_EQ(reactant_bars, 1u);
  ASSERT_EQ(layout.bars.size(), 7u);
  EXPECT_EQ(layout.connectors.size(), 6u);
  const double barriers[] = {12.0, 9.5, 15.1};
  const double reactions[] = {-8.0, -15.2, 2.3};
  for (std::size_t a = 0; a < 3; ++a) {
    EXPECT_NEAR(value_at(layout, bar_of(layout, a, ProfileState::transition_state)->y), barriers[a], 1e-9);
    EXPECT_NEAR(value_at(layout, bar_of(layout, a, ProfileState::products)->y), reactions[a], 1e-9);
    // Side by side: no two bars of a column overlap, and a run's transition
    // state and products hold the same place in their columns.
    for (std::size_t other = 0; other < a; ++other)
      for (ProfileState state : {ProfileState::transition_state, ProfileState::products}) {
        const ProfileBar& mine = *bar_of(layout, a, state);
        const ProfileBar& theirs = *bar_of(layout, other, state);
        EXPECT_TRUE(mine.x0 > theirs.x1 || mine.x1 < theirs.x0) << a << " and " << other;
      }
    EXPECT_EQ(
        bar_of(layout, a, ProfileState::products)->x0 > bar_of(layout, 0, ProfileState::products)->x0,
        bar_of(layout, a, ProfileState::transition_state)->x0 > bar_of(layout, 0, ProfileState::transition_state)->x0);
  }
  // In the order given, the connectors of the first two channels would run
  // through each other's bars (12.0 and 9.5 kcal/mol side by side): the
  // channels stand in an order where no connector crosses another run's bar.
  for (const ProfileConnector& line : layout.connectors)
    for (const ProfileBar& bar : layout.bars) {
      const bool joined = (bar.x1 == line.x0 && bar.y == line.y0) || (bar.x0 == line.x1 && bar.y == line.y1);
      if (joined) continue;
      EXPECT_FALSE(crosses({bar.x0, bar.y - 1.5, bar.x1 - bar.x0, 3}, line.x0, line.y0, line.x1, line.y1))
          << "run " << line.run << "'s connector, run " << bar.run << "'s bar";
    }
  // Every connector of a channel starts at the shared reactant bar or its own bar.
  const ProfileBar& reactants = *bar_of(layout, 0, ProfileState::reactants);
  for (const ProfileConnector& connector : layout.connectors) {
    if (connector.x0 == reactants.x1) {
      EXPECT_EQ(connector.x1, bar_of(layout, connector.run, ProfileState::transition_state)->x0);
    }
  }
  ASSERT_EQ(layout.legend.size(), 3u);
  EXPECT_EQ(layout.legend[2].text, "electron transfer");
  EXPECT_LE(layout.legend[2].text_box.bottom(), layout.frame.top);
  expect_no_overlaps(layout);
}

TEST(EnergyProfileLayout, LongNamesOfThreeChannelsStackWithoutOverlapping) {
  // Three channels of one catalysed step, named after their files as the
  // command line names them: the names are far wider than a bar's slot, the
  // products all lie within 0.1 kcal/mol of the reactants and two channels
  // end in other products than their neighbours.
  const std::string reactants = "aminox_cat_conf280_R + aminox_subs_conf713";
  const ProfileLayout layout = lay_out(
      {run("TS1 (R)", 14.44, 0.13, reactants, "Aminoxylation_TS1_R", "aminox_cat_conf65_S + aminox_subs_conf713"),
       run("TS2 (S)", 14.60, 0.09, reactants, "Aminoxylation_TS2_S", "aminox_cat_conf212_S + aminox_subs_conf713"),
       run("TS2 (S), other product", 14.60, 0.13, reactants, "Aminoxylation_TS2_S",
           "aminox_cat_conf65_S + aminox_subs_conf713")});
  expect_no_overlaps(layout);
  for (const ProfileLabel& label : layout.labels) {
    EXPECT_GE(label.box.top, layout.frame.top) << label.lines[0];
    EXPECT_LE(label.box.bottom(), layout.frame.bottom()) << label.lines[0];
  }
  // The two channels through TS2 share its name label; each other state keeps one of its own.
  const auto names = labels_of(layout, ProfileLabelKind::name);
  std::size_t ts_names = 0, product_names = 0;
  for (const ProfileLabel* name : names) {
    ts_names += name->state == ProfileState::transition_state;
    product_names += name->state == ProfileState::products;
    // The reactants and TS2 are shared, drawn in no run's colour; the others are one run's.
    EXPECT_EQ(name->shared, name->state == ProfileState::reactants ||
                                (name->state == ProfileState::transition_state && name->run == 1))
        << name->lines[0];
  }
  EXPECT_EQ(ts_names, 2u);
  EXPECT_EQ(product_names, 3u);
}

TEST(EnergyProfileLayout, APictureTooSmallForItsLabelsSaysItIsCrowded) {
  // Two channels' long names fit at the usual size; in a picture of 300 x 150
  // they cannot stand clear of each other and the lines, and the layout says
  // so, for the caller to try a smaller font.
  const std::string reactants = "aminox_cat_conf280_R + aminox_subs_conf713";
  const std::vector<ProfileRun> channels = {
      run("TS1 (R)", 14.44, 0.13, reactants, "Aminoxylation_TS1_R", "aminox_cat_conf65_S + aminox_subs_conf713"),
      run("TS2 (S)", 14.60, 0.09, reactants, "Aminoxylation_TS2_S", "aminox_cat_conf212_S + aminox_subs_conf713")};
  EXPECT_FALSE(lay_out({run("a", 14.3, -2.0)}).crowded);
  EXPECT_FALSE(lay_out(channels).crowded);
  EXPECT_TRUE(lay_out(channels, 300, 150).crowded);
}

TEST(EnergyProfileLayout, LongNamesOfLevelsFarApartTakeNoRoomForStacking) {
  // The same long names, but the products lie 3 to 12 kcal/mol apart: their
  // names fit under their own bars, and the levels keep the picture's height.
  const std::string reactants = "aminox_cat_conf280_R + aminox_subs_conf713";
  const ProfileLayout layout = lay_out(
      {run("TS1 (R)", 14.44, 0.13, reactants, "Aminoxylation_TS1_R", "aminox_cat_conf65_S + aminox_subs_conf713"),
       run("TS2 (S)", 14.60, -12.0, reactants, "Aminoxylation_TS2_S", "aminox_cat_conf212_S + aminox_subs_conf713"),
       run("TS3", 20.6, -3.0, reactants, "Aminoxylation_TS3", "aminox_cat_conf65_S + aminox_subs_conf713")});
  // The second channel's connector falls 12 kcal/mol past the first one's
  // products, through the only room their name has.
  expect_no_overlaps(layout, 800, false);
  const ProfileBar& lowest = *bar_of(layout, 1, ProfileState::products);
  EXPECT_LT(layout.frame.bottom() - lowest.y, 3 * 14.0);  // room for its own two-line name only
}

TEST(EnergyProfileLayout, NamesOfTwoReactantBarsStackBelowThemNotBeside) {
  // Two catalyst forms with one substrate, three channels: the second
  // reactants' name put beside its bar would hide where its channel's
  // connector starts. The transition states' names stand above them, clear of
  // the connectors that run down from their bars.
  const std::string s65 = "aminox_cat_conf65_S + aminox_subs_conf713";
  const std::string r280 = "aminox_cat_conf280_R + aminox_subs_conf713";
  const std::string p212 = "aminox_cat_conf212_S + aminox_subs_conf713";
  const ProfileLayout layout = lay_out({run("S, TS1 (R)", 14.31, -0.04, s65, "Aminoxylation_TS1_R", p212),
                                        run("S, TS2 (S)", 14.4, -0.04, s65, "Aminoxylation_TS2_S", p212),
                                        run("R, TS1 (R)", 14.4, 0.09, r280, "Aminoxylation_TS1_R", p212)});
  expect_no_overlaps(layout);
  for (const ProfileLabel* name : labels_of(layout, ProfileLabelKind::name)) {
    const ProfileBar* own = bar_of(layout, name->run, name->state);
    for (const ProfileBar& other : layout.bars)  // a reactant bar stands for the first run of its reactants
      if (name->state == ProfileState::reactants && other.state == ProfileState::reactants && other.run == name->run)
        own = &other;
    if (name->state == ProfileState::transition_state)
      EXPECT_LE(name->box.bottom(), own->y) << name->lines[0];
    else
      EXPECT_GE(name->box.top, own->y) << name->lines[0];
  }
}

TEST(EnergyProfileLayout, RunsWithOtherReactantsGetTheirOwnReactantBar) {
  const ProfileLayout layout = lay_out({run("a", 5, 1, "A + B"), run("b", 6, 2, "A + C")});
  std::size_t reactant_bars = 0;
  for (const ProfileBar& bar : layout.bars) reactant_bars += bar.state == ProfileState::reactants;
  EXPECT_EQ(reactant_bars, 2u);
}

TEST(ProfileTexts, ValuesTitlesAndNotes) {
  EXPECT_EQ(profile_value_text(14.31), "14.3");
  EXPECT_EQ(profile_value_text(-0.04), "0.0");
  EXPECT_EQ(profile_value_text(-12.25), MINUS + "12.2");  // 12.25 is 12.2499... in binary
  EXPECT_EQ(profile_gap_note(ProfileQuantity::enthalpy, false), "\xCE\x94H: no value");
  EXPECT_EQ(profile_axis_title(ProfileQuantity::enthalpy), "\xCE\x94H (kcal/mol)");
  EXPECT_EQ(profile_title({run("a", 1, 1), run("b", 1, 1), run("a", 1, 1)}), "a / b");
  EXPECT_EQ(species_display_name("/data/aminox_subs_conf713.log"), "aminox_subs_conf713");
  // A given name wins over the file's; a species without a file stays without a name.
  EXPECT_EQ(profile_species_names({"r1", "", "ts", "p1", ""}, {"", "B", "TS1", "", "Q"}),
            (std::array<std::string, ROLE_COUNT>{"r1", "", "TS1", "p1", ""}));
}

// A title or file name with an escape sequence or a Latin-1 byte reaches the
// diagram as valid UTF-8 without control characters, so the SVG stays XML.
TEST(ProfileTexts, OutsideTextsReachTheDiagramWithoutControlCharactersOrInvalidBytes) {
  const std::string replacement = "\xEF\xBF\xBD";
  Ejecucion record("\x1b[31mred", nullptr, nullptr, std::make_shared<const Estructura>());
  const ProfileRun shown = profile_run(record, {"caf\xe9", "", "ts\x07", "", ""}, ProfileQuantity::free_energy);
  EXPECT_EQ(shown.title, replacement + "[31mred");
  EXPECT_EQ(shown.reactants, "caf" + replacement);
  EXPECT_EQ(shown.transition_state, "ts" + replacement);
  EXPECT_EQ(shown.products, "Products");
}

}  // namespace
}  // namespace korvan
