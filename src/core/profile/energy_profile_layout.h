#pragma once
// The geometry of an energy-profile diagram, in pixels, for any painter to
// draw: bars for the levels, dashed connectors between them, the labels
// placed where they do not overlap, the y axis and its ticks, the legend.
// Pure: text sizes come from the caller's font through ProfileMetrics.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/profile/profile_run.h"

namespace korvan {

struct ProfileBox {
  double left = 0, top = 0, width = 0, height = 0;

  double right() const { return left + width; }
  double bottom() const { return top + height; }
  // Overlap with some area: touching edges do not count.
  bool overlaps(const ProfileBox& other) const;
};

struct ProfileMetrics {
  double line_height = 14;                        // one line of label text
  std::function<double(std::string_view)> width;  // one line's width
  // The title's width in its own font; unset, 1.25 times `width`.
  std::function<double(std::string_view)> title_width;
};

// The three states of a run, in the order drawn.
enum class ProfileState { reactants, transition_state, products };

struct ProfileBar {
  std::size_t run = 0;  // the first run it stands for (a shared reactant bar stands for several)
  ProfileState state = ProfileState::reactants;
  double x0 = 0, x1 = 0, y = 0;
  double value = 0;  // kcal/mol
};

struct ProfileConnector {
  std::size_t run = 0;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

enum class ProfileLabelKind { value, name, gap_note };

struct ProfileLabel {
  ProfileLabelKind kind = ProfileLabelKind::value;
  std::size_t run = 0;
  ProfileState state = ProfileState::reactants;
  std::vector<std::string> lines;  // centred in the box, one line_height each
  ProfileBox box;
  bool shared = false;  // a name that several runs' bars share, drawn in no run's colour
};

struct ProfileTick {
  double value = 0;
  double y = 0;
  std::string text;
};

struct ProfileLegendEntry {
  std::size_t run = 0;
  std::string text;
  ProfileBox swatch;  // a short bar in the run's colour
  ProfileBox text_box;
};

struct ProfileLayout {
  std::string title;
  ProfileBox title_box;
  std::string axis_title;             // drawn turned upright along the axis, centred on the frame
  double axis_title_x = 0;            // the centre of the turned text
  ProfileBox frame;                   // the plot area; the y axis is its left edge
  double axis_min = 0, axis_max = 0;  // the values at the frame's bottom and top
  std::vector<ProfileTick> ticks;
  std::vector<ProfileBar> bars;
  std::vector<ProfileConnector> connectors;
  std::vector<ProfileLabel> labels;
  std::vector<ProfileLegendEntry> legend;  // only for more than one run
  // A label found no free place, or a connector runs into a bar it does not
  // join: the picture is too small for its text, and a smaller font may fit.
  bool crowded = false;
};

// Lays out `runs` in a picture of `width` x `height` pixels. Runs whose
// reactants have the same name share one reactant bar; the transition
// states and the products of several runs stand side by side in their
// columns. A level that is not finite gets no bar and no connector, but a
// note where it would be. A value label sits above its bar; a name label on
// the side of its bar that no connector leaves from (above a transition state
// over its neighbours, below the others). A label that would overlap another
// label, a bar, a connector or the axis is pushed away from its bar, and
// failing that put beside it.
ProfileLayout layout_energy_profile(const std::vector<ProfileRun>& runs, ProfileQuantity quantity,
                                    const std::string& title, double width, double height,
                                    const ProfileMetrics& metrics);

}  // namespace korvan
