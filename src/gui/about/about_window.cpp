#include "gui/about/about_window.h"

#include <QClipboard>
#include <QCursor>
#include <QDialog>
#include <QFontMetricsF>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <string_view>

#include "core/report/about_content.h"
#include "core/report/about_texts.h"
#include "gui/about/about_text_area.h"
#include "gui/dialogs/user_dialogs.h"
#include "gui/theme/named_styles.h"

namespace korvan::gui {

namespace {

constexpr int kWindowMargin = 12;
constexpr int kTabMargin = 8;
constexpr int kButtonSpace = 8;
constexpr int kMinimumWidth = 500;
constexpr int kMinimumHeight = 200;

QString q(const std::string& text) { return QString::fromStdString(text); }

QWidget* make_header(const AboutContent& s) {
  auto* header = new QWidget;
  auto* layout = new QGridLayout(header);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* name = new QLabel(q(s.program_name));
  name->setFont(QFont(QStringLiteral("Helvetica"), 18, QFont::Bold));
  auto* version = new QLabel(q(s.version_label));
  version->setFont(QFont(QStringLiteral("Helvetica"), 11));
  layout->addWidget(name, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
  layout->addWidget(version, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
  layout->setColumnStretch(0, 1);
  return header;
}

QWidget* make_separator() {
  auto* holder = new QWidget;
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 6, 0, 8);
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  layout->addWidget(line);
  return holder;
}

void fill_overview(AboutTextArea* text, const AboutContent& s) { text->append_text(q(overview_text(s))); }

void fill_equations(AboutTextArea* text, const AboutContent& s) {
  for (const EquationEntry& entry : s.equations) {
    text->append_text(q(entry.heading) + u'\n');
    for (const std::string& formula : entry.formulas) insert_eq(text, q(formula));
  }
}

void fill_citations(AboutTextArea* text, const AboutContent& s) { text->append_text(q(citations_tab_text(s))); }

void fill_contacts(AboutTextArea* text, const AboutContent& s) {
  const QFontMetricsF metrics(text->document()->defaultFont());
  const TextWidth width = [&metrics](std::string_view line) {
    return metrics.horizontalAdvance(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
  };
  text->append_text(q(contacts_tab_text(s, width, text->tabStopDistance())));
}

QTabWidget* make_notebook(const AboutContent& s) {
  struct Tab {
    QString title;
    void (*fill)(AboutTextArea*, const AboutContent&);
  };
  const Tab tabs[] = {
      {QStringLiteral("Overview"), fill_overview},
      {QStringLiteral("Equations"), fill_equations},
      {QStringLiteral("Citations & Funding"), fill_citations},
      {QStringLiteral("Contacts & Links"), fill_contacts},
  };
  auto* notebook = new QTabWidget;
  use_style(*notebook->tabBar(), NamedStyle::Default);
  for (const Tab& tab : tabs) {
    auto* page = new QFrame;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(kTabMargin, kTabMargin, kTabMargin, kTabMargin);
    AboutTextArea* text = make_text(page);
    layout->addWidget(text);
    tab.fill(text, s);
    text->finish();
    // Each tab opens at its first line (its heading), not where filling ended.
    text->moveCursor(QTextCursor::Start);
    text->ensureCursorVisible();
    // A lone & would mark a keyboard shortcut.
    notebook->addTab(page, QString(tab.title).replace(u'&', QStringLiteral("&&")));
  }
  return notebook;
}

// One footer column: the button at its left (after `space_left` pixels) or its right.
QWidget* footer_cell(QPushButton* button, int space_left, bool at_right) {
  auto* cell = new QWidget;
  auto* layout = new QHBoxLayout(cell);
  layout->setContentsMargins(space_left, 0, 0, 0);
  if (at_right) layout->addStretch(1);
  layout->addWidget(button);
  if (!at_right) layout->addStretch(1);
  return cell;
}

void copy_to_clipboard(const QString& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(text);
}

QWidget* make_footer(QDialog* window, UserDialogs& dialogs, const UrlOpener& open_url, const AboutContent& s) {
  auto* footer = new QWidget;
  auto* layout = new QGridLayout(footer);
  layout->setContentsMargins(0, 6, 0, 0);  // the notebook's space below
  layout->setHorizontalSpacing(0);

  auto add = [&](const QString& label, int column, auto on_click) {
    auto* button = new QPushButton(label);
    use_style(*button, NamedStyle::Default);
    button->setAutoDefault(false);  // Return in a text area opens nothing
    QObject::connect(button, &QPushButton::clicked, window, on_click);
    const bool is_close = column == 5;
    layout->addWidget(footer_cell(button, column >= 1 && column <= 4 ? kButtonSpace : 0, is_close), 0, column);
    layout->setColumnStretch(column, 1);
  };
  // A link no browser could open is shown, so that it can be copied by hand.
  const auto open_link = [window, &dialogs, open_url](const std::string& link) {
    return [window, &dialogs, open_url, link] {
      if (!open_url(QUrl(q(link))))
        dialogs.information(window, q(std::string(LINK_NOT_OPENED_TITLE)), q(link_not_opened_text(link)));
    };
  };
  add(QStringLiteral("Open Repository"), 0, open_link(s.repository_link));
  add(QStringLiteral("Open Velmora"), 1, open_link(s.velmora_link));
  add(QStringLiteral("Open Tesquin"), 2, open_link(s.tesquin_link));
  // Copying says so without a box to close: a tip by the pointer.
  add(QStringLiteral("Copy Citations"), 3, [window, &s] {
    copy_to_clipboard(q(copied_citations_text(s)));
    QToolTip::showText(QCursor::pos(), QStringLiteral("Citation text copied to clipboard."), window);
  });
  add(QStringLiteral("Copy Contacts"), 4, [window, &s] {
    copy_to_clipboard(q(copied_contacts_text(s)));
    QToolTip::showText(QCursor::pos(), QStringLiteral("Contact e-mails copied to clipboard."), window);
  });
  add(QStringLiteral("Close"), 5, [window] { window->close(); });
  return footer;
}

}  // namespace

QWidget* open_about_window(QWidget* owner, UserDialogs& dialogs) {
  return open_about_window(owner, dialogs, browser_url_opener());
}

QWidget* open_about_window(QWidget* owner, UserDialogs& dialogs, UrlOpener open_url) {
  const AboutContent& s = about_content();
  auto* window = new QDialog(owner);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QStringLiteral("About • Korvan"));
  // The grab: nothing else of the program takes input while this is open.
  window->setWindowModality(Qt::ApplicationModal);

  auto* layout = new QGridLayout(window);
  layout->setContentsMargins(kWindowMargin, kWindowMargin, kWindowMargin, kWindowMargin);
  layout->setVerticalSpacing(0);
  layout->addWidget(make_header(s), 0, 0);
  layout->addWidget(make_separator(), 1, 0);
  layout->addWidget(make_notebook(s), 2, 0);
  layout->addWidget(make_footer(window, dialogs, open_url, s), 3, 0);
  layout->setColumnStretch(0, 1);
  // The text areas take the extra height, so they grow with the window.
  layout->setRowStretch(2, 1);

  window->resize(700, 600);
  window->show();
  // Shown, the buttons have their fonts: never narrower than the footer
  // needs for its six whole labels, nor smaller than 500 x 200.
  window->setMinimumSize(std::max(kMinimumWidth, layout->totalMinimumSize().width()), kMinimumHeight);
  return window;
}

}  // namespace korvan::gui
