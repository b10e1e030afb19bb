#include "core/profile/energy_profile_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/format/number_format.h"

namespace korvan {
namespace {

constexpr double PADDING = 12;  // around the picture
constexpr double GAP = 4;       // between a bar and its labels, a tick and its text
constexpr double TICK_LENGTH = 5;
constexpr double TITLE_SCALE = 1.25;  // the title's font against the labels'
constexpr double BAR_HALF_THICKNESS = 1.5;
constexpr double MAX_BAR_LENGTH = 110;
constexpr double MIN_BAR_LENGTH = 24;  // what a bar may be shortened to, to clear its neighbours' connectors
constexpr double SWATCH_WIDTH = 22;
constexpr double LEGEND_SPACING = 18;
// Labels keep this far from a connector and from the axis, beyond the
// line's own half width, so that no stroke touches their text.
constexpr double LINE_CLEARANCE = 1.5;

bool finite(double value) { return std::isfinite(value); }

// 1, 2 or 5 times a power of ten, giving about `count` intervals over `span`.
double nice_step(double span, int count) {
  const double raw = span / count;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double normalised = raw / magnitude;
  const double factor = normalised < 1.5 ? 1 : normalised < 3 ? 2 : normalised < 7 ? 5 : 10;
  return factor * magnitude;
}

std::string minus_sign(std::string text) {
  if (text.starts_with('-')) text.replace(0, 1, "\xE2\x88\x92");
  return text;
}

// As many decimals as the step needs.
std::string tick_text(double value, double step) {
  if (std::fabs(value) < step * 1e-9) value = 0.0;
  if (step >= 1) return minus_sign(std::to_string(std::llround(value)));
  if (step >= 0.1) return minus_sign(format_fixed(value, 1));
  if (step >= 0.01) return minus_sign(format_fixed(value, 2));
  return minus_sign(format_general6(value));
}

// "A + B" on two lines, "A" and "+ B", so that long file names stack.
std::vector<std::string> name_lines(const std::string& name) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t plus = name.find(" + "); plus != std::string::npos; plus = name.find(" + ", start)) {
    lines.push_back(name.substr(start, plus - start));
    start = plus + 1;  // the next line starts with "+ "
  }
  lines.push_back(name.substr(start));
  return lines;
}

