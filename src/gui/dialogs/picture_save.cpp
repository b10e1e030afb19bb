#include "gui/dialogs/picture_save.h"

#include <QFileInfo>
#include <QStringList>
#include <string>

#include "core/report/picture_texts.h"
#include "core/report/window_texts.h"
#include "gui/dialogs/user_dialogs.h"
#include "gui/widgets/picture_size_choice.h"

namespace korvan::gui {

std::optional<PictureGeometry> chosen_picture_geometry(const PictureSizeChoice& choice, UserDialogs& dialogs,
                                                       QWidget* parent) {
  const PictureChoice chosen = choice.choice();
  if (!chosen.geometry)
    dialogs.error(parent, QString::fromStdString(std::string(PICTURE_CHOICE_TITLE)),
                  QString::fromStdString(chosen.error));
  return chosen.geometry;
}

QString ask_plot_path(UserDialogs& dialogs, QWidget* parent, const QString& start_directory) {
  QString path = dialogs.save_file(parent, start_directory,
                                   {QStringLiteral("PNG image (*.png)"), QStringLiteral("SVG image (*.svg)")});
  if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
  return path;
}

}  // namespace korvan::gui
