#pragma once
// The entry points of korvan_plot_module: the plotting of korvan-cli as a
// module that korvan-cli opens with dlopen only when a command draws a
// picture, so that its start-up loads no Qt library. No Qt type appears here.
//
// The module and korvan-cli are built together from one tree, so C++ types
// cross the boundary; PLOT_MODULE_VERSION, the table's first field, tells
// korvan-cli that a module of another build lies where it looks. The build
// derives it from the version and from this header and those of the types
// in the table (src/plot/CMakeLists.txt).

#include <string>
#include <vector>

#include "core/files/picture_file_format.h"
#include "core/files/picture_size.h"
#include "core/profile/profile_run.h"
#include "plot/module/plot_module_version.h"

namespace korvan {
struct ArrheniusPlot;
struct ConcentrationPlot;
}  // namespace korvan

namespace korvan::plot {

struct PlotModuleTable {
  int version;
  // An offscreen Qt application, which the charts need to exist while they
  // are drawn: one from the first picture to the end (a batch's diagrams
  // share it). Ended by end_application.
  void* (*start_application)();
  void (*end_application)(void* application);
  // The picture's bytes, as plot::render_energy_profile and
  // plot::render_arrhenius_plot and plot::render_concentration_plot draw
  // them for the window.
  std::string (*render_energy_profile)(PlotFileFormat format, const std::vector<ProfileRun>& runs,
                                       ProfileQuantity quantity, const std::string& title,
                                       const PictureGeometry& geometry);
  std::string (*render_arrhenius_plot)(PlotFileFormat format, const ArrheniusPlot& plot,
                                       const PictureGeometry& geometry);
  std::string (*render_concentration_plot)(PlotFileFormat format, const ConcentrationPlot& plot,
                                           const PictureGeometry& geometry);
};

// The one symbol the module exports, by this name.
inline constexpr char PLOT_MODULE_ENTRY[] = "korvan_plot_module_table";
using PlotModuleEntry = const PlotModuleTable* (*)();

}  // namespace korvan::plot