// The line cut at its end, with "…", to at most `width`: the longest prefix
// of whole UTF-8 characters that fits, found by bisection, so that a title of
// any length is measured a few dozen times, not once per character.
std::string elided(const std::string& line, double width, const std::function<double(std::string_view)>& width_of) {
  if (width_of(line) <= width) return line;
  const std::string ellipsis = "\xE2\x80\xA6";
  std::vector<std::size_t> ends;  // the byte length of each prefix of whole characters
  ends.push_back(0);
  for (std::size_t at = 1; at <= line.size(); ++at)
    if (at == line.size() || (static_cast<unsigned char>(line[at]) & 0xC0) != 0x80) ends.push_back(at);
  const auto fits = [&](std::size_t characters) {
    return width_of(line.substr(0, ends[characters]) + ellipsis) <= width;
  };
  // The prefix of `low` characters fits (none: the ellipsis alone is the
  // answer), that of `high` does not.
  std::size_t low = 0, high = ends.size() - 1;
  while (high - low > 1) {
    const std::size_t middle = low + (high - low) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return line.substr(0, ends[low]) + ellipsis;
}

double overlap_area(const ProfileBox& a, const ProfileBox& b) {
  const double w = std::min(a.right(), b.right()) - std::max(a.left, b.left);
  const double h = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0.0;
}

// One column's slots for `count` bars side by side around `centre`.
struct Slots {
  double centre = 0, slot_width = 0, bar_length = 0;
  std::size_t count = 1;

  double slot_centre(std::size_t i) const {
    return centre - slot_width * static_cast<double>(count) / 2 + slot_width * (static_cast<double>(i) + 0.5);
  }
};

Slots column_slots(double centre, double column_width, std::size_t count) {
  Slots slots;
  slots.centre = centre;
  slots.count = std::max<std::size_t>(count, 1);
  slots.slot_width = column_width * 0.9 / static_cast<double>(slots.count);
  slots.bar_length = std::min(slots.slot_width * 0.75, MAX_BAR_LENGTH);
  return slots;
}

// The length of the segment from (x0, y0) to (x1, y1) inside `box`, by
// Liang and Barsky's clipping; 0 when it misses the box or only touches it.
double length_inside(const ProfileBox& box, double x0, double y0, double x1, double y1) {
  const double dx = x1 - x0, dy = y1 - y0;
  double enter = 0, leave = 1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {x0 - box.left, box.right() - x0, y0 - box.top, box.bottom() - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return 0.0;  // parallel to this edge, outside it or on it
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      enter = std::max(enter, t);
    else
      leave = std::min(leave, t);
  }
  if (enter >= leave) return 0.0;
  const double length = (leave - enter) * std::hypot(dx, dy);
  return length > 1e-9 ? length : 0.0;
}

class LabelPlacer {
 public:
  LabelPlacer(const ProfileMetrics& metrics, ProfileBox bounds) : metrics_(metrics), bounds_(bounds) {}

  void add_obstacle(const ProfileBox& box) { obstacles_.push_back(box); }
  // A line the labels keep clear of, as thick as it is drawn.
  void add_line(double x0, double y0, double x1, double y1) { lines_.push_back({x0, y0, x1, y1}); }

  ProfileBox size_of(const std::vector<std::string>& lines) const {
    double width = 0;
    for (const std::string& line : lines) width = std::max(width, metrics_.width(line));
    return {0, 0, width + 2, metrics_.line_height * static_cast<double>(lines.size())};
  }

  // How much `box` overlaps what is placed: areas of boxes, and lines
  // counted as a line's length inside it times a line of text.
  double crowding(const ProfileBox& box) const {
    double overlap = 0;
    for (const ProfileBox& obstacle : obstacles_) overlap += overlap_area(box, obstacle);
    const ProfileBox widened{box.left - LINE_CLEARANCE, box.top - LINE_CLEARANCE, box.width + 2 * LINE_CLEARANCE,
                             box.height + 2 * LINE_CLEARANCE};
    for (const Line& line : lines_)
      overlap += length_inside(widened, line.x0, line.y0, line.x1, line.y1) * metrics_.line_height;
    return overlap;
  }

  // Places `box` (its size) at the first of the candidate top-left corners
  // that overlaps nothing placed, or else the one that overlaps least.
  ProfileBox place(ProfileBox box, const std::vector<std::pair<double, double>>& corners) {
    ProfileBox best = box;
    double best_overlap = std::numeric_limits<double>::infinity();
    for (const auto& [left, top] : corners) {
      ProfileBox candidate = box;
      candidate.left = std::clamp(left, bounds_.left, std::max(bounds_.left, bounds_.right() - box.width));
      candidate.top = std::clamp(top, bounds_.top, std::max(bounds_.top, bounds_.bottom() - box.height));
      const double overlap = crowding(candidate);
      if (overlap < best_overlap) {
        best = candidate;
        best_overlap = overlap;
      }
      if (overlap == 0) break;
    }
    obstacles_.push_back(best);
    overlap_ += best_overlap;
    return best;
  }

  // How much the labels placed overlap the others, the bars and the lines:
  // 0 when each found a free place.
  double overlap() const { return overlap_; }

 private:
  struct Line {
    double x0, y0, x1, y1;
  };
  const ProfileMetrics& metrics_;
  ProfileBox bounds_;
  std::vector<ProfileBox> obstacles_;
  std::vector<Line> lines_;
  double overlap_ = 0;
};

// Where a value label may go: above its bar, then higher, then below it
// (between the connectors that leave a transition state downwards), then
// beside it.
std::vector<std::pair<double, double>> value_corners(const ProfileBar& bar, const ProfileBox& size,
                                                     double line_height) {
  const double centre = (bar.x0 + bar.x1) / 2;
  std::vector<std::pair<double, double>> corners;
  for (int step = 0; step <= 4; ++step)
    corners.emplace_back(centre - size.width / 2, bar.y - GAP - size.height - step * line_height / 2);
  corners.emplace_back(centre - size.width / 2, bar.y + GAP);
  corners.emplace_back(bar.x1 + GAP, bar.y - size.height / 2);
  corners.emplace_back(bar.x0 - GAP - size.width, bar.y - size.height / 2);
  return corners;
}

using Corners = std::vector<std::pair<double, double>>;

// Below the bar from x0 to x1 at `y`: just below, then lower, then stacked
// under its neighbours' names, one label lower per run in the column.
void add_below(Corners& corners, double x0, double x1, double y, const ProfileBox& size, double line_height,
               std::size_t run_count) {
  const double centre = (x0 + x1) / 2;
  for (int step = 0; step <= 4; ++step) corners.emplace_back(centre - size.width / 2, y + GAP + step * line_height / 2);
  for (std::size_t labels = 1; labels <= std::max<std::size_t>(run_count, 2); ++labels)
    corners.emplace_back(centre - size.width / 2, y + GAP + static_cast<double>(labels) * size.height);
}

// Above what stands over the bar from x0 to x1 (its value label, whose top
// is `top`): just above, then higher, then stacked over its neighbours' names,
// then stacked over the highest value label of its column (whose top is
// `column_top`).
void add_above(Corners& corners, double x0, double x1, double top, double column_top, const ProfileBox& size,
               double line_height, std::size_t run_count) {
  const double centre = (x0 + x1) / 2;
  for (int step = 0; step <= 4; ++step)
    corners.emplace_back(centre - size.width / 2, top - size.height - step * line_height / 2);
  const std::size_t most = std::max<std::size_t>(run_count, 2);
  for (std::size_t labels = 1; labels <= most; ++labels)
    corners.emplace_back(centre - size.width / 2, top - static_cast<double>(labels + 1) * size.height);
  for (std::size_t labels = 1; labels <= most; ++labels)
    corners.emplace_back(centre - size.width / 2, column_top - static_cast<double>(labels) * size.height);
}

void add_beside(Corners& corners, double x0, double x1, double y, const ProfileBox& size) {
  corners.emplace_back(x1 + GAP, y - size.height / 2);
  corners.emplace_back(x0 - GAP - size.width, y - size.height / 2);
}

// The lines of the name labels of one column whose slots hold `names`, left
// to right, on one side of their bars: neighbours with the same name share one
// label; when `stacked`, labels wider than a slot cannot stand side by side
// and stack, so their lines add up. None for no names.
std::size_t name_lines_of_column(const std::vector<std::string>& names, const Slots& slots, double column_width,
                                 const ProfileMetrics& metrics, bool stacked_names) {
  std::size_t most = 0, stacked = 0;
  double widest = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0 && names[i] == names[i - 1]) continue;
    const std::vector<std::string> lines = name_lines(names[i]);
    most = std::max(most, lines.size());
    stacked += lines.size();
    for (const std::string& line : lines)
      widest = std::max(widest, metrics.width(elided(line, column_width * 0.95, metrics.width)) + 2);
  }
  return stacked_names && widest > slots.slot_width ? std::max(most, stacked) : most;
}

