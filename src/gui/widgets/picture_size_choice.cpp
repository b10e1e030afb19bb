#include "gui/widgets/picture_size_choice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/report/window_texts.h"

namespace korvan::gui {
namespace {

QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

PictureSizeChoice::PictureSizeChoice(QWidget* parent, DefaultPictureSize fallback)
    : QWidget(parent), fallback_(fallback) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  size_box = new QLineEdit(this);
  size_box->setPlaceholderText(QString::number(fallback.width) + QStringLiteral("x") +
                               QString::number(fallback.height) + QStringLiteral("px"));
  size_box->setToolTip(q(PICTURE_SIZE_TIP));
  size_box->setMaximumWidth(size_box->fontMetrics().horizontalAdvance(QStringLiteral("0000x0000px")) + 16);
  dpi_box = new QLineEdit(this);
  dpi_box->setPlaceholderText(QString::number(static_cast<int>(LAYOUT_DPI)));
  dpi_box->setToolTip(q(PICTURE_DPI_TIP));
  dpi_box->setMaximumWidth(dpi_box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
  auto* size_label = new QLabel(q(PICTURE_SIZE_LABEL), this);
  size_label->setBuddy(size_box);
  auto* dpi_label = new QLabel(q(PICTURE_DPI_LABEL), this);
  dpi_label->setBuddy(dpi_box);
  layout->addWidget(size_label);
  layout->addWidget(size_box);
  layout->addWidget(dpi_label);
  layout->addWidget(dpi_box);
}

PictureChoice PictureSizeChoice::choice() const {
  return read_picture_choice(size_box->text().trimmed().toStdString(), dpi_box->text().trimmed().toStdString(),
                             fallback_, std::string(PICTURE_SIZE_LABEL), std::string(PICTURE_DPI_LABEL));
}

}  // namespace korvan::gui
