#pragma once
// The steps every window's picture Save shares: the size and resolution its
// boxes ask for (or the box that says what is wrong), and the file to write.

#include <QString>
#include <optional>

#include "core/files/picture_size.h"

class QWidget;

namespace korvan::gui {

class PictureSizeChoice;
class UserDialogs;

// The geometry of `choice`'s boxes; none, after an error box, when they
// cannot be read.
std::optional<PictureGeometry> chosen_picture_geometry(const PictureSizeChoice& choice, UserDialogs& dialogs,
                                                       QWidget* parent);

// A PNG or SVG file asked for; a name without a suffix is a PNG, the first
// choice. Empty when the user cancels.
QString ask_plot_path(UserDialogs& dialogs, QWidget* parent, const QString& start_directory);

}  // namespace korvan::gui
