#pragma once
// The structure viewer: a read-only window listing what was parsed from one
// Gaussian job. Not modal; several may be open at once.

#include <QFont>
#include <QWidget>
#include <memory>

class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace korvan {
class Estructura;
}

namespace korvan::gui {

// The viewer's starting font: ("Consolas", 11) on Windows, ("Menlo", 11) on
// macOS, ("DejaVu Sans Mono", 11) elsewhere.
QFont _mono_font();

class ViewStructure : public QWidget {
  Q_OBJECT

 public:
  static constexpr int WIDTH = 600;
  static constexpr int HEIGHT = 650;

  // A top-level window owned by `master`, closed and destroyed with it;
  // `estructure` may be null ("No structure loaded.").
  ViewStructure(QWidget* master, std::shared_ptr<const Estructura> estructure);

  // Builds and shows a viewer; Qt's ownership by `master` keeps it.
  static ViewStructure* open(QWidget* master, std::shared_ptr<const Estructura> estructure);

  QPlainTextEdit* panel = nullptr;
  QScrollBar* horizontal = nullptr;
  QPushButton* close_button = nullptr;  // as Escape
};

}  // namespace korvan::gui
