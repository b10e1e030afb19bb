#include "gui/about/about_window.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QWindow>

#include "core/report/about_content.h"
#include "core/report/about_texts.h"
#include "gui/about/about_text_area.h"
#include "gui/theme/named_styles.h"
#include "support/gui/qt_application.h"
#include "support/gui/scripted_dialogs.h"

namespace korvan::gui {
namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// A stand-in for the main window: a button and an entry that count input.
class OwnerWindow : public QWidget {
 public:
  OwnerWindow() {
    auto* layout = new QVBoxLayout(this);
    button = new QPushButton(QStringLiteral("Run"), this);
    entry = new QLineEdit(this);
    layout->addWidget(button);
    layout->addWidget(entry);
    QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    resize(300, 120);
  }
  QPushButton* button;
  QLineEdit* entry;
  int clicks = 0;
};

class AboutWindowTest : public ::testing::Test {
 protected:
  OwnerWindow owner;
  testing_support::ScriptedDialogs dialogs;
  std::vector<QUrl> opened;
  bool browser_opens = true;  // what the seam answers
  QPointer<QWidget> window;

  void SetUp() override {
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    owner.activateWindow();
    owner.entry->setFocus();
    open();
  }

  void TearDown() override {
    if (window) delete window.data();
  }

  void open() {
    window = open_about_window(&owner, dialogs, [this](const QUrl& url) {
      opened.push_back(url);
      return browser_opens;
    });
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }

  void close_with_button() {
    QTest::mouseClick(button(QStringLiteral("Close")), Qt::LeftButton);
    QTRY_VERIFY(window.isNull());
  }

  QPushButton* button(const QString& label) const {
    for (auto* candidate : window->findChildren<QPushButton*>()) {
      if (candidate->text() == label) return candidate;
    }
    ADD_FAILURE() << "no button " << label.toStdString();
    return nullptr;
  }

  QTabWidget* notebook() const { return window->findChild<QTabWidget*>(); }

  AboutTextArea* text_area(int tab) const { return notebook()->widget(tab)->findChild<AboutTextArea*>(); }

  QString tab_text(int tab) const { return text_area(tab)->toPlainText(); }
};

// Clicking through the window system, which honours modal windows.
void click_through_window_system(QWidget* widget) {
  QWidget* top = widget->window();
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, widget->rect().center()));
}

TEST_F(AboutWindowTest, IsAResizableTopLevelWindowOverTheMainWindow) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("About • Korvan"));
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(window->parentWidget(), &owner);
  EXPECT_EQ(window->windowHandle()->transientParent(), owner.windowHandle()) << "stays above the main window";
  EXPECT_EQ(window->size(), QSize(700, 600));
  EXPECT_GE(window->minimumWidth(), 500);
  EXPECT_EQ(window->minimumHeight(), 200);
  window->resize(300, 100);
  EXPECT_EQ(window->size(), QSize(window->minimumWidth(), 200));
  window->resize(900, 800);
  EXPECT_EQ(window->size(), QSize(900, 800));
}

TEST_F(AboutWindowTest, TheTextAreasGrowWithTheWindow) {
  const QSize before = text_area(0)->size();
  window->resize(900, 800);
  QApplication::processEvents();
  const QSize after = text_area(0)->size();
  EXPECT_EQ(after.width() - before.width(), 200);
  EXPECT_EQ(after.height() - before.height(), 200);
}

TEST_F(AboutWindowTest, HeaderShowsNameAndVersionAtTheEdges) {
  QLabel* name = nullptr;
  QLabel* version = nullptr;
  for (auto* label : window->findChildren<QLabel*>()) {
    if (label->text() == QStringLiteral("Korvan")) name = label;
    if (label->text() == QStringLiteral("Version 2.0")) version = label;
  }
  ASSERT_TRUE(name && version);
  EXPECT_TRUE(name->font().bold());
  EXPECT_EQ(name->font().pointSize(), 18);
  EXPECT_EQ(version->font().pointSize(), 11);
  EXPECT_EQ(name->mapTo(window, QPoint(0, 0)).x(), 12);
  EXPECT_NEAR(version->mapTo(window, QPoint(version->width(), 0)).x(), window->width() - 12, 1);
}

