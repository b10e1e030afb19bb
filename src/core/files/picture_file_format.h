#pragma once
// The picture formats Korvan writes, known by the file name alone: the
// command line checks a name before anything is drawn.

#include <filesystem>
#include <optional>

namespace korvan {

enum class PlotFileFormat { png, svg };

// By the file name's suffix, in any letter case: .png or .svg; none otherwise.
std::optional<PlotFileFormat> plot_file_format(const std::filesystem::path& path);

}  // namespace korvan
