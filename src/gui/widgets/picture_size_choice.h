#pragma once
// A saved picture's size and resolution, beside a window's Save buttons: the
// same choices and the same rule as korvan-cli's --profile-size and --dpi
// (core/files/picture_size.h). Empty boxes give the picture as it always was.

#include <QWidget>

#include "core/files/picture_size.h"
#include "core/report/picture_texts.h"

class QLineEdit;

namespace korvan::gui {

class PictureSizeChoice : public QWidget {
 public:
  // `fallback` is the picture's size when the size box is empty.
  PictureSizeChoice(QWidget* parent, DefaultPictureSize fallback);

  // The geometry the boxes ask for, or the error that says what is wrong.
  PictureChoice choice() const;

  QLineEdit* size_box = nullptr;  // "6x4" (inches) or "1200x800px"
  QLineEdit* dpi_box = nullptr;   // dots per inch of a PNG

 private:
  DefaultPictureSize fallback_;
};

}  // namespace korvan::gui
