#pragma once
// The dialogs of the window's benches: every file dialog answered with one
// path, every box printed on stderr.

#include <QString>
#include <QStringList>
#include <cstdio>

#include "gui/dialogs/user_dialogs.h"

namespace korvan_bench {

// Answers the slot's file dialog with one path; every box is printed.
class OneFileDialogs : public korvan::gui::UserDialogs {
 public:
  explicit OneFileDialogs(QString path) : path_(std::move(path)) {}
  QString open_file(QWidget*, const QString&, const QString&, const QStringList&) override { return path_; }
  QString save_file(QWidget*, const QString&, const QStringList&) override { return {}; }
  void error(QWidget*, const QString& title, const QString& text) override { show("error", title, text); }
  void warning(QWidget*, const QString& title, const QString& text) override { show("warning", title, text); }
  void information(QWidget*, const QString& title, const QString& text) override { show("information", title, text); }
  korvan::gui::UnsavedAnswer ask_save_discard_cancel(QWidget*, const QString& title, const QString& text) override {
    show("question", title, text);
    return korvan::gui::UnsavedAnswer::discard;
  }

 private:
  static void show(const char* kind, const QString& title, const QString& text) {
    std::fprintf(stderr, "%s box: %s: %s\n", kind, qPrintable(title), qPrintable(text));
  }
  QString path_;
};

}  // namespace korvan_bench
