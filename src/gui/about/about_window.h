#pragma once
// The About window: overview, typeset equations, citations, contacts.

#include "gui/about/url_opener.h"

class QWidget;

namespace korvan::gui {

class UserDialogs;

// Builds the About window anew, owned by and transient for `owner`, holding
// the input grab while open; returns it already shown. It deletes itself
// when closed.
QWidget* open_about_window(QWidget* owner, UserDialogs& dialogs);

// The same, opening its links with `open_url`.
QWidget* open_about_window(QWidget* owner, UserDialogs& dialogs, UrlOpener open_url);

}  // namespace korvan::gui
