#include "gui/network/network_window.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>
#include <exception>
#include <filesystem>

#include "core/files/text_file_writer.h"
#include "core/network/network_boxes.h"
#include "core/network/network_species_files.h"
#include "core/report/network_texts.h"
#include "core/report/save_error_title.h"
#include "core/report/window_texts.h"
#include "gui/dialogs/picture_save.h"
#include "gui/dialogs/user_dialogs.h"
#include "gui/species/last_dir.h"
#include "gui/widgets/picture_size_choice.h"
#include "gui/widgets/screen_size.h"
#include "gui/widgets/tables_and_chart.h"
#include "plot/concentration_chart.h"

namespace korvan::gui {
namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

std::filesystem::path local_path(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

void fill_table(QTableWidget& table, const NetworkTable& contents) {
  table.clear();
  table.setColumnCount(static_cast<int>(contents.headers.size()));
  QStringList headers;
  for (const std::string& header : contents.headers) headers << q(header);
  table.setHorizontalHeaderLabels(headers);
  table.setRowCount(static_cast<int>(contents.cells.size()));
  for (std::size_t r = 0; r < contents.cells.size(); ++r)
    for (std::size_t c = 0; c < contents.cells[r].size(); ++c)
      table.setItem(static_cast<int>(r), static_cast<int>(c), new QTableWidgetItem(q(contents.cells[r][c])));
  table.resizeColumnsToContents();
}

}  // namespace

// What a simulation's thread hands back: the result, or the box of why there is none.
struct NetworkWindow::Outcome {
  std::optional<NetworkSimulation> simulation;
  std::optional<CheckFailure> failure;
  bool cancelled = false;  // while the files were read
};

NetworkWindow::NetworkWindow(QWidget* owner, UserDialogs& dialogs, RunsSource runs)
    : QWidget(owner, Qt::Window), dialogs_(dialogs), runs_(std::move(runs)) {
  setWindowTitle(QStringLiteral("Network • Korvan"));
  resize(within_screen(*this, QSize(1240, 760)));
  build_controls();
}

NetworkWindow::~NetworkWindow() {
  if (cancelled_) *cancelled_ = true;
  if (worker_.joinable()) worker_.join();
}

void NetworkWindow::build_controls() {
  auto* layout = new QVBoxLayout(this);
  auto* controls = new QGridLayout;
  open_button = new QPushButton(QStringLiteral("Open network…"), this);
  save_runs_button = new QPushButton(QStringLiteral("Save runs as network…"), this);
  save_runs_button->setToolTip(QStringLiteral("The runs made in the main window, as a network file to simulate"));
  file_label = new QLabel(QStringLiteral("No network"), this);
  end_time_box = new QLineEdit(QStringLiteral("3600"), this);
  end_time_box->setMaximumWidth(100);
  temperature_box = new QLineEdit(this);
  temperature_box->setMaximumWidth(100);
  temperature_box->setPlaceholderText(QStringLiteral("the network's"));
  scale_choice = new QComboBox(this);
  scale_choice->addItems({QStringLiteral("linear"), QStringLiteral("log")});
  simulate_button = new QPushButton(QStringLiteral("Simulate"), this);
  simulate_button->setEnabled(false);
  cancel_button = new QPushButton(QStringLiteral("Cancel"), this);
  cancel_button->setEnabled(false);
  progress_bar = new QProgressBar(this);
  progress_bar->setRange(0, 100);
  progress_bar->setValue(0);
  const std::pair<const char*, QWidget*> fields[] = {
      {"End time (s)", end_time_box}, {"Temperature (K)", temperature_box}, {"Time axis", scale_choice}};
  controls->addWidget(open_button, 1, 0);
  controls->addWidget(save_runs_button, 1, 1);
  int column = 2;
  for (const auto& [label, widget] : fields) {
    controls->addWidget(new QLabel(QString::fromUtf8(label), this), 0, column);
    controls->addWidget(widget, 1, column++);
  }
  controls->addWidget(simulate_button, 1, column++);
  controls->addWidget(cancel_button, 1, column++);
  controls->addWidget(progress_bar, 1, column++);
  controls->setColumnStretch(column, 1);
  layout->addLayout(controls);
  file_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(file_label);

  const TablesAndChart body = make_tables_and_chart(*this, *layout, 2);
  steps_table = make_read_only_table(body.tables->parentWidget());
  final_table = make_read_only_table(body.tables->parentWidget());
  body.tables->addWidget(steps_table, 1);
  body.tables->addWidget(final_table, 1);
  chart_view = body.chart_view;
  point_label = body.point_label;

  const SaveButtons saves = make_save_buttons(*this, *layout);
  save_table_button = saves.table;
  save_plot_button = saves.plot;
  plot_size = new PictureSizeChoice(this, CONCENTRATION_PLOT_DEFAULT_SIZE);
  saves.row->addWidget(plot_size);
  saves.row->addWidget(save_plot_button);
  saves.row->addStretch(1);

  connect(open_button, &QPushButton::clicked, this, [this] { open_network(); });
  connect(save_runs_button, &QPushButton::clicked, this, [this] { save_runs_as_network(); });
  connect(simulate_button, &QPushButton::clicked, this, [this] { simulate(); });
  connect(cancel_button, &QPushButton::clicked, this, [this] { cancel(); });
  connect(save_table_button, &QPushButton::clicked, this, [this] { save_table(); });
  connect(save_plot_button, &QPushButton::clicked, this, [this] { save_plot(); });
}

void NetworkWindow::open_network() {
  const QString path =
      dialogs_.open_file(this, QStringLiteral("Open network"), dialog_start_directory(),
                         {QStringLiteral("Network files (*.txt *.net)"), QStringLiteral("All files (*)")});
  if (!path.isEmpty()) open_network(path);
}

void NetworkWindow::open_network(const QString& path) {
  try {
    network_ = read_network_file(local_path(path).string());
  } catch (const NetworkError& error) {
    dialogs_.error(this, QStringLiteral("Invalid network"), q(error.what()));
    return;
  }
  file_label->setText(path);
  simulate_button->setEnabled(!running());
}

void NetworkWindow::save_runs_as_network() {
  const std::vector<NetworkRun> runs = runs_ ? runs_() : std::vector<NetworkRun>{};
  if (runs.empty()) {
    dialogs_.error(this, QStringLiteral("No runs"),
                   QStringLiteral("No pathway has been run in the main window yet: run each step there, then save "
                                  "the runs as a network."));
    return;
  }
  QString path = dialogs_.save_file(this, dialog_start_directory(),
                                    {QStringLiteral("Network files (*.txt)"), QStringLiteral("All files (*)")});
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".txt");
  try {
    write_text_file(local_path(path), network_text_of_runs(runs));
  } catch (const std::exception& failure) {
    dialogs_.error(this, QString::fromUtf8(SAVE_ERROR_TITLE), q(failure.what()));
    return;
  }
  open_network(path);
}

