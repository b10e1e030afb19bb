#include "cli/batch/batch_profiles.h"

#include <sys/types.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <system_error>
#include <unordered_set>

#include "cli/batch/batch_row.h"
#include "cli/batch/batch_table.h"
#include "cli/failure_report.h"
#include "core/engine/roles.h"
#include "core/profile/profile_file_name.h"
#include "core/report/save_error_title.h"
#include "core/report/terminal_text.h"
#include "core/report/transfer_texts.h"

namespace korvan {
namespace {

// Two names that are made safe alike ("OH + X", "OH/X") still get a file each.
std::string unique_stem(std::unordered_set<std::string>& stems, const std::string& base) {
  std::string stem = base;
  for (int n = 2; !stems.insert(stem).second; ++n) stem = base + "_" + std::to_string(n);
  return stem;
}

}  // namespace

BatchProfiles::BatchProfiles(std::filesystem::path folder, std::string format, ProfileQuantity quantity,
                             PictureGeometry geometry)
    : folder_(std::move(folder)), format_(std::move(format)), quantity_(quantity), geometry_(geometry) {}

std::optional<std::string> BatchProfiles::clash(const std::function<std::unique_ptr<BatchTableReader>()>& open_table,
                                                const std::vector<NamedPath>& inputs,
                                                const std::vector<NamedPath>& outputs) const {
  // Only files in the folder can be a diagram; most runs stop here.
  struct Here {
    const NamedPath* path;
    bool input;
  };
  std::vector<Here> here;
  for (const std::vector<NamedPath>* paths : {&inputs, &outputs})
    for (const NamedPath& path : *paths)
      if (same_file(path.path.has_parent_path() ? path.path.parent_path() : std::filesystem::path("."), folder_))
        here.push_back({&path, paths == &inputs});
  // A diagram's name that is already in the folder may be a link, symbolic
  // or hard, to any input or output, wherever that lies.
  std::error_code error;
  const bool folder_exists = std::filesystem::is_directory(folder_, error);
  if (here.empty() && !folder_exists) return std::nullopt;
  std::map<std::pair<dev_t, ino_t>, Here> by_identity;
  std::map<std::filesystem::path, Here> by_path;
  if (folder_exists)
    for (const std::vector<NamedPath>* paths : {&inputs, &outputs})
      for (const NamedPath& path : *paths) {
        const Here entry{&path, paths == &inputs};
        if (const auto identity = file_identity(path.path)) by_identity.emplace(*identity, entry);
        by_path.emplace(resolved_path(path.path), entry);
      }
  const auto reached = [&](const std::filesystem::path& diagram) -> std::optional<Here> {
    const std::filesystem::file_status entry = std::filesystem::symlink_status(diagram, error);
    if (!folder_exists || !std::filesystem::exists(entry)) return std::nullopt;
    if (const auto identity = file_identity(diagram)) {
      if (const auto found = by_identity.find(*identity); found != by_identity.end()) return found->second;
    } else if (const auto found = by_path.find(resolved_path(diagram)); found != by_path.end()) {
      return found->second;  // a link to an output not written yet
    }
    return std::nullopt;
  };
  auto clash_with = [&](const std::string& source, const std::filesystem::path& diagram) -> std::optional<std::string> {
    const NamedPath written{"--profiles (" + source + ")", diagram};
    const auto clash_of = [&](const Here& other) {
      return other.input ? output_clash({written}, {*other.path}) : output_clash({written, *other.path}, {});
    };
    for (const Here& other : here)
      if (other.path->path.filename() == diagram.filename())
        if (auto found = clash_of(other)) return found;
    if (const std::optional<Here> other = reached(diagram)) return clash_of(*other);
    return std::nullopt;
  };
  // Every reaction gets a name here, whether or not its channels run: a
  // superset of the files finish() writes.
  std::vector<std::string> channels;
  std::unordered_set<std::string> seen;
  std::unique_ptr<BatchTableReader> table = open_table();
  for (BatchRow row; table->next(row);) {
    const std::string source = "the diagram of row " + std::to_string(row.number);
    if (auto found = clash_with(source, file_for(row_profile_stem(row.number, row.title)))) return found;
    if (row.channel && !row.channel->empty() && seen.insert(*row.channel).second) channels.push_back(*row.channel);
  }
  std::unordered_set<std::string> stems;
  for (const std::string& channel : channels) {
    const std::string stem = unique_stem(stems, reaction_profile_stem(channel));
    if (auto found = clash_with("the diagram of reaction " + channel, file_for(stem))) return found;
  }
  return std::nullopt;
}

bool BatchProfiles::prepare(std::ostream& err) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (!error && std::filesystem::is_directory(folder_, error)) return true;
  report_failure(err, SAVE_ERROR_TITLE,
                 folder_.string() + ": " + (error ? error.message() : std::string("not a folder")));
  return false;
}

std::filesystem::path BatchProfiles::file_for(const std::string& stem) const {
  return folder_ / (stem + "." + format_);
}

std::optional<std::string> BatchProfiles::add_row(const RowRun& run) {
  const bool transfer = run.transfer && run.transfer->result;
  if (!run.record && !transfer) return std::nullopt;
  if (transfer && quantity_ == ProfileQuantity::enthalpy) return electron_transfer_no_enthalpy_profile_text();
  // The file labels are the cells' base names: the species' names here.
  std::array<std::string, ROLE_COUNT> file_names;
  for (std::size_t i = 0; i < file_names.size(); ++i) file_names[i] = species_display_name(run.file_labels[i]);
  const std::array<std::string, ROLE_COUNT> names = profile_species_names(file_names, run.names);
  const ProfileRun profile =
      run.record ? profile_run(*run.record, names, quantity_)
                 : electron_transfer_profile_run(run.transfer->result->title, names, run.transfer->result->delta_g_act,
                                                 run.transfer->result->delta_g);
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
  row_diagrams_.emplace_back(file_for(row_profile_stem(run.summary.row, run.summary.title)), profile);
  return std::nullopt;
}

bool BatchProfiles::finish(std::ostream& err) {
  bool written = true;
  for (const auto& [path, profile] : row_diagrams_)
    written &= writer_.write_energy_profile(path, {profile}, quantity_, profile.title, geometry_, err);
  std::unordered_set<std::string> stems;
  for (std::size_t i = 0; i < reaction_names_.size(); ++i) {
    if (reaction_runs_[i].empty()) continue;
    const std::string stem = unique_stem(stems, reaction_profile_stem(reaction_names_[i]));
    written &=
        writer_.write_energy_profile(file_for(stem), reaction_runs_[i], quantity_, reaction_names_[i], geometry_, err);
  }
  return written;
}

}  // namespace korvan
