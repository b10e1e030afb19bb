#pragma once
// The About window: overview, typeset equations, citations, contacts.

class QWidget;

namespace korvan::gui {

class UserDialogs;

// Builds the About window anew, owned by and transient for `owner`, holding
// the input grab while open; returns it already shown.
QWidget* open_about_window(QWidget* owner, UserDialogs& dialogs);

}  // namespace korvan::gui
