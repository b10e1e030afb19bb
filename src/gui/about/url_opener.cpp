#include "gui/about/url_opener.h"

#include <QDesktopServices>

namespace korvan::gui {

UrlOpener browser_url_opener() {
  return [](const QUrl& url) { QDesktopServices::openUrl(url); };
}

}  // namespace korvan::gui
