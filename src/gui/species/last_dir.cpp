#include "gui/species/last_dir.h"

#include <QDir>
#include <QFileInfo>

namespace korvan::gui {

std::optional<QString> LAST_DIR;

QString dialog_start_directory() {
  if (LAST_DIR && !LAST_DIR->isEmpty() && QFileInfo(*LAST_DIR).isDir()) return *LAST_DIR;
  return QDir::currentPath();
}

}  // namespace korvan::gui
