#include "gui/widgets/platform_name.h"

#include <QSysInfo>

namespace korvan::gui {

QString platform_system() {
  const QString kernel = QSysInfo::kernelType();
  if (kernel == QLatin1String("winnt")) return QStringLiteral("Windows");
  if (kernel == QLatin1String("darwin")) return QStringLiteral("Darwin");
  if (kernel.isEmpty()) return QString();
  return kernel.left(1).toUpper() + kernel.mid(1);
}

}  // namespace korvan::gui
