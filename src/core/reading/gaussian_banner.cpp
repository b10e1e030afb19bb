#include "core/reading/gaussian_banner.h"

#include "core/text/trim.h"

namespace korvan {

bool starts_gaussian_banner(std::span<const std::string_view> lines) {
  if (lines.empty()) return false;
  const std::string_view text = trim_blanks(lines.front());
  return text.starts_with("Entering Gaussian System") || text.starts_with("Entering Link 1 ") ||
         (text.starts_with("Copyright") && text.find("Gaussian, Inc.") != std::string_view::npos);
}

}  // namespace korvan