TEST_F(AboutWindowTest, HasFourTabsInOrder) {
  ASSERT_EQ(notebook()->count(), 4);
  const QString titles[] = {QStringLiteral("Overview"), QStringLiteral("Equations"),
                            QStringLiteral("Citations & Funding"), QStringLiteral("Contacts & Links")};
  for (int i = 0; i < 4; ++i) {
    // Shown as written: "&&" is how Qt shows one "&".
    EXPECT_EQ(notebook()->tabText(i).replace(QStringLiteral("&&"), QStringLiteral("&")), titles[i]);
    EXPECT_EQ(notebook()->tabText(i).count(u'&'), 2 * titles[i].count(u'&'));
    ASSERT_NE(text_area(i), nullptr);
    EXPECT_EQ(text_area(i)->font().family(), QStringLiteral("Helvetica"));
    EXPECT_EQ(text_area(i)->font().pointSize(), 13);
    EXPECT_EQ(text_area(i)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text_area(i)->wordWrapMode(), QTextOption::WordWrap);
  }
}

TEST_F(AboutWindowTest, OverviewTabHoldsTheOverviewText) {
  EXPECT_EQ(tab_text(0), q(overview_text(about_content())));
  EXPECT_TRUE(tab_text(0).contains(QStringLiteral("(ΔG‡)\n"))) << "UTF-8 read as such";
}

TEST_F(AboutWindowTest, EquationsTabPlacesEachFormulaImageUnderItsHeading) {
  const QString image = QString(QChar::ObjectReplacementCharacter);
  QStringList expected_lines;
  std::size_t formulas = 0;
  for (const EquationEntry& entry : about_content().equations) {
    expected_lines << q(entry.heading);
    for (std::size_t i = 0; i < entry.formulas.size(); ++i) expected_lines << image;
    formulas += entry.formulas.size();
  }
  expected_lines << QString();
  ASSERT_EQ(formulas, 11u) << "Eyring, the 1 M correction, diffusion (3), Eckart (2), Wigner, cage, quasi-harmonic (2)";
  QTextDocument* document = text_area(1)->document();
  QStringList lines;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) lines << block.text();
  EXPECT_EQ(lines, expected_lines);

  const std::vector<QImage>& images = text_area(1)->eq_imgs();
  ASSERT_EQ(images.size(), formulas);
  int placed = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextCharFormat format = fragment.fragment().charFormat();
      if (!format.isImageFormat()) continue;
      const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
      ASSERT_EQ(resource.userType(), QMetaType::QImage);
      EXPECT_EQ(resource.value<QImage>(), images[static_cast<size_t>(placed)]);
      EXPECT_EQ(format.toImageFormat().width(), images[static_cast<size_t>(placed)].width());
      ++placed;
    }
  }
  EXPECT_EQ(placed, static_cast<int>(formulas));
  for (const QImage& formula : images) {
    EXPECT_GT(formula.width(), 50);
    EXPECT_EQ(qAlpha(formula.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(formula.pixel(formula.width() - 1, formula.height() - 1)), 0);
  }
  // The Eyring and effective-rate formulas hold fractions: taller than the plain ones.
  EXPECT_GT(images[0].height(), images[3].height());
  EXPECT_GT(images[4].height(), images[3].height());
}

TEST_F(AboutWindowTest, CitationsTabHoldsTheCitationsText) {
  EXPECT_EQ(tab_text(2), q(citations_tab_text(about_content())));
  // It opens at its heading.
  auto* tabs = window->findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  tabs->setCurrentIndex(2);
  QApplication::processEvents();
  EXPECT_EQ(text_area(2)->verticalScrollBar()->value(), 0);
  EXPECT_EQ(text_area(2)->textCursor().position(), 0);
}

