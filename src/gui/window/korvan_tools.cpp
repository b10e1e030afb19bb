// The Tools menu: Temperature range..., Energy profile..., Electron transfer...
#include <QMainWindow>

#include "core/profile/profile_run.h"
#include "core/report/transfer_texts.h"
#include "core/scan/temperature_scan.h"
#include "gui/dialogs/user_dialogs.h"
#include "gui/profile/energy_profile_window.h"
#include "gui/scan/temperature_range_window.h"
#include "gui/transfer/electron_transfer_window.h"
#include "gui/window/korvan.h"

namespace korvan::gui {

void Korvan::temperature_range() {
  // One window, which keeps its own choices while the program runs.
  if (temperature_range_window) {
    temperature_range_window->show();
    temperature_range_window->raise();
    temperature_range_window->activateWindow();
    return;
  }
  // The run's checks and boxes first, then every species' thermochemistry.
  const PreparedScan prepared = prepare_scan(run_request(), VibrationalTreatment{});
  for (DiffusionBox box : prepared.invalid_boxes) _flash_invalid(diffusion_box_entry(box));
  if (prepared.failure) {
    dialogs_->error(master.get(), QString::fromStdString(prepared.failure->title),
                    QString::fromStdString(prepared.failure->text));
    return;
  }
  auto* window = new TemperatureRangeWindow(
      master.get(), *dialogs_, [this] { return run_request(); },
      [this](const std::vector<DiffusionBox>& boxes) {
        for (DiffusionBox box : boxes) _flash_invalid(diffusion_box_entry(box));
      });
  temperature_range_window = window;
  window->show();
}

void Korvan::energy_profile() {
  if (energy_profile_window) {
    energy_profile_window->raise();
    energy_profile_window->activateWindow();
    return;
  }
  auto runs = [this] {
    std::vector<ProfileChoice> choices;
    for (const auto& [transfer, i] : profile_entries()) {
      if (transfer) {
        // Marcus theory gives free energies: the step has no ΔH to draw.
        const TransferProfile& step = transfer_profiles[i];
        const std::array<std::string, ROLE_COUNT> names = profile_species_names(step.file_names, step.given_names);
        choices.push_back({electron_transfer_profile_run(step.title, names, step.delta_g_act, step.delta_g),
                           electron_transfer_profile_run(step.title, names, NaN, NaN), step.file_names,
                           step.given_names});
        continue;
      }
      // A run recorded without its names is still drawn, with the states' own names.
      const std::array<std::string, ROLE_COUNT> file_names =
          i < run_species_names.size() ? run_species_names[i] : std::array<std::string, ROLE_COUNT>{};
      const std::array<std::string, ROLE_COUNT> given =
          i < run_given_names.size() ? run_given_names[i] : std::array<std::string, ROLE_COUNT>{};
      const std::array<std::string, ROLE_COUNT> names = profile_species_names(file_names, given);
      choices.push_back({profile_run(Ejecuciones[i], names, ProfileQuantity::free_energy),
                         profile_run(Ejecuciones[i], names, ProfileQuantity::enthalpy), file_names, given});
    }
    return choices;
  };
  auto rename = [this](std::size_t entry, std::size_t slot, const std::string& name) {
    const std::vector<std::pair<bool, std::size_t>> entries = profile_entries();
    if (entry >= entries.size() || slot >= ROLE_COUNT) return;
    const auto [transfer, i] = entries[entry];
    if (transfer) {
      transfer_profiles[i].given_names[slot] = name;
      return;
    }
    if (run_given_names.size() < Ejecuciones.size()) run_given_names.resize(Ejecuciones.size());
    if (i < run_given_names.size()) run_given_names[i][slot] = name;
  };
  energy_profile_window = new EnergyProfileWindow(master.get(), *dialogs_, runs, rename);
  energy_profile_window->show();
}

void Korvan::electron_transfer() {
  if (!electron_transfer_window)
    electron_transfer_window = new ElectronTransferWindow(
        master.get(), *dialogs_,
        [this](const ElectronTransferRequest& request, const ElectronTransferOutcome& outcome) {
          take_transfer_step(request, outcome);
        });
  electron_transfer_window->show();
  electron_transfer_window->raise();
  electron_transfer_window->activateWindow();
}

void Korvan::take_transfer_step(const ElectronTransferRequest& request, const ElectronTransferOutcome& outcome) {
  transfer_blocks.push_back({Ejecuciones.size(), electron_transfer_block(outcome)});
  TransferProfile step;
  if (outcome.result) {
    step.title = outcome.result->title;
    step.delta_g_act = outcome.result->delta_g_act;
    step.delta_g = outcome.result->delta_g;
  }
  for (std::size_t i = 0; i < TRANSFER_SPECIES_COUNT; ++i)
    step.file_names[role_at(TRANSFER_SPECIES_ROLES[i]).slot()] = species_display_name(request.species[i].file);
  transfer_profiles.push_back(std::move(step));
  if (energy_profile_window) energy_profile_window->refresh();
}

std::vector<std::pair<bool, std::size_t>> Korvan::profile_entries() const {
  // A step comes after the runs made before it, as File > Save writes them.
  std::vector<std::pair<bool, std::size_t>> entries;
  std::size_t step = 0;
  for (std::size_t run = 0; run <= Ejecuciones.size(); ++run) {
    for (; step < transfer_blocks.size() && step < transfer_profiles.size() && transfer_blocks[step].after_runs <= run;
         ++step)
      entries.emplace_back(true, step);
    if (run < Ejecuciones.size()) entries.emplace_back(false, run);
  }
  return entries;
}

}  // namespace korvan::gui
