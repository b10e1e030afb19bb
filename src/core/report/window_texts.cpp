#include "core/report/window_texts.h"

namespace korvan {

std::string unsaved_runs_text(std::size_t unsaved) {
  const std::string count = unsaved == 1 ? "1 run has" : std::to_string(unsaved) + " runs have";
  return count + " not been saved. Save " + (unsaved == 1 ? "it" : "them") + " before quitting?";
}

std::string saved_to_text(std::string_view path) { return "Saved to " + std::string(path); }

std::string slot_reading_text(std::string_view file, std::size_t count) {
  return "Reading " + (count > 1 ? std::to_string(count) + " files" : std::string(file)) + "\xE2\x80\xA6";
}

std::string run_waits_for_reads_text(const std::vector<std::string>& roles) {
  std::string listed;
  for (std::size_t i = 0; i < roles.size(); ++i)
    listed += (i == 0 ? "" : i + 1 == roles.size() ? " and " : ", ") + roles[i];
  return roles.size() == 1 ? "Waits until the file of " + listed + " is read."
                           : "Waits until the files of " + listed + " are read.";
}

std::string typed_temperature_replaced_text(std::string_view typed, std::string_view used, std::string_view role) {
  return "The temperature typed (" + std::string(typed) +
         " K) is not used: a run takes the temperature its species' frequencies were computed at, here " +
         std::string(role) + "'s " + std::string(used) + " K, which the Temperature box now shows.";
}

}  // namespace korvan