TEST_F(AboutWindowTest, ContactsTabLinesTheDashesUp) {
  const QStringList lines = tab_text(3).split(u'\n');
  ASSERT_EQ(lines.size(), 8) << tab_text(3).toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("Developers & Contact"));
  const QString names[] = {QStringLiteral("Engine maintainer"), QStringLiteral("Interface maintainer"),
                           QStringLiteral("User support")};
  const QString emails[] = {QStringLiteral("engine@example.org"), QStringLiteral("interface@example.org"),
                            QStringLiteral("support@example.org")};
  notebook()->setCurrentIndex(3);
  QApplication::processEvents();
  QTextDocument* document = text_area(3)->document();
  std::vector<double> dash_x;
  for (int i = 0; i < 3; ++i) {
    const QString& line = lines[i + 1];
    SCOPED_TRACE(line.toStdString());
    EXPECT_TRUE(line.startsWith(QStringLiteral(" • ") + names[i] + u' '));
    EXPECT_TRUE(line.endsWith(QStringLiteral("—  ") + emails[i]));
    EXPECT_EQ(line.count(u'\t'), i == 2 ? 2 : 0);
    const QTextBlock block = document->findBlockByNumber(i + 1);
    document->documentLayout()->blockBoundingRect(block);  // lays the block out
    ASSERT_GT(block.layout()->lineCount(), 0);
    dash_x.push_back(block.layout()->lineAt(0).cursorToX(line.indexOf(u'—')));
  }
  const double blank = QFontMetricsF(document->defaultFont()).horizontalAdvance(u' ');
  EXPECT_NEAR(dash_x[0], dash_x[2], blank / 2 + 0.5);
  EXPECT_NEAR(dash_x[1], dash_x[2], blank / 2 + 0.5);
  EXPECT_EQ(lines[4], QString());
  EXPECT_EQ(lines[5], QStringLiteral("Repository"));
  EXPECT_EQ(lines[6], QStringLiteral(" • https://example.org/korvan/source"));
  EXPECT_EQ(lines[7], QString());
}

TEST_F(AboutWindowTest, EveryTextAreaRejectsTyping) {
  for (int tab = 0; tab < 4; ++tab) {
    notebook()->setCurrentIndex(tab);
    AboutTextArea* area = text_area(tab);
    const QString before = area->toPlainText();
    area->setFocus();
    QTest::keyClicks(area, QStringLiteral("typed"));
    QTest::keyClick(area, Qt::Key_Backspace);
    QTest::keyClick(area, Qt::Key_Return);
    EXPECT_TRUE(area->isReadOnly());
    EXPECT_EQ(area->toPlainText(), before) << "tab " << tab;
  }
}

TEST_F(AboutWindowTest, TextLinesGetSpaceAboveAndBelow) {
  for (int tab = 0; tab < 4; ++tab) {
    for (QTextBlock block = text_area(tab)->document()->begin(); block.isValid(); block = block.next()) {
      EXPECT_EQ(block.blockFormat().topMargin(), 2);
      EXPECT_EQ(block.blockFormat().bottomMargin(), 4);
    }
  }
}

TEST_F(AboutWindowTest, CopyButtonsPutTheirTextOnTheClipboardWithoutABox) {
  const std::string cases[] = {copied_contacts_text(about_content()), copied_citations_text(about_content())};
  const char* buttons[] = {"Copy Contacts", "Copy Citations"};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(buttons[i]);
    dialogs.boxes.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("old text"));
    QTest::mouseClick(button(QString::fromLatin1(buttons[i])), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), q(cases[i]));
    EXPECT_TRUE(dialogs.boxes.empty()) << "no box to close";
  }
}

TEST_F(AboutWindowTest, FooterButtonsOpenTheirLinks) {
  struct Case {
    QString button;
    QString link;
  };
  const Case cases[] = {
      {QStringLiteral("Open Repository"), QStringLiteral("https://example.org/korvan/source")},
      {QStringLiteral("Open Velmora"), QStringLiteral("https://example.org/korvan/velmora")},
      {QStringLiteral("Open Tesquin"),
       QStringLiteral("https://example.org/journals/example-reviews-in-kinetics/7/3/45")},
  };
  for (const Case& c : cases) {
    opened.clear();
    QTest::mouseClick(button(c.button), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u) << c.button.toStdString();
    EXPECT_EQ(opened[0], QUrl(c.link));
  }
  EXPECT_TRUE(dialogs.boxes.empty());

  // No browser: a box gives the address instead of nothing.
  browser_opens = false;
  QTest::mouseClick(button(cases[0].button), Qt::LeftButton);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].title, "Open link");
  EXPECT_EQ(dialogs.boxes[0].text,
            QStringLiteral("No web browser could be opened. The address is:\nhttps://example.org/korvan/source"));
  EXPECT_FALSE(window.isNull());
}

TEST_F(AboutWindowTest, FooterButtonsRunLeftToRightWithCloseAtTheRightEdge) {
  const QString order[] = {QStringLiteral("Open Repository"), QStringLiteral("Open Velmora"),
                           QStringLiteral("Open Tesquin"),    QStringLiteral("Copy Citations"),
                           QStringLiteral("Copy Contacts"),   QStringLiteral("Close")};
  int previous_right = -1;
  for (const QString& label : order) {
    const QPushButton* b = button(label);
    const int left = b->mapTo(window, QPoint(0, 0)).x();
    EXPECT_GT(left, previous_right) << label.toStdString();
    previous_right = left + b->width();
  }
  EXPECT_EQ(previous_right, window->width() - 12);
  EXPECT_EQ(button(order[0])->mapTo(window, QPoint(0, 0)).x(), 12);
}

