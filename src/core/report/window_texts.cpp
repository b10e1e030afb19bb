#include "core/report/window_texts.h"

namespace korvan {

std::string unsaved_runs_text(std::size_t unsaved) {
  const std::string count = unsaved == 1 ? "1 run has" : std::to_string(unsaved) + " runs have";
  return count + " not been saved. Save " + (unsaved == 1 ? "it" : "them") + " before quitting?";
}

}  // namespace korvan
