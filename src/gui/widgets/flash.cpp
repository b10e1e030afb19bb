#include "gui/widgets/flash.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>
#include <QVariant>
#include <array>

namespace korvan::gui {

namespace {

// Per-box state, kept as properties of the box so that it dies with it.
constexpr const char* SAVED_COLOUR = "korvanFlashSavedBase";
constexpr const char* FLASH_NUMBER = "korvanFlashNumber";
constexpr std::array<QPalette::ColorGroup, 3> COLOUR_GROUPS = {QPalette::Active, QPalette::Inactive,
                                                               QPalette::Disabled};

}  // namespace

void flash_background(QLineEdit& box, int ms) {
  const int number = box.property(FLASH_NUMBER).toInt() + 1;
  if (!box.property(SAVED_COLOUR).isValid()) {
    QVariantList saved;
    for (QPalette::ColorGroup group : COLOUR_GROUPS) {
      QColor current = box.palette().color(group, QPalette::Base);
      saved.append(current.isValid() ? current : QColor(Qt::white));
    }
    box.setProperty(SAVED_COLOUR, saved);
  }
  box.setProperty(FLASH_NUMBER, number);

  QPalette flashed = box.palette();
  flashed.setColor(QPalette::Base, QColor(QString::fromLatin1(FLASH_COLOUR)));
  box.setPalette(flashed);

  QTimer::singleShot(ms, &box, [&box, number] {
    if (box.property(FLASH_NUMBER).toInt() != number) return;  // a later flash restores
    QPalette restored = box.palette();
    const QVariantList saved = box.property(SAVED_COLOUR).toList();
    for (int i = 0; i < saved.size() && i < static_cast<int>(COLOUR_GROUPS.size()); ++i)
      restored.setColor(COLOUR_GROUPS[static_cast<std::size_t>(i)], QPalette::Base, saved[i].value<QColor>());
    box.setPalette(restored);
    box.setProperty(SAVED_COLOUR, QVariant());
  });
}

}  // namespace korvan::gui
