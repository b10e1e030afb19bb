#include "cli/batch/batch_profiles.h"

#include <algorithm>
#include <ostream>
#include <system_error>
#include <unordered_set>

#include "cli/batch/batch_row.h"
#include "core/engine/roles.h"
#include "core/profile/profile_file_name.h"

namespace korvan {

BatchProfiles::BatchProfiles(std::filesystem::path folder, std::string format, ProfileQuantity quantity)
    : folder_(std::move(folder)), format_(std::move(format)), quantity_(quantity) {}

bool BatchProfiles::prepare(std::ostream& err) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (!error && std::filesystem::is_directory(folder_, error)) return true;
  err << "korvan-cli: Save error: " << folder_.string() << ": "
      << (error ? error.message() : std::string("not a folder")) << '\n';
  return false;
}

std::filesystem::path BatchProfiles::file_for(const std::string& stem) const {
  return folder_ / (stem + "." + format_);
}

bool BatchProfiles::add_row(const RowRun& run, std::ostream& err) {
  if (!run.record) return true;
  // The file labels are the cells' base names: the species' names here.
  std::array<std::string, ROLE_COUNT> names;
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = species_display_name(run.file_labels[i]);
  const ProfileRun profile = profile_run(*run.record, names, quantity_);
  const std::string channel = run.summary.channel_cells ? run.summary.channel_cells->channel : std::string();
  if (!channel.empty()) {
    const auto found = std::find(reaction_names_.begin(), reaction_names_.end(), channel);
    const auto index = static_cast<std::size_t>(found - reaction_names_.begin());
    if (found == reaction_names_.end()) {
      reaction_names_.push_back(channel);
      reaction_runs_.emplace_back();
    }
    reaction_runs_[index].push_back(profile);
  }
  return writer_.write(file_for(row_profile_stem(run.summary.row, run.summary.title)), {profile}, quantity_,
                       profile.title, err);
}

bool BatchProfiles::finish(std::ostream& err) {
  bool written = true;
  std::unordered_set<std::string> stems;
  for (std::size_t i = 0; i < reaction_names_.size(); ++i) {
    if (reaction_runs_[i].empty()) continue;
    // Two names that are made safe alike ("OH + X", "OH/X") still get a file each.
    const std::string base = reaction_profile_stem(reaction_names_[i]);
    std::string stem = base;
    for (int n = 2; !stems.insert(stem).second; ++n) stem = base + "_" + std::to_string(n);
    written &= writer_.write(file_for(stem), reaction_runs_[i], quantity_, reaction_names_[i], err);
  }
  return written;
}

}  // namespace korvan