// Whether a state's name goes above its bar: when every connector at the bar
// runs down from it (a transition state over its reactants and products), the
// room above is free and the room below is crossed.
bool name_above(const ProfileRun& run, ProfileState state) {
  switch (state) {
    case ProfileState::reactants:
      return finite(run.barrier) && run.barrier < 0;
    case ProfileState::transition_state:
      return finite(run.barrier) && run.barrier > 0 && (!finite(run.reaction) || run.reaction < run.barrier);
    case ProfileState::products:
      return finite(run.reaction) && finite(run.barrier) && run.reaction > run.barrier;
  }
  return false;
}

struct ValueRange {
  double low = 0, high = 0;
};

// The levels' values with the reactants' 0, at least 1 kcal/mol wide.
ValueRange level_range(const std::vector<ProfileRun>& runs) {
  ValueRange range;
  for (const ProfileRun& run : runs)
    for (double value : {run.barrier, run.reaction})
      if (finite(value)) {
        range.low = std::min(range.low, value);
        range.high = std::max(range.high, value);
      }
  if (range.high - range.low < 1.0) {
    const double middle = (range.low + range.high) / 2;
    range = {middle - 0.5, middle + 0.5};
  }
  return range;
}

std::vector<ProfileTick> axis_ticks(double axis_min, double axis_max, const ProfileBox& frame) {
  std::vector<ProfileTick> ticks;
  const double step = nice_step(axis_max - axis_min, 6);
  for (double k = std::ceil(axis_min / step); k * step <= axis_max; k += 1) {
    const double value = k * step;
    const double y = frame.bottom() - (value - axis_min) / (axis_max - axis_min) * frame.height;
    ticks.push_back({value, y, tick_text(value, step)});
  }
  return ticks;
}

