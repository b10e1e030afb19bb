// File > Save: every run since start-up, in run order.
#include <QFile>
#include <QMainWindow>
#include <exception>
#include <filesystem>

#include "core/files/text_file_writer.h"
#include "core/report/results_file.h"
#include "gui/dialogs/user_dialogs.h"
#include "gui/species/last_dir.h"
#include "gui/window/korvan.h"

namespace korvan::gui {

void Korvan::on_save() {
  const QString path = dialogs_->save_file(master.get(), dialog_start_directory(),
                                           {QStringLiteral("Text files (*.txt)"), QStringLiteral("All files (*.*)")});
  if (path.isEmpty()) return;
  try {
    write_text_file(std::filesystem::path(QFile::encodeName(path).toStdString()), results_file_text(Ejecuciones));
  } catch (const std::exception& failure) {
    dialogs_->error(master.get(), QStringLiteral("Save error"), QString::fromStdString(failure.what()));
  }
}

}  // namespace korvan::gui