void NetworkWindow::set_running(bool running) {
  open_button->setEnabled(!running);
  save_runs_button->setEnabled(!running);
  simulate_button->setEnabled(!running && network_);
  cancel_button->setEnabled(running);
  if (running) {
    // Busy until the files are read and the first output time reached.
    progress_bar->setRange(0, 0);
    progress_bar->setValue(0);
  } else {
    progress_bar->setRange(0, 100);
  }
}

void NetworkWindow::simulate() {
  if (!network_ || running()) return;
  const NetworkInputs inputs =
      read_network_boxes({end_time_box->text().toStdString(), temperature_box->text().toStdString(),
                          scale_choice->currentText().toStdString()});
  if (inputs.failure) {
    dialogs_.error(this, q(inputs.failure->title), q(inputs.failure->text));
    return;
  }
  set_running(true);
  cancelled_ = std::make_shared<std::atomic<bool>>(false);
  // The thread reads its own copies; it reaches the window only through
  // queued calls, which Qt drops once the window is gone.
  worker_ = std::thread([this, network = *network_, inputs, cancelled = cancelled_]() mutable {
    auto outcome = std::make_shared<Outcome>();
    int shown_percent = 0;
    auto progress = [this, cancelled, &shown_percent](double fraction) {
      const int percent = static_cast<int>(std::lround(100.0 * fraction));
      if (percent != shown_percent) {
        shown_percent = percent;
        QMetaObject::invokeMethod(
            this,
            [this, percent] {
              progress_bar->setRange(0, 100);
              progress_bar->setValue(percent);
            },
            Qt::QueuedConnection);
      }
      return !*cancelled;
    };
    try {
      NetworkSpeciesFiles files([cancelled] { return cancelled->load(); });
      const double temperatureK = network_temperature(network, inputs.temperatureK);
      outcome->simulation =
          simulate_network(std::move(network), temperatureK, files.loader(), inputs.settings, progress);
      if (outcome->simulation->integration.failure)
        outcome->failure = CheckFailure{"Simulation error", *outcome->simulation->integration.failure};
    } catch (const NetworkCancelled&) {
      outcome->cancelled = true;
    } catch (const StepRateError& error) {
      outcome->failure = CheckFailure{"Run error", error.what()};
    } catch (const NetworkError& error) {
      outcome->failure = CheckFailure{"Invalid network", error.what()};
    } catch (const std::exception& error) {
      outcome->failure = CheckFailure{"Simulation error", error.what()};
    }
    QMetaObject::invokeMethod(
        this, [this, outcome] { finish(outcome); }, Qt::QueuedConnection);
  });
}