std::vector<ProfileLegendEntry> legend_entries(const std::vector<ProfileRun>& runs, const ProfileMetrics& metrics,
                                               double left, double right, double top, double& bottom) {
  std::vector<ProfileLegendEntry> legend;
  bottom = top;
  if (runs.size() < 2) return legend;
  double x = left;
  double row_top = top;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const std::string text = elided(runs[i].title, right - left - SWATCH_WIDTH - GAP - 2, metrics.width);
    const double text_width = metrics.width(text) + 2;
    const double entry_width = SWATCH_WIDTH + GAP + text_width;
    if (x > left && x + entry_width > right) {
      x = left;
      row_top += metrics.line_height + GAP;
    }
    ProfileLegendEntry entry;
    entry.run = i;
    entry.text = text;
    entry.swatch = {x, row_top + metrics.line_height / 2 - BAR_HALF_THICKNESS, SWATCH_WIDTH, 2 * BAR_HALF_THICKNESS};
    entry.text_box = {x + SWATCH_WIDTH + GAP, row_top, text_width, metrics.line_height};
    legend.push_back(entry);
    x += entry_width + LEGEND_SPACING;
  }
  bottom = row_top + metrics.line_height;
  return legend;
}

}  // namespace

bool ProfileBox::overlaps(const ProfileBox& other) const { return overlap_area(*this, other) > 0; }

namespace {

// The title, the axis title, the legend and the frame under them, with room
// for tick texts `tick_width` wide left of the axis.
void lay_out_frame(ProfileLayout& layout, const std::vector<ProfileRun>& runs, ProfileQuantity quantity,
                   const std::string& title, double width, double height, const ProfileMetrics& metrics,
                   double tick_width) {
  const double line = metrics.line_height;
  // A title wider than the picture (the titles of several runs joined) ends in "…".
  const auto title_width_of = [&metrics](std::string_view text) {
    return metrics.title_width ? metrics.title_width(text) : metrics.width(text) * TITLE_SCALE;
  };
  layout.title = elided(title, width - 2 * PADDING - 2, title_width_of);
  layout.axis_title = profile_axis_title(quantity);
  const double title_height = line * TITLE_SCALE;
  const double title_width = title_width_of(layout.title) + 2;
  layout.title_box = {(width - title_width) / 2, PADDING, title_width, title_height};

  const double frame_left = PADDING + line + 2 * GAP + tick_width + TICK_LENGTH + GAP;
  layout.axis_title_x = PADDING + line / 2;

  double legend_bottom = 0;
  layout.legend =
      legend_entries(runs, metrics, frame_left, width - PADDING, layout.title_box.bottom() + GAP, legend_bottom);
  const double frame_top = (layout.legend.empty() ? layout.title_box.bottom() : legend_bottom) + 2 * GAP;
  layout.frame = {frame_left, frame_top, std::max(1.0, width - PADDING - frame_left),
                  std::max(1.0, height - PADDING - frame_top)};
}

// The three columns: one reactant bar per distinct reactants' name, in order
// of first use, and one transition-state and one product bar per run.
struct Columns {
  std::vector<std::string> reactant_names;
  std::vector<std::size_t> reactant_slot;  // per run: its reactant bar
  std::vector<std::size_t> slot_of_run;    // per run: its slot among the transition states and the products
  double width = 0;
  Slots reactants, transition_states, products;

  // Whether several runs share run `run`'s reactant bar.
  bool reactants_shared(std::size_t run) const {
    return std::count(reactant_slot.begin(), reactant_slot.end(), reactant_slot[run]) > 1;
  }
  // Whether the name of reactant bar `bar` goes above it: for every run that starts there.
  bool reactant_name_above(const std::vector<ProfileRun>& runs, std::size_t bar) const {
    for (std::size_t i = 0; i < runs.size(); ++i)
      if (reactant_slot[i] == bar && !name_above(runs[i], ProfileState::reactants)) return false;
    return true;
  }
};

Columns columns_of(const std::vector<ProfileRun>& runs, const ProfileBox& frame) {
  Columns columns;
  columns.reactant_slot.resize(runs.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    auto found = std::find(columns.reactant_names.begin(), columns.reactant_names.end(), runs[i].reactants);
    columns.reactant_slot[i] = static_cast<std::size_t>(found - columns.reactant_names.begin());
    if (found == columns.reactant_names.end()) columns.reactant_names.push_back(runs[i].reactants);
  }
  for (std::size_t i = 0; i < runs.size(); ++i) columns.slot_of_run.push_back(i);
  columns.width = frame.width / 3;
  auto column_centre = [&](int column) { return frame.left + columns.width * (column + 0.5); };
  columns.reactants = column_slots(column_centre(0), columns.width, columns.reactant_names.size());
  columns.transition_states = column_slots(column_centre(1), columns.width, runs.size());
  columns.products = column_slots(column_centre(2), columns.width, runs.size());
  return columns;
}

// Where the levels go up and down the frame: room for a value label and the
// names that stand above their bars over the highest level, and for the name
// labels below the lowest (any column's levels may be the lowest or highest).
struct LevelScale {
  double low = 0;  // the lowest value, at level_bottom
  double level_top = 0, level_bottom = 0;
  double per_unit = 0;  // pixels per kcal/mol

