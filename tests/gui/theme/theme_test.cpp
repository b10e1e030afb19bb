// The table of themes and the named styles' sheet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include "gui/theme/clearlooks_style.h"
#include "gui/theme/named_styles.h"
#include "gui/theme/theme_table.h"
#include "support/gui/qt_application.h"

namespace korvan::gui {
namespace {

TEST(ThemeTable, SelectsClearlooksByName) {
  EXPECT_EQ(theme_names().front(), "clearlooks");
  ASSERT_TRUE(select_theme("clearlooks"));
  const auto* style = qobject_cast<ClearlooksStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor("#f0f0f0"));
  EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), QColor(0x86, 0xab, 0xd9));
}

TEST(ThemeTable, UnknownNameChangesNothing) {
  ASSERT_TRUE(select_theme("clearlooks"));
  QStyle* before = QApplication::style();
  EXPECT_FALSE(select_theme("aqua"));
  EXPECT_EQ(QApplication::style(), before);
}

QComboBox* editable_list(QWidget& parent) {
  auto* list = new QComboBox(&parent);
  use_style(*list, NamedStyle::Default);
  list->setEditable(true);
  return list;
}

TEST(NamedStyles, FieldBackgroundReachesDropDownListsMadeBeforeAndAfter) {
  KorvanStyles styles;
  styles.apply();
  QWidget parent;
  QComboBox* before = editable_list(parent);
  styles.set_field_background("white");
  QComboBox* after = editable_list(parent);
  QComboBox plain(&parent);  // not in the default style
  plain.setEditable(true);
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  for (QComboBox* list : {before, after}) {
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(list->lineEdit()->palette().color(QPalette::Base), QColor(Qt::white));
  }
  styles.set_field_background("#f0f0f0");
  for (QComboBox* list : {before, after}) EXPECT_EQ(list->palette().color(QPalette::Base), QColor("#f0f0f0"));
  EXPECT_NE(plain.palette().color(QPalette::Base), QColor("#f0f0f0"));
  qApp->setStyleSheet(QString());
}

TEST(NamedStyles, ReachOnlyTheWidgetsMarkedForThem) {
  KorvanStyles styles;
  styles.apply();
  QLabel plain("plain");
  QLabel info("info");
  use_style(info, NamedStyle::Info);
  plain.ensurePolished();
  info.ensurePolished();
  EXPECT_EQ(info.palette().color(QPalette::WindowText), QColor("#555555"));
  EXPECT_EQ(info.font().pointSize(), 12);
  EXPECT_NE(plain.palette().color(QPalette::WindowText), QColor("#555555"));
  qApp->setStyleSheet(QString());
}

}  // namespace
}  // namespace korvan::gui
