#include "core/report/window_texts.h"

namespace korvan {

std::string unsaved_runs_text(std::size_t unsaved) {
  const std::string count = unsaved == 1 ? "1 run has" : std::to_string(unsaved) + " runs have";
  return count + " not been saved. Save " + (unsaved == 1 ? "it" : "them") + " before quitting?";
}

std::string saved_to_text(std::string_view path) { return "Saved to " + std::string(path); }

std::string typed_temperature_replaced_text(std::string_view typed, std::string_view used, std::string_view role) {
  return "The temperature typed (" + std::string(typed) +
         " K) is not used: a run takes the temperature its species' frequencies were computed at, here " +
         std::string(role) + "'s " + std::string(used) + " K, which the Temperature box now shows.";
}

}  // namespace korvan