  double y_of(double value) const { return level_bottom - (value - low) * per_unit; }
};

// The lines of the names above (`above`) or below the bars, the most that any
// column needs.
std::size_t name_lines_on_side(const std::vector<ProfileRun>& runs, const Columns& columns,
                               const ProfileMetrics& metrics, bool stacked_names, bool above) {
  std::vector<std::string> reactant_names, ts_names, product_names;
  for (std::size_t g = 0; g < columns.reactant_names.size(); ++g)
    if (columns.reactant_name_above(runs, g) == above) reactant_names.push_back(columns.reactant_names[g]);
  for (const ProfileRun& run : runs) {
    if (name_above(run, ProfileState::transition_state) == above) ts_names.push_back(run.transition_state);
    if (name_above(run, ProfileState::products) == above) product_names.push_back(run.products);
  }
  return std::max({name_lines_of_column(reactant_names, columns.reactants, columns.width, metrics, stacked_names),
                   name_lines_of_column(ts_names, columns.transition_states, columns.width, metrics, stacked_names),
                   name_lines_of_column(product_names, columns.products, columns.width, metrics, stacked_names)});
}

// Whether the levels leave room for the names of a column stacked below its
// lowest level and above its highest, when they are too wide to stand side by side.
struct NameRoom {
  bool stacked_below = false;
  bool stacked_above = false;
};

LevelScale level_scale(const std::vector<ProfileRun>& runs, const Columns& columns, const ProfileBox& frame,
                       const ProfileMetrics& metrics, NameRoom room) {
  const ValueRange range = level_range(runs);
  const std::size_t lines_below =
      std::max<std::size_t>(1, name_lines_on_side(runs, columns, metrics, room.stacked_below, false));
  const std::size_t lines_above = name_lines_on_side(runs, columns, metrics, room.stacked_above, true);
  LevelScale scale;
  scale.low = range.low;
  scale.level_top = frame.top + metrics.line_height + 2 * GAP;
  if (lines_above > 0) scale.level_top += metrics.line_height * static_cast<double>(lines_above) + GAP;
  scale.level_bottom =
      std::max(scale.level_top + 1, frame.bottom() - metrics.line_height * static_cast<double>(lines_below) - 2 * GAP);
  scale.per_unit = (scale.level_bottom - scale.level_top) / (range.high - range.low);
  return scale;
}

// The y axis's ends and ticks for the levels' scale.
void lay_out_axis(ProfileLayout& layout, const std::vector<ProfileRun>& runs, const LevelScale& scale) {
  const ValueRange range = level_range(runs);
  const ProfileBox& frame = layout.frame;
  layout.axis_max = range.high + (scale.level_top - frame.top) / scale.per_unit;
  layout.axis_min = range.low - (frame.bottom() - scale.level_bottom) / scale.per_unit;
  layout.ticks = axis_ticks(layout.axis_min, layout.axis_max, frame);
}

// A name label still to be placed, below the bar (or gap note) it names, or
// above the bar's value label.
struct PendingName {
  std::size_t run;
  ProfileState state;
  std::vector<std::string> lines;
  double x0, x1, y;  // the bar's ends and height, or the bottom of a gap note
  bool shared = false;
  bool above = false;
  double top = 0;         // the top of the value label over the bar
  double column_top = 0;  // the top of the highest value label in the bar's column
};

// A level that is not finite: a note in the gap where its bar would be.
struct PendingGap {
  std::size_t run;
  ProfileState state;
  double x0, x1;
};

ProfileBar bar_at(const Slots& slots, std::size_t i, std::size_t run, ProfileState state, double y, double value) {
  const double centre = slots.slot_centre(i);
  return ProfileBar{run, state, centre - slots.bar_length / 2, centre + slots.bar_length / 2, y, value};
}

// The bars and their connectors, run by run; a level that is not finite
// gets no bar but an entry in `gaps`.
void lay_out_bars(ProfileLayout& layout, const std::vector<ProfileRun>& runs, const Columns& columns,
                  const LevelScale& scale, std::vector<PendingGap>& gaps) {
  for (std::size_t g = 0; g < columns.reactant_names.size(); ++g) {
    const std::size_t first = static_cast<std::size_t>(
        std::find(columns.reactant_slot.begin(), columns.reactant_slot.end(), g) - columns.reactant_slot.begin());
    layout.bars.push_back(bar_at(columns.reactants, g, first, ProfileState::reactants, scale.y_of(0.0), 0.0));
  }
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const ProfileRun& run = runs[i];
    std::optional<std::size_t> previous = columns.reactant_slot[i];  // the index of the last bar of the run
    for (const auto& [state, value, slots] :
         {std::tuple{ProfileState::transition_state, run.barrier, &columns.transition_states},
          std::tuple{ProfileState::products, run.reaction, &columns.products}}) {
      if (!finite(value)) {
        // A gap with a note, never a level at 0; no connector reaches it.
        const double centre = slots->slot_centre(columns.slot_of_run[i]);
        gaps.push_back({i, state, centre - slots->bar_length / 2, centre + slots->bar_length / 2});
        previous.reset();
        continue;
      }
      const ProfileBar bar = bar_at(*slots, columns.slot_of_run[i], i, state, scale.y_of(value), value);
      if (previous) {
        const ProfileBar& from = layout.bars[*previous];
        layout.connectors.push_back({i, from.x1, from.y, bar.x0, bar.y});
      }
      previous = layout.bars.size();
      layout.bars.push_back(bar);
    }
  }
}

