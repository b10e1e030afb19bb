#include "gui/profile/energy_profile_window.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>
#include <exception>
#include <filesystem>

#include "core/report/save_error_title.h"
#include "core/report/window_texts.h"
#include "gui/dialogs/picture_save.h"
#include "gui/dialogs/user_dialogs.h"
#include "gui/species/last_dir.h"
#include "gui/widgets/picture_size_choice.h"
#include "gui/widgets/screen_size.h"
#include "gui/widgets/status_label.h"
#include "plot/energy_profile_chart.h"
#include "plot/plot_file.h"

namespace korvan::gui {
namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

std::filesystem::path local_path(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

EnergyProfileView::EnergyProfileView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(within_screen(*this, plot::ENERGY_PROFILE_SIZE / 2));
  setAutoFillBackground(false);
}

void EnergyProfileView::show_runs(std::vector<ProfileRun> runs, ProfileQuantity quantity) {
  runs_ = std::move(runs);
  quantity_ = quantity;
  update();
}

void EnergyProfileView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (runs_.empty()) return;
  plot::paint_energy_profile(painter, QRectF(rect()), runs_, quantity_, profile_title(runs_));
}

EnergyProfileWindow::EnergyProfileWindow(QWidget* owner, UserDialogs& dialogs, Runs runs, Rename renamer)
    : QWidget(owner, Qt::Window), dialogs_(dialogs), runs_(std::move(runs)), rename_(std::move(renamer)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Energy profile"));
  auto* layout = new QVBoxLayout(this);

  auto* controls = new QHBoxLayout;
  controls->addWidget(new QLabel(QStringLiteral("Show"), this));
  quantity_choice = new QComboBox(this);
  quantity_choice->addItem(QStringLiteral("\u0394G"));
  quantity_choice->addItem(QStringLiteral("\u0394H"));
  controls->addWidget(quantity_choice);
  status = new StatusLabel(this);
  controls->addWidget(status, 1);
  picture_size = new PictureSizeChoice(this, ENERGY_PROFILE_DEFAULT_SIZE);
  controls->addWidget(picture_size);
  save_png_button = new QPushButton(QStringLiteral("Save as PNG"), this);
  save_svg_button = new QPushButton(QStringLiteral("Save as SVG"), this);
  controls->addWidget(save_png_button);
  controls->addWidget(save_svg_button);
  layout->addLayout(controls);

  auto* names = new QHBoxLayout;
  names->addWidget(new QLabel(q(std::string(PROFILE_NAMES_LABEL)), this));
  for (const Role& role : ROLES) {
    names->addWidget(new QLabel(q(std::string(role.name)), this));
    QLineEdit* box = new QLineEdit(this);
    box->setToolTip(q(std::string(PROFILE_NAME_TIP)));
    name_boxes[role.slot()] = box;
    names->addWidget(box, 1);
    connect(box, &QLineEdit::textEdited, this, [this, slot = role.slot()](const QString& text) { rename(slot, text); });
  }
  layout->addLayout(names);

  no_run_label = new QLabel(q(profile_no_run_text()), this);
  no_run_label->setWordWrap(true);
  layout->addWidget(no_run_label);

  auto* splitter = new QSplitter(this);
  run_list = new QListWidget(splitter);
  run_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  run_list->setMinimumWidth(180);
  view = new EnergyProfileView(splitter);
  splitter->addWidget(run_list);
  splitter->addWidget(view);
  splitter->setStretchFactor(1, 1);
  layout->addWidget(splitter, 1);

  connect(run_list, &QListWidget::itemSelectionChanged, this, [this] { redraw(); });
  connect(quantity_choice, &QComboBox::currentIndexChanged, this, [this] { redraw(); });
  connect(save_png_button, &QPushButton::clicked, this, [this] { save_png(); });
  connect(save_svg_button, &QPushButton::clicked, this, [this] { save_svg(); });
  resize(within_screen(*this, plot::ENERGY_PROFILE_SIZE + QSize(220, 90)));
  // Escape closes it, as it closes a dialog.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
  refresh();
}

