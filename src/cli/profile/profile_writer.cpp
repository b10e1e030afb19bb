#include "cli/profile/profile_writer.h"

#include <ostream>

#include "cli/save_report.h"
#include "core/files/text_file_writer.h"
#ifdef KORVAN_WITH_PLOT
#include "plot/energy_profile_chart.h"
#include "plot/offscreen_application.h"
#include "plot/plot_file.h"
#endif

namespace korvan {

#ifdef KORVAN_WITH_PLOT
struct ProfileWriter::Application {
  plot::OffscreenApplication application;
};
#else
struct ProfileWriter::Application {};
#endif

std::optional<std::string> profile_file_error(const std::string& option, const std::filesystem::path& path) {
#ifdef KORVAN_WITH_PLOT
  if (plot::plot_file_format(path)) return std::nullopt;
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
  if (!application_) application_ = std::make_unique<Application>();
  try {
    plot::write_energy_profile(path, runs, quantity, title);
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
