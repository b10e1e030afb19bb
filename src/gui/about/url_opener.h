#pragma once
// Opening a web page, behind a seam so that tests start no browser.

#include <QUrl>
#include <functional>

namespace korvan::gui {

// True when the page could be handed to a browser.
using UrlOpener = std::function<bool(const QUrl&)>;

// The user's web browser, through QDesktopServices.
UrlOpener browser_url_opener();

}  // namespace korvan::gui
