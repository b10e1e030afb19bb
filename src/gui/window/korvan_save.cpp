// File > Save: every run and electron-transfer step since start-up, in the order made.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <exception>
#include <filesystem>

#include "core/files/text_file_writer.h"
#include "core/report/results_file.h"
#include "core/report/save_error_title.h"
#include "core/report/window_texts.h"
#include "gui/dialogs/user_dialogs.h"
#include "gui/species/last_dir.h"
#include "gui/widgets/status_label.h"
#include "gui/widgets/view_text.h"
#include "gui/window/korvan.h"

namespace korvan::gui {

void Korvan::on_save() { (void)save_runs(); }

bool Korvan::save_runs() {
  if (saved_item_count() == 0) {
    dialogs_->information(master.get(), from_view(NOTHING_TO_SAVE_TITLE), from_view(NOTHING_TO_SAVE_TEXT));
    return false;
  }
  QString path = dialogs_->save_file(master.get(), dialog_start_directory(),
                                     {QStringLiteral("Text files (*.txt)"), QStringLiteral("All files (*.*)")});
  if (path.isEmpty()) return false;
  // A name without a suffix is a text file, as the first filter says.
  // (A file or folder of that very name is what the user chose.)
  if (QFileInfo(path).suffix().isEmpty() && !QFileInfo::exists(path)) path += QStringLiteral(".txt");
  try {
    write_text_file(std::filesystem::path(QFile::encodeName(path).toStdString()),
                    results_file_text(Ejecuciones, transfer_blocks));
  } catch (const std::exception& failure) {
    dialogs_->error(master.get(), from_view(SAVE_ERROR_TITLE), QString::fromStdString(failure.what()));
    return false;
  }
  saved_run_count_ = saved_item_count();
  status->show_for_a_while(QString::fromStdString(saved_to_text(QDir::toNativeSeparators(path).toStdString())));
  return true;
}

bool Korvan::may_quit() {
  if (saved_item_count() <= saved_run_count_) return true;
  const QString text = QString::fromStdString(unsaved_runs_text(saved_item_count() - saved_run_count_));
  switch (dialogs_->ask_save_discard_cancel(master.get(), from_view(UNSAVED_RUNS_TITLE), text)) {
    case UnsavedAnswer::save:
      return save_runs();
    case UnsavedAnswer::discard:
      return true;
    case UnsavedAnswer::cancel:
      return false;
  }
  return false;
}

}  // namespace korvan::gui
