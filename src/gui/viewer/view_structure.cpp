#include "gui/viewer/view_structure.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

#include "core/job/estructura.h"
#include "core/report/structure_text.h"
#include "gui/widgets/linked_scroll_bar.h"
#include "gui/widgets/platform_name.h"

namespace korvan::gui {

namespace {

// Halves rounded down, also for a screen smaller than the window.
int floor_half(int value) { return value >= 0 ? value / 2 : -((-value + 1) / 2); }

}  // namespace

QFont _mono_font() {
  const QString system = platform_system().toLower();
  if (system.contains(QLatin1String("windows"))) return QFont(QStringLiteral("Consolas"), 11);
  if (system.contains(QLatin1String("darwin"))) return QFont(QStringLiteral("Menlo"), 11);
  return QFont(QStringLiteral("DejaVu Sans Mono"), 11);
}

ViewStructure::ViewStructure(QWidget* master, std::shared_ptr<const Estructura> estructure)
    : QWidget(master, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("View structure"));
  resize(WIDTH, HEIGHT);
  QScreen* screen = master != nullptr ? master->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    const QSize size = screen->geometry().size();
    move(floor_half(size.width() - WIDTH), floor_half(size.height() - HEIGHT));
  }

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  panel = new QPlainTextEdit(this);
  panel->setLineWrapMode(QPlainTextEdit::NoWrap);
  panel->setFont(_mono_font());
  panel->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid->addWidget(panel, 0, 0);
  horizontal = new QScrollBar(Qt::Horizontal, this);
  link_horizontal(*panel, *horizontal);
  grid->addWidget(horizontal, 1, 0);
  // Closed by its button or Escape, as well as by the window manager.
  close_button = new QPushButton(QStringLiteral("Close"), this);
  connect(close_button, &QPushButton::clicked, this, &QWidget::close);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(6, 6, 6, 6);
  buttons->addStretch(1);
  buttons->addWidget(close_button);
  grid->addLayout(buttons, 2, 0);
  grid->setRowStretch(0, 1);
  grid->setColumnStretch(0, 1);

  if (estructure) {
    const std::string molecule = molecule_text(*estructure);
    panel->setPlainText(
        QString::fromStdString(format_structure(*estructure) + (molecule.empty() ? "" : "\n" + molecule)));
    panel->setFont(QFont(QStringLiteral("Courier New"), 14));
  } else {
    panel->setPlainText(QStringLiteral("No structure loaded."));
  }
  panel->setReadOnly(true);
}

ViewStructure* ViewStructure::open(QWidget* master, std::shared_ptr<const Estructura> estructure) {
  auto* viewer = new ViewStructure(master, std::move(estructure));
  viewer->show();
  return viewer;
}

}  // namespace korvan::gui