// How many times a connector runs into a bar other than the two it joins.
std::size_t connector_crossings(const ProfileLayout& layout) {
  std::size_t crossings = 0;
  for (const ProfileConnector& line : layout.connectors)
    for (const ProfileBar& bar : layout.bars) {
      const bool joined = (bar.x1 == line.x0 && bar.y == line.y0) || (bar.x0 == line.x1 && bar.y == line.y1);
      const ProfileBox box{bar.x0, bar.y - BAR_HALF_THICKNESS, bar.x1 - bar.x0, 2 * BAR_HALF_THICKNESS};
      crossings += !joined && length_inside(box, line.x0, line.y0, line.x1, line.y1) > 0;
    }
  return crossings;
}

// The runs' order among the transition states and the products, and their
// bars' length: as given, unless there a connector runs into another run's
// bar (a channel's line to a higher transition state passes its neighbour's).
// Then shorter bars, leaving the lines more room between neighbours, and
// after them other orders (for up to six runs) are tried, and the first
// layout that lets no line cross a bar is taken; when none does, the given
// one stays, in the order the legend lists the runs.
void order_slots(Columns& columns, const std::vector<ProfileRun>& runs, const LevelScale& scale) {
  const auto crossings_of = [&](const Columns& tried) {
    ProfileLayout bars;
    std::vector<PendingGap> gaps;
    lay_out_bars(bars, runs, tried, scale, gaps);
    return connector_crossings(bars);
  };
  if (crossings_of(columns) == 0) return;
  const auto shortened = [&columns](double factor) {
    Columns tried = columns;
    for (Slots* slots : {&tried.transition_states, &tried.products})
      slots->bar_length = std::min(slots->bar_length, std::max(MIN_BAR_LENGTH, slots->bar_length * factor));
    return tried;
  };
  constexpr double FACTORS[] = {1.0, 0.75, 0.55};
  for (double factor : FACTORS)
    if (const Columns tried = shortened(factor); crossings_of(tried) == 0) {
      columns = tried;
      return;
    }
  if (runs.size() > 6) return;
  for (double factor : FACTORS) {
    Columns tried = shortened(factor);
    while (std::next_permutation(tried.slot_of_run.begin(), tried.slot_of_run.end()))
      if (crossings_of(tried) == 0) {
        columns = tried;
        return;
      }
  }
}

const std::string& state_name(const ProfileRun& run, ProfileState state) {
  return state == ProfileState::reactants  ? run.reactants
         : state == ProfileState::products ? run.products
                                           : run.transition_state;
}

