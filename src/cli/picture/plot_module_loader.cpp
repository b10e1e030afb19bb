#include "cli/picture/plot_module_loader.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <system_error>
#include <variant>

#include "core/files/text_file_writer.h"

namespace korvan {
namespace {

// The object that holds this code and where, relative to its folder, the
// package installs the module: korvan-cli (the program itself, whose link map
// has no name and whose dladdr name is only argv[0]) or the Python extension.
struct LoaderObject {
  std::filesystem::path path;
  const char* module_from_folder;
};

std::optional<LoaderObject> loader_object() {
  static const char anchor = 0;
  Dl_info info{};
  link_map* map = nullptr;
  if (dladdr1(&anchor, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0 || !map) return std::nullopt;
  std::error_code error;
  if (map->l_name[0] == '\0') {
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return LoaderObject{std::move(program), KORVAN_PLOT_MODULE_FROM_BINDIR};
  }
  std::filesystem::path library = std::filesystem::absolute(map->l_name, error);
  if (error) return std::nullopt;
  return LoaderObject{std::move(library), KORVAN_PLOT_MODULE_FROM_PYTHON_PACKAGE};
}

// The folders to look in, relative to the folder of the object that holds
// this code: its own (the build tree puts the module beside korvan-cli and
// beside the Python extension), then where the package installs the module.
std::vector<std::filesystem::path> module_candidates() {
  const std::optional<LoaderObject> object = loader_object();
  if (!object) return {};
  const std::filesystem::path folder = object->path.parent_path();
  return {folder / KORVAN_PLOT_MODULE_FILE,
          (folder / object->module_from_folder / KORVAN_PLOT_MODULE_FILE).lexically_normal()};
}

std::string dl_error() {
  const char* text = dlerror();
  return text ? text : "unknown error";
}

// Why the file at `path` cannot be the module, or nothing when it can: a
// module cut short (an install that was interrupted) is mapped by dlopen and
// kills the process with SIGBUS on first use, and a named pipe in its place
// blocks dlopen for ever. Its ELF headers give the size it must have.
std::optional<std::string> module_file_fault(const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;  // dlopen says why
  struct Closer {
    int descriptor;
    ~Closer() { ::close(descriptor); }
  } closer{descriptor};
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return path.string() + ": not a regular file";
  const auto size = static_cast<std::uint64_t>(status.st_size);
  const auto read_at = [descriptor](void* into, std::size_t bytes, std::uint64_t offset) {
    return ::pread(descriptor, into, bytes, static_cast<off_t>(offset)) == static_cast<ssize_t>(bytes);
  };
  Elf64_Ehdr header{};
  if (!read_at(&header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != ELFCLASS64)
    return path.string() + ": not a 64-bit ELF library";
  const std::string cut = path.string() + ": cut short (" + std::to_string(size) + " bytes";
  std::uint64_t needed = std::max<std::uint64_t>(header.e_shoff + std::uint64_t{header.e_shnum} * header.e_shentsize,
                                                 header.e_phoff + std::uint64_t{header.e_phnum} * header.e_phentsize);
  if (needed > size) return cut + ", its headers need " + std::to_string(needed) + ")";
  for (std::uint16_t i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment{};
    if (!read_at(&segment, sizeof segment, header.e_phoff + std::uint64_t{i} * header.e_phentsize)) return cut + ")";
    needed = std::max<std::uint64_t>(needed, segment.p_offset + segment.p_filesz);
  }
  if (needed > size) return cut + ", its segments need " + std::to_string(needed) + ")";
  return std::nullopt;
}

// The table, or why there is none.
std::variant<const plot::PlotModuleTable*, std::string> open_module() {
  const std::vector<std::filesystem::path> candidates = module_candidates();
  if (candidates.empty()) return std::string("the folder of korvan-cli or of the Python module is unknown");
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
  if (std::optional<std::string> fault = module_file_fault(chosen)) return *fault;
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