// At its smallest the window still shows every footer label whole, in the
// theme's default style as the main window sets it.
class AboutWindowInTheThemeTest : public AboutWindowTest {
 protected:
  void SetUp() override {
    KorvanStyles().apply();
    AboutWindowTest::SetUp();
  }
  void TearDown() override {
    AboutWindowTest::TearDown();
    qApp->setStyleSheet(QString());
  }
};

TEST_F(AboutWindowInTheThemeTest, FooterButtonsKeepTheirWholeLabelsAtTheSmallestSize) {
  window->resize(1, 1);
  QApplication::processEvents();
  EXPECT_EQ(window->height(), 200);
  EXPECT_GE(window->width(), 500);
  const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 6);
  int previous_right = 0;
  for (const QPushButton* b : buttons) {
    EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString() << " is squeezed";
    const int left = b->mapTo(window, QPoint(0, 0)).x();
    EXPECT_GE(left, previous_right) << b->text().toStdString();
    previous_right = left + b->width();
  }
  EXPECT_LE(previous_right, window->width() - 12);
}

TEST_F(AboutWindowInTheThemeTest, TabsAndFooterButtonsUseTheThemesDefaultFont) {
  auto* notebook = window->findChild<QTabWidget*>();
  ASSERT_NE(notebook, nullptr);
  std::vector<const QWidget*> widgets = {notebook->tabBar()};
  for (const QPushButton* b : window->findChildren<QPushButton*>()) widgets.push_back(b);
  for (const QWidget* widget : widgets) {
    EXPECT_EQ(widget->font().family(), "Helvetica") << widget->metaObject()->className();
    EXPECT_EQ(widget->font().pointSize(), 11);
  }
}

TEST_F(AboutWindowTest, HoldsTheInputGrabUntilClosed) {
  EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(QApplication::activeModalWidget(), window.data());

  click_through_window_system(owner.button);
  QTest::keyClick(owner.windowHandle(), Qt::Key_A);
  EXPECT_EQ(owner.clicks, 0) << "the main window took a click while the About window was open";
  EXPECT_EQ(owner.entry->text(), QString()) << "the main window took a key while the About window was open";

  close_with_button();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  click_through_window_system(owner.button);
  EXPECT_EQ(owner.clicks, 1);
  owner.activateWindow();
  owner.entry->setFocus();
  QTest::keyClick(owner.windowHandle(), Qt::Key_A);
  EXPECT_EQ(owner.entry->text(), QStringLiteral("a"));
}

TEST_F(AboutWindowTest, TheWindowManagersCloseDestroysItToo) {
  window->close();
  QTRY_VERIFY(window.isNull());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(AboutWindowTest, ReopeningRendersAnewWithTheSameContent) {
  std::vector<QImage> first_images = text_area(1)->eq_imgs();
  QStringList first_texts;
  for (int tab = 0; tab < 4; ++tab) first_texts << tab_text(tab);
  close_with_button();

  open();
  const std::vector<QImage>& second_images = text_area(1)->eq_imgs();
  ASSERT_EQ(second_images.size(), first_images.size());
  for (size_t i = 0; i < first_images.size(); ++i) {
    EXPECT_NE(second_images[i].cacheKey(), first_images[i].cacheKey()) << "formula " << i << " was not rendered anew";
    EXPECT_EQ(second_images[i], first_images[i]);
  }
  for (int tab = 0; tab < 4; ++tab) EXPECT_EQ(tab_text(tab), first_texts[tab]);
}

TEST(AboutTextArea, AFormulaThatCannotBeTypesetShowsItsSource) {
  QWidget tab;
  AboutTextArea* text = make_text(&tab);
  insert_eq(text, QStringLiteral("$\\unknown{x}$"), 2);
  insert_eq(text, QStringLiteral("$x^2$"));
  EXPECT_EQ(text->toPlainText(), QStringLiteral("$\\unknown{x}$\n\n") + QChar::ObjectReplacementCharacter + u'\n');
  EXPECT_EQ(text->eq_imgs().size(), 1u);
}

}  // namespace
}  // namespace korvan::gui
