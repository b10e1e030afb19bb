#pragma once
// Every file dialog and message box of the program goes through this
// interface, so that tests can answer them without a person.

#include <QString>
#include <QStringList>

class QWidget;

namespace korvan::gui {

// The answers to a question about work that would be lost.
enum class UnsavedAnswer { save, discard, cancel };

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;

  // The chosen path, or an empty string when the user cancelled.
  // Filters in Qt's form: "log Gaussian file (*.log)".
  virtual QString open_file(QWidget* parent, const QString& title, const QString& start_dir,
                            const QStringList& filters) = 0;
  // Several files at once (the dialog's multiple selection), in the order
  // chosen; empty when the user cancelled. By default the one of open_file.
  virtual QStringList open_files(QWidget* parent, const QString& title, const QString& start_dir,
                                 const QStringList& filters) {
    const QString path = open_file(parent, title, start_dir, filters);
    return path.isEmpty() ? QStringList() : QStringList{path};
  }
  // No title, no initial name, no default suffix.
  virtual QString save_file(QWidget* parent, const QString& start_dir, const QStringList& filters) = 0;

  // Modal boxes: return when the user has closed them.
  virtual void error(QWidget* parent, const QString& title, const QString& text) = 0;
  virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
  virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
  // Save, Discard or Cancel; Escape and closing the box cancel.
  virtual UnsavedAnswer ask_save_discard_cancel(QWidget* parent, const QString& title, const QString& text) = 0;
};

// The real dialogs: QFileDialog and QMessageBox.
class QtUserDialogs : public UserDialogs {
 public:
  QString open_file(QWidget* parent, const QString& title, const QString& start_dir,
                    const QStringList& filters) override;
  QStringList open_files(QWidget* parent, const QString& title, const QString& start_dir,
                         const QStringList& filters) override;
  QString save_file(QWidget* parent, const QString& start_dir, const QStringList& filters) override;
  void error(QWidget* parent, const QString& title, const QString& text) override;
  void warning(QWidget* parent, const QString& title, const QString& text) override;
  void information(QWidget* parent, const QString& title, const QString& text) override;
  UnsavedAnswer ask_save_discard_cancel(QWidget* parent, const QString& title, const QString& text) override;
};

}  // namespace korvan::gui
