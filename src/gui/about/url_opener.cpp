#include "gui/about/url_opener.h"

#include <QDesktopServices>

namespace korvan::gui {

UrlOpener browser_url_opener() {
  return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

}  // namespace korvan::gui
