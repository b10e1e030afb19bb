// The main window on a screen smaller than its fixed layout (a scaled
// display): it opens no larger than the screen, and the same layout scrolls
// so that every control can be reached. KORVAN_TEST_SCREEN names the screen
// ("laptop.json 1.25": a file of tests/data/screens and a scale factor).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <memory>

#include "gui/profile/energy_profile_window.h"
#include "gui/widgets/placed_area.h"
#include "support/gui/window_driver.h"

namespace korvan::gui::testing_support {
namespace {

class SmallScreenApplication : public ::testing::Environment {
 public:
  void SetUp() override {
    QList<QByteArray> screen = qgetenv("KORVAN_TEST_SCREEN").split(' ');
    if (screen.size() != 2) screen = {"laptop.json", "1.25"};
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KORVAN_TEST_DATA_DIR "/screens/" + screen[0]);
    qputenv("QT_SCALE_FACTOR", screen[1]);
    static int argc = 1;
    static char name[] = "korvan-small-screen-test";
    static char* argv[] = {name, nullptr};
    application_ = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { application_.reset(); }

 private:
  std::unique_ptr<QApplication> application_;
};

::testing::Environment* const application_environment = ::testing::AddGlobalTestEnvironment(new SmallScreenApplication);

// The controls a user works with, in the window's visible 1160 x 680 area.
std::vector<QWidget*> controls_of(Korvan& korvan) {
  QWidget& content = *korvan.window_scroll->widget();
  std::vector<QWidget*> controls;
  for (QWidget* widget : content.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&content)) continue;
    if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QLineEdit*>(widget) &&
        !qobject_cast<QComboBox*>(widget) && !qobject_cast<QPlainTextEdit*>(widget))
      continue;
    if (qobject_cast<QLineEdit*>(widget) && qobject_cast<QComboBox*>(widget->parentWidget())) continue;
    const QRect at(widget->mapTo(&content, QPoint(0, 0)), widget->size());
    if (content.rect().contains(at)) controls.push_back(widget);
  }
  return controls;
}

TEST(SmallScreen, TheWindowFitsTheScreenAndScrollsToEveryControl) {
  WindowUnderTest window;
  Korvan& korvan = *window.korvan;
  const QSize screen = korvan.master->screen()->availableGeometry().size();
  ASSERT_LT(screen.height(), Korvan::WINDOW_HEIGHT) << "a screen smaller than the window";
  EXPECT_LE(korvan.master->width(), screen.width());
  EXPECT_LE(korvan.master->height(), screen.height());

  QScrollArea& scroll = *korvan.window_scroll;
  const std::vector<QWidget*> controls = controls_of(korvan);
  ASSERT_GE(controls.size(), 40u);
  for (QWidget* control : {static_cast<QWidget*>(korvan.run_button), static_cast<QWidget*>(korvan.reaction_distance),
                           static_cast<QWidget*>(korvan.salida2)})
    EXPECT_NE(std::find(controls.begin(), controls.end(), control), controls.end());
  for (QWidget* control : controls) {
    const QRect in_content(control->mapTo(scroll.widget(), QPoint(0, 0)), control->size());
    scroll.ensureVisible(in_content.center().x(), in_content.center().y(), control->width() / 2 + 1,
                         control->height() / 2 + 1);
    QApplication::processEvents();
    const QRect in_view(control->mapTo(scroll.viewport(), QPoint(0, 0)), control->size());
    const QRect viewport = scroll.viewport()->rect();
    // A control larger than the view (a result panel) shows as much as fits.
    if (control->width() <= viewport.width() && control->height() <= viewport.height()) {
      EXPECT_TRUE(viewport.contains(in_view))
          << control->metaObject()->className() << " at " << in_view.x() << "," << in_view.y() << " " << in_view.width()
          << "x" << in_view.height() << " in a view of " << viewport.width() << "x" << viewport.height();
    } else {
      EXPECT_TRUE(viewport.intersects(in_view)) << control->metaObject()->className();
    }
  }
  // The layout itself is the one of a large screen.
  EXPECT_EQ(korvan.results_area->geometry(), QRect(500, 25, 1000, 700));
  EXPECT_EQ(korvan.run_button->pos(), QPoint(180, 40));
}

// The tool windows open no larger than the screen either.
TEST(SmallScreen, ToolWindowsOpenNoLargerThanTheScreen) {
  WindowUnderTest window;
  Korvan& korvan = *window.korvan;
  ASSERT_TRUE(window.load(*korvan.React_1, fixture("scan/reactant.log")));
  ASSERT_TRUE(window.load(*korvan.transition_rate, fixture("scan/ts.log")));
  ASSERT_TRUE(window.load(*korvan.Product_1, fixture("scan/product.log")));
  korvan.temperature_range_action->trigger();
  korvan.energy_profile_action->trigger();
  const QSize screen = korvan.master->screen()->availableGeometry().size();
  for (QWidget* tool : {korvan.temperature_range_window.data(), static_cast<QWidget*>(korvan.energy_profile_window)}) {
    ASSERT_NE(tool, nullptr);
    EXPECT_LE(tool->width(), screen.width()) << tool->windowTitle().toStdString();
    EXPECT_LE(tool->height(), screen.height()) << tool->windowTitle().toStdString();
  }
}

// On a screen that holds it (1366 x 768 unscaled, less a panel), the window
// keeps its fixed size and shows no scroll bar, as it always did.
TEST(SmallScreen, OnAScreenThatHoldsItTheWindowKeepsItsFixedSize) {
  WindowUnderTest window;
  Korvan& korvan = *window.korvan;
  korvan.fit_to_screen(QSize(1366, 768 - 27));
  QApplication::processEvents();
  EXPECT_EQ(korvan.master->minimumSize(), korvan.master->maximumSize());
  EXPECT_EQ(korvan.window_scroll->size(), QSize(Korvan::WINDOW_WIDTH, Korvan::WINDOW_HEIGHT));
  EXPECT_FALSE(korvan.window_scroll->verticalScrollBar()->isVisible());
  EXPECT_FALSE(korvan.window_scroll->horizontalScrollBar()->isVisible());
}

}  // namespace
}  // namespace korvan::gui::testing_support
