#include "gui/species/select_structure.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "core/job/estructura.h"
#include "core/report/structure_text.h"
#include "gui/species/one_line_items.h"
#include "gui/species/pending_read.h"
#include "gui/species/widest_title.h"
#include "gui/theme/named_styles.h"
#include "gui/viewer/view_structure.h"
#include "gui/widgets/character_size.h"
#include "gui/widgets/platform_name.h"

namespace korvan::gui {

namespace {

// Lists up to this many items are sized by Qt, which lays out every item's
// text (about 3 us each, twice); longer ones from their widest item as
// widest_title() finds it, up to WIDEST_UNMEASURED_ITEM widths of "X" (an
// item holds a few tens of characters).
constexpr qsizetype MEASURED_ITEMS = 1000;
constexpr int WIDEST_UNMEASURED_ITEM = 100;

}  // namespace

SelectStructure::SelectStructure(QWidget* parent, std::vector<Structure> estructuras)
    : QDialog(parent), Estructuras(std::move(estructuras)), sistema(platform_system()) {
  std::vector<std::string> items;
  items.reserve(Estructuras.size());
  for (std::size_t i = 0; i < Estructuras.size(); ++i) items.push_back(chooser_item_text(*Estructuras[i], i + 1));
  count_ = Estructuras.size();
  build(items);
}

SelectStructure::SelectStructure(QWidget* parent, std::string file_name, std::vector<std::string> items, Structure last,
                                 JobReader read_job, ErrorBox error_box)
    : QDialog(parent),
      sistema(platform_system()),
      file_name_(std::move(file_name)),
      last_(std::move(last)),
      count_(items.size()),
      read_job_(std::move(read_job)),
      error_box_(std::move(error_box)) {
  build(items);
}

void SelectStructure::build(const std::vector<std::string>& job_items) {
  setWindowTitle(QStringLiteral("Select a Structure"));
  setModal(true);
  setWindowModality(Qt::ApplicationModal);
  // macOS's movable alert is what a Qt dialog already is there.

  auto* content = new QGridLayout;
  content->addWidget(new QLabel(QStringLiteral("Choose your structure"), this), 0, 0);

  structure_list = new QComboBox(this);
  use_style(*structure_list, NamedStyle::Default);  // the one themed widget here
  // A field the theme draws as an entry (its background follows the diffusion
  // setting), in which nothing can be typed: a job is picked from the list.
  structure_list->setEditable(true);
  structure_list->lineEdit()->setReadOnly(true);
  structure_list->setInsertPolicy(QComboBox::NoInsert);
  structure_list->setCompleter(nullptr);
  structure_list->setItemDelegate(new OneLineItems(structure_list));
  // A file may hold up to MAX_JOBS jobs: the items go in at once (one
  // model reset, not a signal per item), and past MEASURED_ITEMS the list,
  // whose rows are then all one line high, measures one row instead of every
  // row. (A shorter list keeps each row's own height: a title may hold a
  // line separator.)
  QStringList items;
  items.reserve(static_cast<qsizetype>(job_items.size()));
  for (const std::string& item : job_items) items << QString::fromStdString(item);
  const bool many = items.size() > MEASURED_ITEMS;
  if (many) {
    // Measured in the font the list shows, once the style sheet has set it,
    // and made into the box's width as the style sizes a box for that text.
    structure_list->ensurePolished();
    const QFontMetrics metrics = structure_list->fontMetrics();
    const int widest = std::min(widest_title(items, metrics), WIDEST_UNMEASURED_ITEM * metrics.horizontalAdvance(u'X'));
    QStyleOptionComboBox option;
    option.initFrom(structure_list);
    option.editable = true;
    const QSize box = structure_list->style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                                QSize(widest, metrics.height()), structure_list);
    structure_list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    structure_list->setMinimumContentsLength(1);
    structure_list->setMinimumWidth(box.width());
  }
  structure_list->setModel(new QStringListModel(std::move(items), structure_list));
  if (auto* list_view = qobject_cast<QListView*>(structure_list->view()); list_view && many)
    list_view->setUniformItemSizes(true);
  structure_list->setCurrentIndex(-1);
  structure_list->setEditText(QString());
  content->addWidget(structure_list, 1, 0);

  view_button = new QPushButton(QStringLiteral("view"), this);
  view_button->setAutoDefault(false);
  view_button->setEnabled(false);
  set_width_chars(*view_button, 10);
  connect(view_button, &QPushButton::clicked, this, &SelectStructure::view);
  content->addWidget(view_button, 1, 1);

  ok_button = new QPushButton(QStringLiteral("OK"), this);
  ok_button->setDefault(true);
  ok_button->setEnabled(false);
  set_width_chars(*ok_button, 10);
  connect(ok_button, &QPushButton::clicked, this, &SelectStructure::ok);
  cancel_button = new QPushButton(QStringLiteral("Cancel"), this);
  cancel_button->setAutoDefault(false);
  set_width_chars(*cancel_button, 10);
  connect(cancel_button, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(5, 5, 5, 5);
  buttons->addWidget(ok_button);
  buttons->addWidget(cancel_button);
  // OK and view act on a job the user picked, never on one taken for them.
  connect(structure_list, &QComboBox::currentIndexChanged, this, [this](int index) {
    ok_button->setEnabled(index >= 0);
    view_button->setEnabled(index >= 0);
  });

  auto* whole = new QVBoxLayout(this);
  whole->addLayout(content);
  whole->addLayout(buttons);
}

std::optional<std::size_t> SelectStructure::choose(QWidget* parent, std::string file_name,
                                                   std::vector<std::string> items, Structure last, JobReader read_job,
                                                   ErrorBox error_box) {
  SelectStructure dialog(parent, std::move(file_name), std::move(items), std::move(last), std::move(read_job),
                         std::move(error_box));
  dialog.exec();
  return dialog.result_index;
}

SelectStructure::Structure SelectStructure::held(std::size_t index) const {
  if (index < Estructuras.size()) return Estructuras[index];
  return index + 1 == count_ ? last_ : nullptr;
}

std::optional<std::size_t> SelectStructure::picked_index() const {
  const int index = structure_list->currentIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= count_) return std::nullopt;
  return static_cast<std::size_t>(index);
}

void SelectStructure::view() {
  const std::optional<std::size_t> index = picked_index();
  if (!index) return;
  if (Structure job = held(*index)) {
    ViewStructure::open(this, job);
    return;
  }
  if (!read_job_) return;
  // Read again on a reader thread; the viewer opens if the chooser is still
  // there when the job comes.
  read_in_background(
      *this, file_name_,
      [read_job = read_job_, index = *index] {
        ReadOutcome outcome;
        outcome.job = read_job(index);
        return outcome;
      },
      [this](ReadOutcome outcome) {
        if (outcome.job)
          ViewStructure::open(this, outcome.job);
        else if (error_box_)
          error_box_(outcome.error);
      });
}

void SelectStructure::ok() {
  result_index = picked_index();
  if (!result_index) return;
  result = held(*result_index);
  accept();
}

}  // namespace korvan::gui
