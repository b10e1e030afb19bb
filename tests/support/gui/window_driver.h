#pragma once
// Drives the main window in tests: loads fixture files into slots through
// the scripted file dialog and waits for the background read to be taken.

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <memory>
#include <ostream>

#include "gui/species/entrada_dato.h"
#include "gui/window/korvan.h"
#include "support/gui/scripted_dialogs.h"

// Readable QStrings in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace korvan::gui::testing_support {

inline QString fixture(const char* name) { return QStringLiteral(KORVAN_TEST_DATA_DIR "/") + QLatin1String(name); }

// A main window answering its dialogs from `dialogs`, shown offscreen.
struct WindowUnderTest {
  std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
  std::unique_ptr<Korvan> korvan = std::make_unique<Korvan>(dialogs);

  WindowUnderTest() {
    korvan->master->show();
    (void)QTest::qWaitForWindowExposed(korvan->master.get());
  }

  // Browse in `slot` answered with `path`; returns once the poll has taken
  // the read (false when it did not within the time allowed).
  bool load(EntradaDato& slot, const QString& path) {
    dialogs->next_open_files.push_back(path);
    QTest::mouseClick(slot.botonActivo, Qt::LeftButton);
    return QTest::qWaitFor([&slot] { return slot.Archlog == nullptr; }, 10000);
  }
};

}  // namespace korvan::gui::testing_support
