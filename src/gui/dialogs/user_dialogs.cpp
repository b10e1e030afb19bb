#include "gui/dialogs/user_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace korvan::gui {

QString QtUserDialogs::open_file(QWidget* parent, const QString& title, const QString& start_dir,
                                 const QStringList& filters) {
  return QFileDialog::getOpenFileName(parent, title, start_dir, filters.join(";;"));
}

QStringList QtUserDialogs::open_files(QWidget* parent, const QString& title, const QString& start_dir,
                                      const QStringList& filters) {
  return QFileDialog::getOpenFileNames(parent, title, start_dir, filters.join(";;"));
}

QString QtUserDialogs::save_file(QWidget* parent, const QString& start_dir, const QStringList& filters) {
  return QFileDialog::getSaveFileName(parent, QString(), start_dir, filters.join(";;"));
}

void QtUserDialogs::error(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::critical(parent, title, text);
}

void QtUserDialogs::warning(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::warning(parent, title, text);
}

void QtUserDialogs::information(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::information(parent, title, text);
}

UnsavedAnswer QtUserDialogs::ask_save_discard_cancel(QWidget* parent, const QString& title, const QString& text) {
  const QMessageBox::StandardButton answer = QMessageBox::question(
      parent, title, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Save) return UnsavedAnswer::save;
  if (answer == QMessageBox::Discard) return UnsavedAnswer::discard;
  return UnsavedAnswer::cancel;
}

}  // namespace korvan::gui
