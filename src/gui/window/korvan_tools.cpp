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
    for (std::size_t i = 0; i < Ejecuciones.size(); ++i) {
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
  auto rename = [this](std::size_t run, std::size_t slot, const std::string& name) {
    if (run_given_names.size() < Ejecuciones.size()) run_given_names.resize(Ejecuciones.size());
    if (run < run_given_names.size() && slot < ROLE_COUNT) run_given_names[run][slot] = name;
  };
  energy_profile_window = new EnergyProfileWindow(master.get(), *dialogs_, runs, rename);
  energy_profile_window->show();
}

void Korvan::electron_transfer() {
  if (!electron_transfer_window)
    electron_transfer_window =
        new ElectronTransferWindow(master.get(), *dialogs_, [this](const ElectronTransferOutcome& outcome) {
          transfer_blocks.push_back({Ejecuciones.size(), electron_transfer_block(outcome)});
        });
  electron_transfer_window->show();
  electron_transfer_window->raise();
  electron_transfer_window->activateWindow();
}

}  // namespace korvan::gui
