#include "cli/plot_module/plot_module_loader.h"

#include <dlfcn.h>

#include <system_error>
#include <variant>

#include "core/files/text_file_writer.h"

namespace korvan {
namespace {

// The folders to look in, relative to korvan-cli's own folder: its own (the
// build tree), then where the package installs the module.
std::vector<std::filesystem::path> module_candidates() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path folder = program.parent_path();
  return {folder / KORVAN_PLOT_MODULE_FILE,
          (folder / KORVAN_PLOT_MODULE_FROM_BINDIR / KORVAN_PLOT_MODULE_FILE).lexically_normal()};
}

std::string dl_error() {
  const char* text = dlerror();
  return text ? text : "unknown error";
}

// The table, or why there is none.
std::variant<const plot::PlotModuleTable*, std::string> open_module() {
  const std::vector<std::filesystem::path> candidates = module_candidates();
  if (candidates.empty()) return std::string("the folder of korvan-cli is unknown (/proc/self/exe)");
  // The first that exists; when none does, the installed one, whose dlerror
  // names where the module is missing.
  std::filesystem::path chosen = candidates.back();
  for (const std::filesystem::path& candidate : candidates) {
    std::error_code error;
    if (std::filesystem::exists(candidate, error)) {
      chosen = candidate;
      break;
    }
  }
  void* handle = dlopen(chosen.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return dl_error();
  const auto entry = reinterpret_cast<plot::PlotModuleEntry>(dlsym(handle, plot::PLOT_MODULE_ENTRY));
  if (!entry) return dl_error();
  const plot::PlotModuleTable* table = entry();
  if (!table || table->version != plot::PLOT_MODULE_VERSION)
    return chosen.string() + " is of another build of Korvan (table version " +
           std::to_string(table ? table->version : 0) + ", expected " + std::to_string(plot::PLOT_MODULE_VERSION) + ")";
  return table;  // never closed: Qt does not support being unloaded
}

}  // namespace

const plot::PlotModuleTable& plot_module(const std::filesystem::path& path) {
  static const std::variant<const plot::PlotModuleTable*, std::string> opened = open_module();
  if (const auto* why = std::get_if<std::string>(&opened))
    throw SaveError("Cannot load the plotting module (" + *why + "): '" + path.string() + "'");
  return *std::get<const plot::PlotModuleTable*>(opened);
}

}  // namespace korvan
