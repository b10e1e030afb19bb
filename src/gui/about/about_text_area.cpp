#include "gui/about/about_text_area.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <cmath>

#include "gui/mathtext/formula_renderer.h"

namespace korvan::gui {

namespace {

constexpr int kColumns = 100;
constexpr int kLines = 20;
constexpr int kSpaceAboveLine = 2;
constexpr int kSpaceBelowLine = 4;

}  // namespace

AboutTextArea::AboutTextArea(QWidget* parent) : QTextEdit(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WordWrap);
  setAcceptRichText(false);
  // Every line after this one inherits the spacing when a line feed splits it.
  QTextBlockFormat spacing;
  spacing.setTopMargin(kSpaceAboveLine);
  spacing.setBottomMargin(kSpaceBelowLine);
  QTextCursor(document()).setBlockFormat(spacing);
}

QSize AboutTextArea::sizeHint() const {
  const QFontMetricsF metrics(font());
  const QMargins frame = contentsMargins();
  const double width = kColumns * metrics.averageCharWidth() + 2 * document()->documentMargin();
  const double height =
      kLines * (metrics.lineSpacing() + kSpaceAboveLine + kSpaceBelowLine) + 2 * document()->documentMargin();
  return QSize(
      static_cast<int>(std::ceil(width)) + frame.left() + frame.right() + verticalScrollBar()->sizeHint().width(),
      static_cast<int>(std::ceil(height)) + frame.top() + frame.bottom());
}

void AboutTextArea::append_text(const QString& text) {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(text);
}

void AboutTextArea::append_image(const QImage& image) {
  const QString name = QStringLiteral("korvan-equation:%1").arg(_eq_imgs.size());
  _eq_imgs.push_back(image);
  document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
  QTextImageFormat format;
  format.setName(name);
  format.setWidth(image.width());
  format.setHeight(image.height());
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertImage(format);
}

void AboutTextArea::finish() { setReadOnly(true); }

AboutTextArea* make_text(QWidget* tab, const QFont& font) {
  auto* text = new AboutTextArea(tab);
  text->setFont(font);
  text->document()->setDefaultFont(font);
  return text;
}

void insert_eq(AboutTextArea* text, const QString& formula, int line_feeds) {
  const mathtext::RenderedFormula rendered = mathtext::render_formula(formula);
  if (rendered.image.isNull()) {
    text->append_text(formula);
  } else {
    text->append_image(rendered.image);
  }
  text->append_text(QString(line_feeds, u'\n'));
}

}  // namespace korvan::gui
