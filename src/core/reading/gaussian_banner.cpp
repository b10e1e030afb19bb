#include "core/reading/gaussian_banner.h"

#include "core/text/trim.h"

namespace korvan {

std::optional<std::size_t> gaussian_banner_line(std::span<const std::string_view> lines) {
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const std::string_view text = trim_blanks(lines[at]);
    if (text.starts_with("Entering Gaussian System") || text.starts_with("Entering Link 1 ") ||
        (text.starts_with("Copyright") && text.find("Gaussian, Inc.") != std::string_view::npos))
      return at;
  }
  return std::nullopt;
}

}  // namespace korvan
