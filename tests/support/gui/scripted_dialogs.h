#pragma once
// A UserDialogs that answers from a script and records what was asked.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "gui/dialogs/user_dialogs.h"

namespace korvan::gui::testing_support {

struct ShownBox {
  QString kind;  // "error", "warning", "information" or "question"
  QString title;
  QString text;
};

struct AskedFile {
  QString title;
  QString start_dir;
  QStringList filters;
};

class ScriptedDialogs : public UserDialogs {
 public:
  std::deque<QString> next_open_files;  // answers of open_file, in order; empty string = cancel
  // Answers of open_files, in order; when none is left, open_file's answer.
  std::deque<QStringList> next_open_file_lists;
  std::deque<QString> next_save_files;
  std::vector<ShownBox> boxes;
  std::vector<AskedFile> asked_open;
  std::vector<AskedFile> asked_save;
  // Answers of ask_save_discard_cancel, in order; Discard when none is left.
  std::deque<UnsavedAnswer> next_unsaved_answers;
  // Called as each box is shown, while the code that shows it waits.
  std::function<void()> on_box;

  QString open_file(QWidget*, const QString& title, const QString& start_dir, const QStringList& filters) override {
    asked_open.push_back({title, start_dir, filters});
    return take(next_open_files);
  }
  QStringList open_files(QWidget* parent, const QString& title, const QString& start_dir,
                         const QStringList& filters) override {
    if (next_open_file_lists.empty()) return UserDialogs::open_files(parent, title, start_dir, filters);
    asked_open.push_back({title, start_dir, filters});
    QStringList answer = next_open_file_lists.front();
    next_open_file_lists.pop_front();
    return answer;
  }
  QString save_file(QWidget*, const QString& start_dir, const QStringList& filters) override {
    asked_save.push_back({QString(), start_dir, filters});
    return take(next_save_files);
  }
  void error(QWidget*, const QString& title, const QString& text) override { show({"error", title, text}); }
  void warning(QWidget*, const QString& title, const QString& text) override { show({"warning", title, text}); }
  void information(QWidget*, const QString& title, const QString& text) override { show({"information", title, text}); }
  UnsavedAnswer ask_save_discard_cancel(QWidget*, const QString& title, const QString& text) override {
    show({"question", title, text});
    if (next_unsaved_answers.empty()) return UnsavedAnswer::discard;
    const UnsavedAnswer answer = next_unsaved_answers.front();
    next_unsaved_answers.pop_front();
    return answer;
  }

 private:
  void show(ShownBox box) {
    boxes.push_back(std::move(box));
    if (on_box) on_box();
  }
  static QString take(std::deque<QString>& answers) {
    if (answers.empty()) return QString();
    QString answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace korvan::gui::testing_support
