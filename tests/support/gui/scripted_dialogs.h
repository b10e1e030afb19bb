#pragma once
// A UserDialogs that answers from a script and records what was asked.

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "gui/dialogs/user_dialogs.h"

namespace korvan::gui::testing_support {

struct ShownBox {
  QString kind;  // "error", "warning" or "information"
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
  std::deque<QString> next_save_files;
  std::vector<ShownBox> boxes;
  std::vector<AskedFile> asked_open;
  std::vector<AskedFile> asked_save;

  QString open_file(QWidget*, const QString& title, const QString& start_dir, const QStringList& filters) override {
    asked_open.push_back({title, start_dir, filters});
    return take(next_open_files);
  }
  QString save_file(QWidget*, const QString& start_dir, const QStringList& filters) override {
    asked_save.push_back({QString(), start_dir, filters});
    return take(next_save_files);
  }
  void error(QWidget*, const QString& title, const QString& text) override { boxes.push_back({"error", title, text}); }
  void warning(QWidget*, const QString& title, const QString& text) override {
    boxes.push_back({"warning", title, text});
  }
  void information(QWidget*, const QString& title, const QString& text) override {
    boxes.push_back({"information", title, text});
  }

 private:
  static QString take(std::deque<QString>& answers) {
    if (answers.empty()) return QString();
    QString answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace korvan::gui::testing_support