// Each gap's note, half-way up the levels; its name is left in `names`.
void lay_out_gaps(ProfileLayout& layout, const std::vector<ProfileRun>& runs, const std::vector<PendingGap>& gaps,
                  ProfileQuantity quantity, const LevelScale& scale, LabelPlacer& placer,
                  std::vector<PendingName>& names) {
  const double gap_y = (scale.level_top + scale.level_bottom) / 2;
  for (const PendingGap& gap : gaps) {
    const double centre = (gap.x0 + gap.x1) / 2;
    const std::vector<std::string> note = {profile_gap_note(quantity, gap.state == ProfileState::transition_state)};
    ProfileBox box = placer.size_of(note);
    ProfileLabel label{ProfileLabelKind::gap_note, gap.run, gap.state, note, {}};
    label.box = placer.place(box, {{centre - box.width / 2, gap_y - box.height / 2},
                                   {centre - box.width / 2, gap_y - box.height * 2},
                                   {centre - box.width / 2, gap_y + box.height}});
    layout.labels.push_back(label);
    names.push_back({gap.run, gap.state, name_lines(state_name(runs[gap.run], gap.state)), gap.x0, gap.x1,
                     label.box.bottom(), false, false, label.box.top - GAP / 2});
  }
}

// Each bar's value label, above it; its name is left in `names`.
void lay_out_values(ProfileLayout& layout, const std::vector<ProfileRun>& runs, const Columns& columns,
                    double line_height, LabelPlacer& placer, std::vector<PendingName>& names) {
  for (const ProfileBar& bar : layout.bars) {
    const std::vector<std::string> text = {profile_value_text(bar.value)};
    const ProfileBox size = placer.size_of(text);
    const ProfileBox box = placer.place(size, value_corners(bar, size, line_height));
    layout.labels.push_back({ProfileLabelKind::value, bar.run, bar.state, text, box});
    const bool reactants = bar.state == ProfileState::reactants;
    const bool above = reactants ? columns.reactant_name_above(runs, columns.reactant_slot[bar.run])
                                 : name_above(runs[bar.run], bar.state);
    names.push_back({bar.run, bar.state, name_lines(state_name(runs[bar.run], bar.state)), bar.x0, bar.x1, bar.y,
                     reactants && columns.reactants_shared(bar.run), above, std::min(box.top, bar.y) - GAP / 2});
  }
  for (PendingName& name : names) {
    name.column_top = name.top;
    for (const PendingName& other : names)
      if (other.state == name.state) name.column_top = std::min(name.column_top, other.top);
  }
}

// Neighbouring runs with the same state name (one file in several channels)
// share one name label below (or above) all their bars.
std::vector<PendingName> merged_names(std::vector<PendingName> names, const Columns& columns) {
  const auto slot = [&columns](const PendingName& name) {
    return name.state == ProfileState::reactants ? name.run : columns.slot_of_run[name.run];
  };
  std::stable_sort(names.begin(), names.end(), [&slot](const PendingName& a, const PendingName& b) {
    return a.state != b.state ? a.state < b.state : slot(a) < slot(b);
  });
  std::vector<PendingName> merged;
  std::size_t last_slot = 0;  // the slot of the last run that joined merged.back()
  for (const PendingName& name : names) {
    if (!merged.empty()) {
      PendingName& last = merged.back();
      if (name.state != ProfileState::reactants && last.state == name.state && last.lines == name.lines &&
          last.above == name.above && slot(name) == last_slot + 1) {
        last.x1 = name.x1;
        last.y = std::max(last.y, name.y);
        last.top = std::min(last.top, name.top);
        last.column_top = std::min(last.column_top, name.column_top);
        last.shared = true;
        last_slot = slot(name);
        continue;
      }
    }
    merged.push_back(name);
    last_slot = slot(name);
  }
  return merged;
}

// The name labels, on their side of their bars where they fit; true when one
// found no place there.
bool lay_out_names(ProfileLayout& layout, std::vector<PendingName> names, std::size_t run_count, double column_width,
                   const ProfileMetrics& metrics, LabelPlacer& placer) {
  bool names_aside = false;
  const double line = metrics.line_height;
  for (PendingName& name : names) {
    for (std::string& text : name.lines) text = elided(text, column_width * 0.95, metrics.width);
    const ProfileBox size = placer.size_of(name.lines);
    Corners corners;
    if (name.above) {
      add_above(corners, name.x0, name.x1, name.top, name.column_top, size, line, run_count);
      add_below(corners, name.x0, name.x1, name.y, size, line, run_count);
    } else {
      add_below(corners, name.x0, name.x1, name.y, size, line, run_count);
    }
    add_beside(corners, name.x0, name.x1, name.y, size);
    if (!name.above) add_above(corners, name.x0, name.x1, name.top, name.column_top, size, line, run_count);
    const ProfileBox box = placer.place(size, corners);
    layout.labels.push_back({ProfileLabelKind::name, name.run, name.state, name.lines, box, name.shared});
    names_aside = names_aside || (name.above ? box.bottom() > name.top + 0.5 : box.top < name.y);
  }
  return names_aside;
}

