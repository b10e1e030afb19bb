#pragma once
// The read-only text areas of the About window's tabs, which can hold
// typeset formulas as images among their lines.

#include <QFont>
#include <QImage>
#include <QTextEdit>
#include <vector>

namespace korvan::gui {

class AboutTextArea : public QTextEdit {
  Q_OBJECT

 public:
  explicit AboutTextArea(QWidget* parent);

  // Room for 100 characters by 20 lines of the area's font.
  QSize sizeHint() const override;

  void append_text(const QString& text);
  // Places `image` at the end of the text like one character; the area
  // keeps it as long as it lives.
  void append_image(const QImage& image);
  // Once filled: no more typing.
  void finish();

  const std::vector<QImage>& eq_imgs() const { return _eq_imgs; }

 private:
  std::vector<QImage> _eq_imgs;
};

inline QFont about_text_font() { return QFont(QStringLiteral("Helvetica"), 13); }

// A new text area for `tab`, word-wrapped, with a vertical scroll bar.
AboutTextArea* make_text(QWidget* tab, const QFont& font = about_text_font());

// Typesets `formula` and places it at the end of `text`, then `line_feeds`
// line feeds; a formula that cannot be typeset is shown as its source.
void insert_eq(AboutTextArea* text, const QString& formula, int line_feeds = 1);

}  // namespace korvan::gui
