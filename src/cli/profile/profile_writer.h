#pragma once
// Writes energy-profile diagrams as PNG or SVG files, atomically, for the
// command line.

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/profile/profile_run.h"

namespace korvan {

// The usage error for a diagram file named on the command line: a suffix
// other than .png or .svg, or a korvan-cli built without the plotting
// module. `option` names it ("--profile").
std::optional<std::string> profile_file_error(const std::string& option, const std::filesystem::path& path);

// The same for `--profile-format`: "png" or "svg".
std::optional<std::string> profile_format_error(const std::string& format);

// Writes diagrams, with an offscreen Qt application from the first write to
// its own end (one for all the diagrams of a batch).
class ProfileWriter {
 public:
  ProfileWriter();
  ~ProfileWriter();
  ProfileWriter(const ProfileWriter&) = delete;
  ProfileWriter& operator=(const ProfileWriter&) = delete;

  // False, with "korvan-cli: Save error: {reason}" on `err`, when the file
  // cannot be written. A plotting module that cannot be loaded is reported
  // at the first write only; the later ones give false at once.
  bool write(const std::filesystem::path& path, const std::vector<ProfileRun>& runs, ProfileQuantity quantity,
             const std::string& title, std::ostream& err);

 private:
  struct Application;
  std::unique_ptr<Application> application_;
  bool module_failed_ = false;
};

}  // namespace korvan
