#include "cli/profile/profile_writer.h"

#include <ostream>

#include "cli/save_report.h"
#include "core/files/text_file_writer.h"
#ifdef KORVAN_WITH_PLOT
#include "cli/plot_module/plot_module_loader.h"
#include "core/files/picture_file_format.h"
#endif

namespace korvan {

#ifdef KORVAN_WITH_PLOT
struct ProfileWriter::Application : PlotModuleApplication {
  using PlotModuleApplication::PlotModuleApplication;
};
#else
struct ProfileWriter::Application {};
#endif

std::optional<std::string> profile_file_error(const std::string& option, const std::filesystem::path& path) {
#ifdef KORVAN_WITH_PLOT
  if (plot_file_format(path)) return std::nullopt;
  return option + ": the file name must end in .png or .svg: " + path.string();
#else
  (void)path;
  return option + ": this korvan-cli was built without the plotting module";
#endif
}

std::optional<std::string> profile_format_error(const std::string& format) {
  if (format == "png" || format == "svg") return std::nullopt;
  return "--profile-format: \"" + format + "\" is neither png nor svg";
}

ProfileWriter::ProfileWriter() = default;
ProfileWriter::~ProfileWriter() = default;

bool ProfileWriter::write(const std::filesystem::path& path, const std::vector<ProfileRun>& runs,
                          ProfileQuantity quantity, const std::string& title, std::ostream& err) {
#ifdef KORVAN_WITH_PLOT
  if (module_failed_) return false;
  try {
    const std::optional<PlotFileFormat> format = plot_file_format(path);
    if (!format) throw SaveError("Not a .png or .svg file name: '" + path.string() + "'");
    if (!application_) {
      module_failed_ = true;
      application_ = std::make_unique<Application>(plot_module(path));
      module_failed_ = false;
    }
    write_binary_file(path, application_->module().render_energy_profile(*format, runs, quantity, title));
    return true;
  } catch (const SaveError& error) {
    report_save_error(err, error);
  }
#else
  (void)path, (void)runs, (void)quantity, (void)title;
  err << "korvan-cli: this korvan-cli was built without the plotting module\n";
#endif
  return false;
}

}  // namespace korvan
