#pragma once
// korvan_plot_module, opened on a command's first picture and kept open for
// the process's life. It is looked for only where the object holding this
// code lies, korvan-cli (/proc/self/exe) or the Python extension (dladdr):
// beside it in the build tree, then in the installed library folder; never
// where the working folder or the environment says, so that nothing from
// outside chooses the code that runs.

#include <filesystem>
#include <string>

#include "plot/module/plot_module_table.h"

namespace korvan {

// The module's table; throws SaveError, "{why}: '{path}'", when the module
// cannot be opened or is of another build (`path` is the picture that was
// to be drawn).
const plot::PlotModuleTable& plot_module(const std::filesystem::path& path);

// The module's offscreen application, for this object's lifetime.
class PlotModuleApplication {
 public:
  explicit PlotModuleApplication(const plot::PlotModuleTable& module)
      : module_(module), application_(module.start_application()) {}
  ~PlotModuleApplication() { module_.end_application(application_); }
  PlotModuleApplication(const PlotModuleApplication&) = delete;
  PlotModuleApplication& operator=(const PlotModuleApplication&) = delete;

  const plot::PlotModuleTable& module() const { return module_; }

 private:
  const plot::PlotModuleTable& module_;
  void* application_;
};

}  // namespace korvan
