#pragma once
// The energy-profile diagram drawn with QPainter from the layout that
// korvan_core computes: the window shows it and korvan-cli writes it, alike.

#include <QByteArray>
#include <QFont>
#include <QSize>
#include <QSizeF>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files/picture_file_format.h"
#include "core/files/picture_size.h"
#include "core/profile/energy_profile_layout.h"
#include "core/profile/profile_run.h"

class QPainter;
class QRectF;

namespace korvan::plot {

// The size of a written diagram, pixels.
inline constexpr QSize ENERGY_PROFILE_SIZE{ENERGY_PROFILE_DEFAULT_SIZE.width, ENERGY_PROFILE_DEFAULT_SIZE.height};

// The labels' font: the window's Helvetica, sized in pixels so that PNG and
// SVG (whose resolutions differ) show the same picture. The title is drawn
// 1.25 times larger and bold. A picture too small for its labels in it is
// drawn in a somewhat smaller one.
QFont energy_profile_font();

// The diagram's layout in an area of `size` pixels, measured in
// energy_profile_font() or the smaller font the labels need there: what
// paint_energy_profile draws.
ProfileLayout energy_profile_layout(QSizeF size, const std::vector<ProfileRun>& runs, ProfileQuantity quantity,
                                    const std::string& title);

// Draws the diagram of `runs` into `area` (the picture is laid out for the
// area's size).
void paint_energy_profile(QPainter& painter, const QRectF& area, const std::vector<ProfileRun>& runs,
                          ProfileQuantity quantity, const std::string& title);

// The picture of a diagram when no size or resolution is asked for.
inline PictureGeometry default_energy_profile_geometry() {
  return picture_geometry({}, {}, ENERGY_PROFILE_DEFAULT_SIZE);
}

// The bytes of a PNG or SVG of `geometry`.
QByteArray render_energy_profile(PlotFileFormat format, const std::vector<ProfileRun>& runs, ProfileQuantity quantity,
                                 const std::string& title,
                                 const PictureGeometry& geometry = default_energy_profile_geometry());

// A PNG or SVG (by the suffix) of `geometry`, written atomically; throws SaveError.
void write_energy_profile(const std::filesystem::path& path, const std::vector<ProfileRun>& runs,
                          ProfileQuantity quantity, const std::string& title,
                          const PictureGeometry& geometry = default_energy_profile_geometry());

}  // namespace korvan::plot