void EnergyProfileWindow::refresh() {
  choices_ = runs_();
  std::vector<int> selected;
  for (const QListWidgetItem* item : run_list->selectedItems()) selected.push_back(run_list->row(item));
  const QSignalBlocker blocker(run_list);
  run_list->clear();
  for (std::size_t i = 0; i < choices_.size(); ++i)
    run_list->addItem(q(profile_list_item(i, choices_[i].free_energy.title)));
  if (selected.empty() && !choices_.empty()) selected.push_back(static_cast<int>(choices_.size()) - 1);
  for (int row : selected)
    if (row < run_list->count()) run_list->item(row)->setSelected(true);
  no_run_label->setVisible(choices_.empty());
  redraw();
}

std::vector<int> EnergyProfileWindow::selected_rows() const {
  std::vector<int> rows;
  for (int row = 0; row < run_list->count(); ++row)
    if (run_list->item(row)->isSelected()) rows.push_back(row);
  return rows;
}

void EnergyProfileWindow::show_names() {
  const std::vector<int> rows = selected_rows();
  const ProfileChoice* one = rows.size() == 1 ? &choices_[static_cast<std::size_t>(rows.front())] : nullptr;
  for (std::size_t slot = 0; slot < name_boxes.size(); ++slot) {
    QLineEdit* box = name_boxes[slot];
    const bool named = one && !one->file_names[slot].empty() && rename_;
    // Typing in a box redraws the diagram; the box itself keeps what is typed.
    if (!box->hasFocus() || !named) box->setText(named ? q(one->given_names[slot]) : QString());
    box->setPlaceholderText(one ? q(one->file_names[slot]) : QString());
    box->setEnabled(named);
  }
}

void EnergyProfileWindow::rename(std::size_t slot, const QString& name) {
  const std::vector<int> rows = selected_rows();
  if (rows.size() != 1 || !rename_) return;
  rename_(static_cast<std::size_t>(rows.front()), slot, name.toStdString());
  choices_ = runs_();
  redraw();
}

void EnergyProfileWindow::redraw() {
  const bool enthalpy = quantity_choice->currentIndex() == 1;
  std::vector<ProfileRun> runs;
  for (int row : selected_rows()) {
    const ProfileChoice& choice = choices_[static_cast<std::size_t>(row)];
    runs.push_back(enthalpy ? choice.enthalpy : choice.free_energy);
  }
  show_names();
  save_png_button->setEnabled(!runs.empty());
  save_svg_button->setEnabled(!runs.empty());
  view->show_runs(std::move(runs), enthalpy ? ProfileQuantity::enthalpy : ProfileQuantity::free_energy);
}

void EnergyProfileWindow::save_png() { save(QStringLiteral("PNG image (*.png)"), QStringLiteral("png")); }

void EnergyProfileWindow::save_svg() { save(QStringLiteral("SVG image (*.svg)"), QStringLiteral("svg")); }

void EnergyProfileWindow::save(const QString& filter, const QString& suffix) {
  if (view->runs().empty()) return;
  const std::optional<PictureGeometry> geometry = chosen_picture_geometry(*picture_size, dialogs_, this);
  if (!geometry) return;
  QString path = dialogs_.save_file(this, dialog_start_directory(), {filter});
  if (path.isEmpty()) return;
  // The button chose the format: a name without its suffix gets it.
  if (QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) != 0) path += QStringLiteral(".") + suffix;
  try {
    plot::write_energy_profile(local_path(path), view->runs(), view->quantity(), profile_title(view->runs()),
                               *geometry);
    status->show_for_a_while(q(saved_to_text(QDir::toNativeSeparators(path).toStdString())));
  } catch (const std::exception& failure) {
    dialogs_.error(this, QString::fromUtf8(SAVE_ERROR_TITLE), q(failure.what()));
  }
}

}  // namespace korvan::gui
