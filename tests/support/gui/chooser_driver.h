#pragma once
// Answers the modal structure chooser in tests: once it is open, `act` runs
// on it (inside the chooser's own event loop).

#include <QApplication>
#include <QTimer>
#include <functional>

#include "gui/species/select_structure.h"

namespace korvan::gui::testing_support {

// Polls every 10 ms until a chooser is the active modal window, then acts
// on it once.
inline void when_chooser_opens(std::function<void(SelectStructure&)> act) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
    auto* chooser = qobject_cast<SelectStructure*>(QApplication::activeModalWidget());
    if (chooser == nullptr || !chooser->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    act(*chooser);
  });
  poll->start();
}

}  // namespace korvan::gui::testing_support