// How crowded a layout is: what its labels overlap, then whether a name found
// no place on its side of its bar.
struct Crowding {
  double overlap = 0;
  bool names_aside = false;

  bool none() const { return overlap == 0 && !names_aside; }
  bool operator<(const Crowding& other) const {
    return overlap != other.overlap ? overlap < other.overlap : names_aside < other.names_aside;
  }
};

// The layout with room for tick texts `tick_width` wide left of the axis
// and for the name labels of a column as `room` says.
ProfileLayout layout_with_margins(const std::vector<ProfileRun>& runs, ProfileQuantity quantity,
                                  const std::string& title, double width, double height, const ProfileMetrics& metrics,
                                  double tick_width, NameRoom room, Crowding& crowding) {
  ProfileLayout layout;
  lay_out_frame(layout, runs, quantity, title, width, height, metrics, tick_width);
  Columns columns = columns_of(runs, layout.frame);
  const LevelScale scale = level_scale(runs, columns, layout.frame, metrics, room);
  order_slots(columns, runs, scale);
  lay_out_axis(layout, runs, scale);

  // Labels stay inside the frame and off its left edge, the axis.
  ProfileBox bounds = layout.frame;
  bounds.left += LINE_CLEARANCE + 1;
  bounds.width = std::max(1.0, bounds.width - LINE_CLEARANCE - 1);
  LabelPlacer placer(metrics, bounds);
  std::vector<PendingGap> gaps;
  lay_out_bars(layout, runs, columns, scale, gaps);
  for (const ProfileBar& bar : layout.bars)
    placer.add_obstacle({bar.x0, bar.y - BAR_HALF_THICKNESS, bar.x1 - bar.x0, 2 * BAR_HALF_THICKNESS});
  for (const ProfileConnector& connector : layout.connectors)
    placer.add_line(connector.x0, connector.y0, connector.x1, connector.y1);
  std::vector<PendingName> names;
  lay_out_gaps(layout, runs, gaps, quantity, scale, placer, names);
  // Value labels first: they are what the figure is read for.
  lay_out_values(layout, runs, columns, metrics.line_height, placer, names);
  const bool names_aside =
      lay_out_names(layout, merged_names(std::move(names), columns), runs.size(), columns.width, metrics, placer);
  crowding = {placer.overlap(), names_aside};
  return layout;
}

}  // namespace

ProfileLayout layout_energy_profile(const std::vector<ProfileRun>& runs, ProfileQuantity quantity,
                                    const std::string& title, double width, double height,
                                    const ProfileMetrics& metrics) {
  // The ticks follow from the frame's height, the left margin from the
  // ticks' texts: lay out with a first guess of their width, then again with
  // the widest tick text until the margin holds it. Room for stacked names
  // costs the levels height, so it is taken only when without it labels
  // overlap or a name has to stand beside its bar (where it would hide the
  // start of a connector), and only when it does better.
  const ValueRange range = level_range(runs);
  const double span = range.high - range.low;
  const double guess_step = nice_step(span * 1.6, 6);
  double tick_width = 0;
  for (double value : {range.low - span * 0.3, range.high + span * 0.3, range.low, range.high})
    tick_width =
        std::max(tick_width, metrics.width(tick_text(std::round(value / guess_step) * guess_step, guess_step)));
  ProfileLayout best;
  Crowding best_crowding;
  bool first = true;
  for (NameRoom room : {NameRoom{false, false}, NameRoom{true, false}, NameRoom{false, true}, NameRoom{true, true}}) {
    ProfileLayout layout;
    Crowding crowding;
    for (int pass = 0; pass < 3; ++pass) {
      layout = layout_with_margins(runs, quantity, title, width, height, metrics, tick_width, room, crowding);
      double widest = 0;
      for (const ProfileTick& tick : layout.ticks) widest = std::max(widest, metrics.width(tick.text));
      if (widest <= tick_width) break;
      tick_width = widest;
    }
    if (first || crowding < best_crowding) {
      best = std::move(layout);
      best_crowding = crowding;
      first = false;
    }
    if (best_crowding.none()) break;
  }
  best.crowded = best_crowding.overlap > 0 || connector_crossings(best) > 0;
  return best;
}

}  // namespace korvan
