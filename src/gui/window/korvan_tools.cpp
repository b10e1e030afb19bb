// The Tools menu: Temperature range...
#include <QMainWindow>

#include "core/scan/temperature_scan.h"
#include "gui/dialogs/user_dialogs.h"
#include "gui/scan/temperature_range_window.h"
#include "gui/window/korvan.h"

namespace korvan::gui {

void Korvan::temperature_range() {
  RunRequest request = run_request();
  // The run's checks and boxes first, then every species' thermochemistry.
  const PreparedScan prepared = prepare_scan(request, VibrationalTreatment{});
  for (DiffusionBox box : prepared.invalid_boxes) _flash_invalid(diffusion_box_entry(box));
  if (prepared.failure) {
    dialogs_->error(master.get(), QString::fromStdString(prepared.failure->title),
                    QString::fromStdString(prepared.failure->text));
    return;
  }
  auto* window = new TemperatureRangeWindow(master.get(), *dialogs_, std::move(request));
  temperature_range_window = window;
  window->show();
}

}  // namespace korvan::gui
