#include "cli/picture/picture_writer.h"

#include <functional>
#include <ostream>

#include "cli/failure_report.h"
#include "cli/save_report.h"
#include "core/files/text_file_writer.h"
#ifdef KORVAN_WITH_PLOT
#include "cli/picture/plot_module_loader.h"
#include "core/files/picture_file_format.h"
#include "core/plot/arrhenius_plot.h"
#include "core/plot/concentration_plot.h"
#endif

namespace korvan {
#ifndef KORVAN_WITH_PLOT
namespace {

constexpr const char* WITHOUT_PLOTTING = "this korvan-cli was built without the plotting module";

}  // namespace
#endif

#ifdef KORVAN_WITH_PLOT
struct PictureWriter::Application : PlotModuleApplication {
  using PlotModuleApplication::PlotModuleApplication;
};
#else
struct PictureWriter::Application {};
#endif

std::optional<std::string> picture_file_error(const std::string& option, const std::filesystem::path& path) {
#ifdef KORVAN_WITH_PLOT
  if (plot_file_format(path)) return std::nullopt;
  return option + ": the file name must end in .png or .svg: " + path.string();
#else
  (void)path;
  return option + ": " + WITHOUT_PLOTTING;
#endif
}

std::optional<std::string> profile_format_error(const std::string& format) {
  if (format == "png" || format == "svg") return std::nullopt;
  return "--profile-format: \"" + format + "\" is neither png nor svg";
}

PictureWriter::PictureWriter() = default;
PictureWriter::~PictureWriter() = default;

#ifdef KORVAN_WITH_PLOT
namespace {

// The picture's bytes from the module in the file's format; throws SaveError.
using Render = std::function<std::string(const plot::PlotModuleTable& module, PlotFileFormat format)>;

bool write_picture(const std::filesystem::path& path, const Render& render,
                   std::unique_ptr<PictureWriter::Application>& application, bool& module_failed, std::ostream& err) {
  if (module_failed) return false;
  try {
    const std::optional<PlotFileFormat> format = plot_file_format(path);
    if (!format) throw SaveError("Not a .png or .svg file name: '" + path.string() + "'");
    if (!application) {
      module_failed = true;
      application = std::make_unique<PictureWriter::Application>(plot_module(path));
      module_failed = false;
    }
    write_binary_file(path, render(application->module(), *format));
    return true;
  } catch (const SaveError& error) {
    report_save_error(err, error);
  }
  return false;
}

}  // namespace

bool PictureWriter::write_energy_profile(const std::filesystem::path& path, const std::vector<ProfileRun>& runs,
                                         ProfileQuantity quantity, const std::string& title,
                                         const PictureGeometry& geometry, std::ostream& err) {
  return write_picture(
      path,
      [&](const plot::PlotModuleTable& module, PlotFileFormat format) {
        return module.render_energy_profile(format, runs, quantity, title, geometry);
      },
      application_, module_failed_, err);
}

bool PictureWriter::write_arrhenius_plot(const std::filesystem::path& path, const ScanResult& result,
                                         const PictureGeometry& geometry, std::ostream& err) {
  return write_picture(
      path,
      [&](const plot::PlotModuleTable& module, PlotFileFormat format) {
        return module.render_arrhenius_plot(format, arrhenius_plot(result), geometry);
      },
      application_, module_failed_, err);
}

bool PictureWriter::write_concentration_plot(const std::filesystem::path& path, const NetworkSimulation& simulation,
                                             const PictureGeometry& geometry, std::ostream& err) {
  return write_picture(
      path,
      [&](const plot::PlotModuleTable& module, PlotFileFormat format) {
        return module.render_concentration_plot(format, concentration_plot(simulation), geometry);
      },
      application_, module_failed_, err);
}
#else
bool PictureWriter::write_energy_profile(const std::filesystem::path&, const std::vector<ProfileRun>&, ProfileQuantity,
                                         const std::string&, const PictureGeometry&, std::ostream& err) {
  err << CLI_PREFIX << WITHOUT_PLOTTING << '\n';
  return false;
}

bool PictureWriter::write_arrhenius_plot(const std::filesystem::path&, const ScanResult&, const PictureGeometry&,
                                         std::ostream& err) {
  err << CLI_PREFIX << WITHOUT_PLOTTING << '\n';
  return false;
}

bool PictureWriter::write_concentration_plot(const std::filesystem::path&, const NetworkSimulation&,
                                             const PictureGeometry&, std::ostream& err) {
  err << CLI_PREFIX << WITHOUT_PLOTTING << '\n';
  return false;
}
#endif

}  // namespace korvan
