#pragma once
// korvan-cli's pictures, the energy-profile diagram (`run --profile`,
// `batch --profiles`), the Arrhenius plot (`scan --plot`) and the
// concentrations over time (`simulate --plot`): PNG or SVG by
// the file's suffix, written atomically, rendered offscreen by the plotting
// module. A korvan-cli built without it refuses them as usage errors.

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/files/picture_size.h"
#include "core/profile/profile_run.h"

namespace korvan {

struct ScanResult;
struct NetworkSimulation;

// The usage error for a picture file named on the command line by `option`
// ("--profile", "--plot"): a suffix other than .png or .svg, or a korvan-cli
// built without the plotting module.
std::optional<std::string> picture_file_error(const std::string& option, const std::filesystem::path& path);

// The same for `--profile-format`: "png" or "svg".
std::optional<std::string> profile_format_error(const std::string& format);

// Writes pictures, with an offscreen Qt application from the first write to
// its own end (one for all the diagrams of a batch). Each write gives false,
// with "korvan-cli: Save error: {reason}" on `err`, when the file cannot be
// written.
class PictureWriter {
 public:
  PictureWriter();
  ~PictureWriter();
  PictureWriter(const PictureWriter&) = delete;
  PictureWriter& operator=(const PictureWriter&) = delete;

  bool write_energy_profile(const std::filesystem::path& path, const std::vector<ProfileRun>& runs,
                            ProfileQuantity quantity, const std::string& title, const PictureGeometry& geometry,
                            std::ostream& err);
  bool write_arrhenius_plot(const std::filesystem::path& path, const ScanResult& result,
                            const PictureGeometry& geometry, std::ostream& err);
  bool write_concentration_plot(const std::filesystem::path& path, const NetworkSimulation& simulation,
                                const PictureGeometry& geometry, std::ostream& err);

  // The plotting module's offscreen application; opaque.
  struct Application;

 private:
  std::unique_ptr<Application> application_;
  // The module could not be opened: reported once, not for every picture.
  bool module_failed_ = false;
};

}  // namespace korvan
