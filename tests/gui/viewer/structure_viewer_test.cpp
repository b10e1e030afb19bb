// The structure viewer window: its text, fonts, size and place, read-only.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "core/gaussian/read_log_gaussian.h"
#include "core/report/structure_text.h"
#include "gui/viewer/view_structure.h"
#include "support/gui/qt_application.h"
#include "support/gui/window_driver.h"

namespace korvan::gui::testing_support {
namespace {

std::shared_ptr<const Estructura> first_job(const char* file) {
  const read_log_gaussian reader(fixture(file).toStdString());
  return reader.Estructuras.at(0);
}

class StructureViewerTest : public ::testing::Test {
 protected:
  QWidget owner;
};

TEST_F(StructureViewerTest, WithoutStructureShowsTheNoteInTheMonospaceFont) {
  ViewStructure* viewer = ViewStructure::open(&owner, nullptr);
  EXPECT_EQ(viewer->windowTitle(), "View structure");
  EXPECT_EQ(viewer->panel->toPlainText(), "No structure loaded.");
  EXPECT_EQ(viewer->panel->font().family(), _mono_font().family());
  EXPECT_EQ(viewer->panel->font().pointSize(), 11);
  EXPECT_TRUE(viewer->panel->isReadOnly());
  viewer->close();
}

TEST_F(StructureViewerTest, VerticalScrollBarIsShownEvenForAShortText) {
  ViewStructure* viewer = ViewStructure::open(&owner, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
  EXPECT_EQ(viewer->panel->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_TRUE(viewer->panel->verticalScrollBar()->isVisible());
  viewer->close();
}

TEST_F(StructureViewerTest, MonospaceFontFollowsThePlatform) {
  EXPECT_EQ(_mono_font().family(), "DejaVu Sans Mono");
  EXPECT_EQ(_mono_font().pointSize(), 11);
}

TEST_F(StructureViewerTest, ShowsTheStructureTextUnwrappedInCourierNew) {
  const auto estructura = first_job("window/ts.log");
  ViewStructure* viewer = ViewStructure::open(&owner, estructura);
  EXPECT_EQ(viewer->panel->toPlainText().toStdString(), format_structure(*estructura));
  EXPECT_EQ(viewer->panel->font().family(), "Courier New");
  EXPECT_EQ(viewer->panel->font().pointSize(), 14);
  EXPECT_EQ(viewer->panel->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_TRUE(viewer->panel->isReadOnly());

  // Long lines reach past the panel; the separate bar scrolls to their ends.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
  viewer->resize(200, 300);
  QApplication::processEvents();
  ASSERT_GT(viewer->horizontal->maximum(), 0);
  viewer->horizontal->setValue(viewer->horizontal->maximum());
  EXPECT_EQ(viewer->panel->horizontalScrollBar()->value(), viewer->panel->horizontalScrollBar()->maximum());
  viewer->close();
}

TEST_F(StructureViewerTest, OpensCentredAtItsSizeAndResizable) {
  ViewStructure* viewer = ViewStructure::open(&owner, nullptr);
  const QSize screen = owner.screen()->geometry().size();
  EXPECT_EQ(viewer->size(), QSize(600, 650));
  const auto floor_half = [](int value) { return static_cast<int>(std::floor(value / 2.0)); };
  EXPECT_EQ(viewer->pos(), QPoint(floor_half(screen.width() - 600), floor_half(screen.height() - 650)));
  EXPECT_NE(viewer->minimumSize(), viewer->maximumSize());
  EXPECT_TRUE(viewer->isWindow());
  EXPECT_EQ(viewer->parentWidget(), &owner);
  viewer->close();
}

TEST_F(StructureViewerTest, CloseAndEscapeCloseIt) {
  QPointer<ViewStructure> by_button = ViewStructure::open(&owner, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(by_button));
  QTest::mouseClick(by_button->close_button, Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return by_button.isNull(); }, 2000)) << "closed and deleted";

  QPointer<ViewStructure> by_key = ViewStructure::open(&owner, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(by_key));
  QApplication::setActiveWindow(by_key);
  QTest::keyClick(by_key->panel, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return by_key.isNull(); }, 2000));
}

TEST_F(StructureViewerTest, SeveralViewersShowTheirOwnStructures) {
  ViewStructure* ts = ViewStructure::open(&owner, first_job("window/ts.log"));
  ViewStructure* product = ViewStructure::open(&owner, first_job("window/product.log"));
  EXPECT_TRUE(ts->isVisible());
  EXPECT_TRUE(product->isVisible());
  EXPECT_TRUE(ts->panel->toPlainText().contains("Job Title: transition state"));
  EXPECT_TRUE(product->panel->toPlainText().contains("Job Title: product P1"));
  ts->close();
  product->close();
}

TEST_F(StructureViewerTest, ShowsTheFormulaThePointGroupAndBothSymmetryNumbers) {
  // The C3v Cl...H...CH3 transition state of tests/data/cl_ch4, whose file
  // prints sigma = 1.
  ViewStructure* viewer = ViewStructure::open(&owner, first_job("cl_ch4/ts.log"));
  EXPECT_TRUE(viewer->panel->toPlainText().endsWith(
      "=== Molecule ===\nFormula: CH4Cl\nCharge: 0\nPoint group: C3v (σ = 3)\nσ of the file: 1\n"))
      << viewer->panel->toPlainText().toStdString();
  viewer->close();
}

}  // namespace
}  // namespace korvan::gui::testing_support
