#pragma once
// Opening a web page, behind a seam so that tests start no browser.

#include <QUrl>
#include <functional>

namespace korvan::gui {

using UrlOpener = std::function<void(const QUrl&)>;

// The user's web browser, through QDesktopServices; a browser that cannot
// be started is ignored.
UrlOpener browser_url_opener();

}  // namespace korvan::gui