void NetworkWindow::cancel() {
  if (cancelled_) *cancelled_ = true;
}

void NetworkWindow::finish(std::shared_ptr<Outcome> outcome) {
  if (worker_.joinable()) worker_.join();
  set_running(false);
  if (outcome->cancelled || (outcome->simulation && outcome->simulation->integration.cancelled)) {
    progress_bar->setValue(0);
    return;  // the last result stays
  }
  if (outcome->failure) {
    dialogs_.error(this, q(outcome->failure->title), q(outcome->failure->text));
    return;
  }
  result_ = std::move(outcome->simulation);
  show_result();
}

void NetworkWindow::show_result() {
  fill_table(*steps_table, simulation_steps_table(*result_));
  fill_table(*final_table, simulation_final_table(*result_));
  plot_ = concentration_plot(*result_);
  plot::ConcentrationChart made = plot::make_concentration_chart(plot_);
  for (std::size_t species = 0; species < made.lines.size(); ++species) {
    QLineSeries* line = made.lines[species];
    line->setPointsVisible(false);
    connect(line, &QLineSeries::hovered, this, [this, line, species](const QPointF& point, bool state) {
      if (!state) return;
      // The output time nearest to where the pointer is.
      const QList<QPointF> shown = line->points();
      int nearest = -1;
      double distance = INFINITY;
      for (int i = 0; i < shown.size(); ++i) {
        const double gap = plot_.log_time ? std::fabs(std::log(shown[i].x()) - std::log(point.x()))
                                          : std::fabs(shown[i].x() - point.x());
        if (gap < distance) distance = gap, nearest = i;
      }
      show_point(species, nearest);
    });
  }
  // The view owns the chart it shows; the one it showed before is ours to delete.
  QChart* previous = chart_view->chart();
  chart_view->setChart(made.chart.release());
  delete previous;
  point_label->clear();
  save_table_button->setEnabled(true);
  save_plot_button->setEnabled(true);
}

void NetworkWindow::show_point(std::size_t species, int index) {
  if (species >= plot_.series.size() || index < 0 ||
      static_cast<std::size_t>(index) >= plot_.series[species].points.size())
    return;
  const PlotPoint& point = plot_.series[species].points[static_cast<std::size_t>(index)];
  const QString label = q(concentration_point_label(plot_.series[species].name, point.x, point.y));
  point_label->setText(label);
  QToolTip::showText(QCursor::pos(), label, chart_view);
}

void NetworkWindow::save_table() {
  if (!result_) return;
  const QString path = dialogs_.save_file(this, dialog_start_directory(),
                                          {QStringLiteral("CSV files (*.csv)"), QStringLiteral("All files (*.*)")});
  if (path.isEmpty()) return;
  try {
    write_text_file(local_path(path), simulation_csv(*result_));
  } catch (const std::exception& failure) {
    dialogs_.error(this, QString::fromUtf8(SAVE_ERROR_TITLE), q(failure.what()));
  }
}

void NetworkWindow::save_plot() {
  if (!result_) return;
  const std::optional<PictureGeometry> geometry = chosen_picture_geometry(*plot_size, dialogs_, this);
  if (!geometry) return;
  const QString path = ask_plot_path(dialogs_, this, dialog_start_directory());
  if (path.isEmpty()) return;
  try {
    plot::write_concentration_plot(local_path(path), plot_, *geometry);
  } catch (const std::exception& failure) {
    dialogs_.error(this, QString::fromUtf8(SAVE_ERROR_TITLE), q(failure.what()));
  }
}

}  // namespace korvan::gui
