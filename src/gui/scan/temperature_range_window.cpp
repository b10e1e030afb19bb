#include "gui/scan/temperature_range_window.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <exception>
#include <filesystem>
#include <span>
#include <string_view>

#include "core/ck/tunnelling.h"
#include "core/files/text_file_writer.h"
#include "core/report/save_error_title.h"
#include "core/report/scan_texts.h"
#include "core/report/window_texts.h"
#include "core/scan/scan_boxes.h"
#include "core/scan/temperature_scan.h"
#include "core/thermo/treatment_names.h"
#include "gui/dialogs/picture_save.h"
#include "gui/dialogs/user_dialogs.h"
#include "gui/species/last_dir.h"
#include "gui/widgets/picture_size_choice.h"
#include "gui/widgets/screen_size.h"
#include "gui/widgets/status_label.h"
#include "gui/widgets/tables_and_chart.h"
#include "plot/arrhenius_chart.h"

namespace korvan::gui {
namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
std::string text_of(const QLineEdit& box) { return box.text().toStdString(); }

std::filesystem::path local_path(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QLineEdit* number_box(const QString& text, QWidget* parent) {
  auto* box = new QLineEdit(text, parent);
  box->setMaximumWidth(80);
  return box;
}

QComboBox* choice(std::span<const std::string_view> names, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  for (std::string_view name : names)
    combo->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  return combo;
}

}  // namespace

TemperatureRangeWindow::TemperatureRangeWindow(QWidget* owner, UserDialogs& dialogs, RequestSource current,
                                               BoxFlasher flash)
    : QWidget(owner, Qt::Window),
      dialogs_(dialogs),
      current_request_(std::move(current)),
      flash_boxes_(std::move(flash)) {
  // Closing hides it: opened again, it shows the choices and the scan it had.
  // Escape closes it, as it closes a dialog.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
  setWindowTitle(QStringLiteral("Temperature range • Korvan"));
  resize(within_screen(*this, QSize(1240, 720)));
  build_controls();
}

void TemperatureRangeWindow::build_controls() {
  const ScanBoxes defaults;
  // On a screen narrower than the controls, the window scrolls.
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  auto* whole = new QVBoxLayout(this);
  whole->setContentsMargins(0, 0, 0, 0);
  whole->addWidget(scroll);

  auto* controls = new QGridLayout;
  from_box = number_box(q(defaults.from), this);
  to_box = number_box(q(defaults.to), this);
  step_box = number_box(q(defaults.step), this);
  tunnelling_choice = choice(CK::TUNNELLING_NAMES, this);
  scale_box = number_box(q(defaults.scale), this);
  // First, each file's own treatment (Gaussian none, ORCA grimme), as the command line's default.
  entropy_choice = choice(ENTROPY_TREATMENT_NAMES, this);
  entropy_choice->insertItem(0, QStringLiteral("each file's own"));
  entropy_choice->setCurrentIndex(0);
  enthalpy_choice = choice(ENTHALPY_TREATMENT_NAMES, this);
  cutoff_box = number_box(q(defaults.cutoff), this);
  cutoff_box->setPlaceholderText(QStringLiteral("file's own"));
  compute_button = new QPushButton(QStringLiteral("Compute"), this);
  const std::pair<const char*, QWidget*> fields[] = {
      {"From (K)", from_box},
      {"To (K)", to_box},
      {"Step (K)", step_box},
      {"Tunnelling", tunnelling_choice},
      {"Scale factor", scale_box},
      {"Quasi-harmonic entropy", entropy_choice},
      {"Quasi-harmonic enthalpy", enthalpy_choice},
      {"Cutoff (cm⁻¹)", cutoff_box},
  };
  int column = 0;
  for (const auto& [label, widget] : fields) {
    controls->addWidget(new QLabel(QString::fromUtf8(label), this), 0, column);
    controls->addWidget(widget, 1, column++);
  }
  controls->addWidget(compute_button, 1, column);
  controls->setColumnStretch(column + 1, 1);
  layout->addLayout(controls);

  conditions_label = new QLabel(this);
  conditions_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(conditions_label);

  const TablesAndChart body = make_tables_and_chart(*this, *layout, 1);
  QWidget* left = body.tables->parentWidget();
  table = make_read_only_table(left);
  body.tables->addWidget(table, 3);
  fits_text = new QPlainTextEdit(left);
  fits_text->setReadOnly(true);
  fits_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  body.tables->addWidget(fits_text, 1);
  chart_view = body.chart_view;
  point_label = body.point_label;

  const SaveButtons saves = make_save_buttons(*this, *layout);
  save_table_button = saves.table;
  save_plot_button = saves.plot;
  plot_size = new PictureSizeChoice(this, ARRHENIUS_PLOT_DEFAULT_SIZE);
  saves.row->addWidget(plot_size);
  saves.row->addWidget(save_plot_button);
  status = new StatusLabel(this);
  saves.row->addWidget(status, 1);

  scroll->setWidget(content);

  connect(compute_button, &QPushButton::clicked, this, [this] { compute(); });
  connect(save_table_button, &QPushButton::clicked, this, [this] { save_table(); });
  connect(save_plot_button, &QPushButton::clicked, this, [this] { save_plot(); });
}

void TemperatureRangeWindow::compute() {
  const ScanBoxes boxes{
      text_of(*from_box),
      text_of(*to_box),
      text_of(*step_box),
      tunnelling_choice->currentText().toStdString(),
      text_of(*scale_box),
      entropy_choice->currentIndex() == 0 ? std::string() : entropy_choice->currentText().toStdString(),
      enthalpy_choice->currentText().toStdString(),
      text_of(*cutoff_box)};
  const ScanInputs inputs = read_scan_boxes(boxes);
  if (inputs.failure) {
    dialogs_.error(this, q(inputs.failure->title), q(inputs.failure->text));
    return;
  }
  const PreparedScan prepared = prepare_scan(current_request_(), inputs.treatment);
  if (flash_boxes_ && !prepared.invalid_boxes.empty()) flash_boxes_(prepared.invalid_boxes);
  if (prepared.failure) {
    dialogs_.error(this, q(prepared.failure->title), q(prepared.failure->text));
    return;
  }
  result_ = run_scan(prepared, inputs.tunnelling, inputs.temperatures);
  show_result();
}

void TemperatureRangeWindow::show_result() {
  const ScanTable scan = scan_table(*result_);
  conditions_label->setText(q(scan_conditions_text(*result_)).trimmed());

  table->clear();
  table->setColumnCount(static_cast<int>(scan.headers.size()) + 1);
  QStringList headers;
  for (const std::string& header : scan.headers) headers << q(header);
  headers << QStringLiteral("Note");
  table->setHorizontalHeaderLabels(headers);
  table->setRowCount(static_cast<int>(scan.cells.size()));
  for (std::size_t r = 0; r < scan.cells.size(); ++r) {
    for (std::size_t c = 0; c < scan.cells[r].size(); ++c) {
      auto* item = new QTableWidgetItem(q(scan.cells[r][c]));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
    table->setItem(static_cast<int>(r), static_cast<int>(scan.headers.size()), new QTableWidgetItem(q(scan.notes[r])));
  }
  table->resizeColumnsToContents();
  fits_text->setPlainText(q(scan_fits_text(*result_)));
  show_plot();
  save_table_button->setEnabled(true);
  save_plot_button->setEnabled(true);
}

void TemperatureRangeWindow::show_plot() {
  plot_ = arrhenius_plot(*result_);
  plot::ArrheniusChart made = plot::make_arrhenius_chart(plot_);
  connect(made.points, &QScatterSeries::hovered, this, [this, points = made.points](const QPointF& point, bool state) {
    if (!state) return;
    const QList<QPointF> shown = points->points();
    for (int i = 0; i < shown.size(); ++i)
      if (shown[i] == point) show_point(i);
  });
  // The view owns the chart it shows; the one it showed before is ours to delete.
  QChart* previous = chart_view->chart();
  chart_view->setChart(made.chart.release());
  delete previous;
  point_label->clear();
}

void TemperatureRangeWindow::show_point(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= plot_.point_labels.size()) return;
  const QString label = q(plot_.point_labels[static_cast<std::size_t>(index)]);
  point_label->setText(label);
  QToolTip::showText(QCursor::pos(), label, chart_view);
}

void TemperatureRangeWindow::save_table() {
  if (!result_) return;
  QString path = dialogs_.save_file(this, dialog_start_directory(),
                                    {QStringLiteral("CSV files (*.csv)"), QStringLiteral("All files (*.*)")});
  if (path.isEmpty()) return;
  // A name without a suffix is a CSV file, as the first filter says (a file
  // or folder of that very name is what the user chose).
  if (QFileInfo(path).suffix().isEmpty() && !QFileInfo::exists(path)) path += QStringLiteral(".csv");
  try {
    write_text_file(local_path(path), scan_csv(*result_));
    status->show_for_a_while(q(saved_to_text(QDir::toNativeSeparators(path).toStdString())));
  } catch (const std::exception& failure) {
    dialogs_.error(this, QString::fromUtf8(SAVE_ERROR_TITLE), q(failure.what()));
  }
}

void TemperatureRangeWindow::save_plot() {
  if (!result_) return;
  const std::optional<PictureGeometry> geometry = chosen_picture_geometry(*plot_size, dialogs_, this);
  if (!geometry) return;
  const QString path = ask_plot_path(dialogs_, this, dialog_start_directory());
  if (path.isEmpty()) return;
  try {
    plot::write_arrhenius_plot(local_path(path), plot_, *geometry);
    status->show_for_a_while(q(saved_to_text(QDir::toNativeSeparators(path).toStdString())));
  } catch (const std::exception& failure) {
    dialogs_.error(this, QString::fromUtf8(SAVE_ERROR_TITLE), q(failure.what()));
  }
}

}  // namespace korvan::gui
