#include "gui/species/entrada_dato.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <system_error>

#include "core/engine/species_checks.h"
#include "core/format/number_format.h"
#include "core/reading/read_failure_texts.h"
#include "core/reading/read_output.h"
#include "gui/dialogs/user_dialogs.h"
#include "gui/species/last_dir.h"
#include "gui/species/pending_read.h"
#include "gui/species/reader_threads.h"
#include "gui/species/select_structure.h"
#include "gui/theme/named_styles.h"
#include "gui/viewer/view_structure.h"
#include "gui/widgets/character_size.h"
#include "gui/widgets/elided_label.h"
#include "gui/widgets/grid_cell.h"

namespace korvan::gui {

EntradaDato::EntradaDato(QWidget* parent, UserDialogs& dialogs) : QFrame(parent), dialogs_(dialogs) {
  use_style(*this, NamedStyle::Default);
}

void EntradaDato::Activar(const QString& etiqueta, RoleCallback command, const QString& textoButton_, double value) {
  Etiqueta = etiqueta;
  comando = std::move(command);
  textoButton = textoButton_;
  QGridLayout* grid = bare_grid(this);

  labelEtiquetaNombre = new QLabel(Etiqueta, this);
  use_style(*labelEtiquetaNombre, NamedStyle::Default);
  set_width_chars(*labelEtiquetaNombre, 17);
  place(*grid, labelEtiquetaNombre, GridCell(0, 1));

  datoentrada = new QLineEdit(QString::fromStdString(format_raw(value)), this);
  set_width_chars(*datoentrada, 10);
  datoentrada->setEnabled(false);
  place(*grid, datoentrada, GridCell(0, 2));

  botonActivo = new QPushButton(textoButton, this);
  use_style(*botonActivo, NamedStyle::Default);
  set_width_chars(*botonActivo, 7);
  connect(botonActivo, &QPushButton::clicked, this, &EntradaDato::open);
  place(*grid, botonActivo, GridCell(0, 3));

  botonverfile = new QPushButton(QStringLiteral("view"), this);
  use_style(*botonverfile, NamedStyle::Default);
  set_width_chars(*botonverfile, 5);
  botonverfile->setEnabled(false);
  connect(botonverfile, &QPushButton::clicked, this, &EntradaDato::view);
  place(*grid, botonverfile, GridCell(0, 4).with_room(space(4, 0)));

  botonclearfile = new QPushButton(QStringLiteral("clear"), this);
  use_style(*botonclearfile, NamedStyle::Default);
  set_width_chars(*botonclearfile, 5);
  botonclearfile->setEnabled(false);
  connect(botonclearfile, &QPushButton::clicked, this, &EntradaDato::clear);
  place(*grid, botonclearfile, GridCell(0, 5).with_room(space(4, 0)));

  // Under the value box and the buttons, and never wider, whatever the name:
  // a long one is elided in the middle, and the slot keeps its size.
  labelEtiquetafilename = new ElidedLabel(this);
  use_style(*labelEtiquetafilename, NamedStyle::Default);
  labelEtiquetafilename->setAlignment(Qt::AlignCenter);
  place(*grid, labelEtiquetafilename, GridCell(1, 2).spanning_columns(4).with_room(space(4, 0)).filling());

  EstructuraSeleccionada.reset();
}

void EntradaDato::open() {
  const QString path =
      dialogs_.open_file(this, QStringLiteral("Choose a file:"), dialog_start_directory(),
                         {QStringLiteral("Output files (*.log *.out)"), QStringLiteral("log Gaussian file (*.log)"),
                          QStringLiteral("txt format Gaussian (*.txt)"), QStringLiteral("out Gaussian file (*.out)"),
                          QStringLiteral("ORCA output (*.out)"), QStringLiteral("All files (*)")});
  if (path.isEmpty()) return;
  // A read that ends without an accepted structure gives the slot back as it
  // was before the first of the Browses still pending.
  if (!Archlog) filename_before_read_ = filename;
  filename = path;
  LAST_DIR = QFileInfo(path).absolutePath();

  auto read = std::make_shared<PendingRead>();
  Archlog = read;
  const std::string native_path = QFile::encodeName(path).toStdString();
  try {
    _worker = start_reader_thread([native_path, read] { _readfile_worker(native_path, read); });
  } catch (const std::system_error& failure) {
    // No thread to be had (a process limit): the read fails like any other.
    read->finish(
        {nullptr, reading_not_started_text(QFileInfo(path).fileName().toStdString(), failure.code().message())});
  }
  arm_poll(read);
}

void EntradaDato::_readfile_worker(const std::string& path, const std::shared_ptr<PendingRead>& result) {
  ReadOutcome outcome;
  try {
    outcome.reading = std::make_unique<OutputReading>(read_output(path));
  } catch (const std::exception& failure) {
    outcome.error = failure.what();
  } catch (...) {
    outcome.error = unreadable_file_text(path);
  }
  result->finish(std::move(outcome));
}

void EntradaDato::arm_poll(const std::shared_ptr<PendingRead>& read) {
  QTimer::singleShot(POLL_MS, this, [this, read] { _check_reader_done(read); });
}

void EntradaDato::_check_reader_done(const std::shared_ptr<PendingRead>& read) {
  // A later Browse has replaced this read: its outcome is dropped with it.
  if (read != Archlog) return;
  std::optional<ReadOutcome> outcome = read->take();
  if (!outcome) {
    arm_poll(read);
    return;
  }
  // Emptied before anything modal opens, so that a read started meanwhile
  // stays the latest.
  Archlog.reset();
  if (!outcome->reading) {
    dialogs_.error(this, QStringLiteral("Read error"), QString::fromStdString(outcome->error));
    filename = filename_before_read_;
    return;
  }
  SeleccionarEstructura(*outcome->reading);
}

void EntradaDato::SeleccionarEstructura(const OutputReading& reading) {
  // Until a structure passes its role test the slot keeps what it held
  // (structure, value box, file name, buttons): a run never takes a species
  // other than the one whose energy the value box shows.
  const auto& jobs = reading.structures;
  Structure chosen;
  if (jobs.empty()) {
    const CheckFailure failure = no_job_failure(QFileInfo(filename).fileName().toStdString());
    dialogs_.error(this, QString::fromStdString(failure.title), QString::fromStdString(failure.text));
  } else if (jobs.size() == 1) {
    chosen = jobs.front();
  } else {
    chosen = SelectStructure::choose(this, std::vector<Structure>(jobs.begin(), jobs.end()));
  }
  if (chosen && comando && comando(chosen)) {
    EstructuraSeleccionada = chosen;
    botonverfile->setEnabled(true);
    botonclearfile->setEnabled(true);
    show_file_name(filename);
    emit chosen_changed();
    const auto job_number = static_cast<std::size_t>(std::find(jobs.begin(), jobs.end(), chosen) - jobs.begin()) + 1;
    const std::string where = role_name + ": " + QFileInfo(filename).fileName().toStdString();
    if (const auto note = termination_note(where, job_number, *chosen))
      dialogs_.information(this, QString::fromUtf8(INCOMPLETE_JOB_TITLE.data(), INCOMPLETE_JOB_TITLE.size()),
                           QString::fromStdString(*note));
    return;
  }
  filename = filename_before_read_;
}

void EntradaDato::show_file_name(const QString& path) {
  labelEtiquetafilename->setText(QFileInfo(path).fileName());
  labelEtiquetafilename->setToolTip(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

void EntradaDato::setDato(double value) {
  datoentrada->setEnabled(true);
  datoentrada->clear();
  datoentrada->insert(QString::fromStdString(format_raw(value)));
  // A free energy longer than the box ("-2345.123456") shows its sign and
  // leading digits, not a tail that reads as a positive number.
  datoentrada->setCursorPosition(0);
  datoentrada->setEnabled(false);
}

void EntradaDato::clear() {
  EstructuraSeleccionada.reset();
  botonverfile->setEnabled(false);
  botonclearfile->setEnabled(false);
  labelEtiquetafilename->clear();
  labelEtiquetafilename->setToolTip(QString());
  datoentrada->setEnabled(true);
  datoentrada->setText(QStringLiteral("0.0"));
  datoentrada->setEnabled(false);
  emit chosen_changed();
}

void EntradaDato::view() { ViewStructure::open(this, EstructuraSeleccionada); }

}  // namespace korvan::gui
