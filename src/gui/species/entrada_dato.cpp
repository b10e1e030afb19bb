#include "gui/species/entrada_dato.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "core/engine/conformer_checks.h"
#include "core/engine/single_point.h"
#include "core/engine/species_checks.h"
#include "core/format/number_format.h"
#include "core/job/estructura.h"
#include "core/reading/read_failure_texts.h"
#include "core/report/conformer_texts.h"
#include "core/report/job_list.h"
#include "core/report/window_texts.h"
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
  // The single point sits in the Browse button's context menu: the slot
  // keeps its width.
  add_single_point_action = new QAction(QStringLiteral("Add single point…"), botonActivo);
  remove_single_point_action = new QAction(QStringLiteral("Remove single point"), botonActivo);
  add_single_point_action->setEnabled(false);
  remove_single_point_action->setEnabled(false);
  connect(add_single_point_action, &QAction::triggered, this, &EntradaDato::add_single_point);
  connect(remove_single_point_action, &QAction::triggered, this, &EntradaDato::remove_single_point);
  botonActivo->addAction(add_single_point_action);
  botonActivo->addAction(remove_single_point_action);
  botonActivo->setContextMenuPolicy(Qt::ActionsContextMenu);
  botonActivo->setToolTip(
      QStringLiteral("Choose one output file, or several conformers of the species at once.\n"
                     "Right-click to add or remove a single-point file."));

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

namespace {

QStringList output_filters() {
  return {QStringLiteral("Output files (*.log *.out)"),  QStringLiteral("log Gaussian file (*.log)"),
          QStringLiteral("txt format Gaussian (*.txt)"), QStringLiteral("out Gaussian file (*.out)"),
          QStringLiteral("ORCA output (*.out)"),         QStringLiteral("All files (*)")};
}

std::string native(const QString& path) { return QFile::encodeName(path).toStdString(); }
std::string base_name(const QString& path) { return QFileInfo(path).fileName().toStdString(); }

}  // namespace

void EntradaDato::open() {
  const QStringList paths =
      dialogs_.open_files(this, QStringLiteral("Choose a file:"), dialog_start_directory(), output_filters());
  if (paths.isEmpty()) return;
  const QString path = paths.front();
  paths_ = paths;
  // A read that ends without an accepted structure gives the slot back as it
  // was before the first of the Browses still pending.
  if (!Archlog) filename_before_read_ = filename;
  filename = path;
  LAST_DIR = QFileInfo(path).absolutePath();

  auto read = std::make_shared<PendingRead>();
  Archlog = read;
  std::vector<std::string> native_paths;
  for (const QString& each : paths) native_paths.push_back(native(each));
  try {
    if (native_paths.size() == 1)
      _worker =
          start_reader_thread([native_path = native_paths.front(), read] { _readfile_worker(native_path, read); });
    else
      _worker = start_reader_thread([native_paths, read] { _readfiles_worker(native_paths, read); });
  } catch (const std::system_error& failure) {
    // No thread to be had (a process limit): the read fails like any other.
    read->finish({nullptr, reading_not_started_text(base_name(path), failure.code().message()), {}, nullptr});
  }
  show_reading_state();
  arm_poll(read);
}

void EntradaDato::_readfile_worker(const std::string& path, const std::shared_ptr<PendingRead>& result) {
  ReadOutcome outcome;
  try {
    outcome.jobs = std::make_shared<const JobList>(read_job_list(path));
  } catch (const std::exception& failure) {
    outcome.error = failure.what();
  } catch (...) {
    outcome.error = unreadable_file_text(path);
  }
  result->finish(std::move(outcome));
}

void EntradaDato::_readfiles_worker(const std::vector<std::string>& paths, const std::shared_ptr<PendingRead>& result) {
  ReadOutcome outcome;
  for (const std::string& path : paths) {
    try {
      auto jobs = std::make_shared<const JobList>(read_job_list(path));
      if (!outcome.jobs)
        outcome.jobs = std::move(jobs);
      else
        outcome.more_jobs.push_back(std::move(jobs));
    } catch (const std::exception& failure) {
      outcome = ReadOutcome{};
      outcome.error = failure.what();
      break;
    } catch (...) {
      outcome = ReadOutcome{};
      outcome.error = unreadable_file_text(path);
      break;
    }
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
  if (!outcome->jobs) {
    dialogs_.error(this, QStringLiteral("Read error"), QString::fromStdString(outcome->error));
    filename = filename_before_read_;
  } else if (!outcome->more_jobs.empty()) {
    select_conformers(*outcome);
  } else {
    SeleccionarEstructura(outcome->jobs);
  }
  show_reading_state();
}

void EntradaDato::select_conformers(const ReadOutcome& outcome) {
  // Each file's last job, each passing the role test; until all do, the
  // slot keeps what it held.
  std::vector<const JobList*> readings = {outcome.jobs.get()};
  for (const auto& reading : outcome.more_jobs) readings.push_back(reading.get());
  const QString shown_before = datoentrada->text();
  std::vector<ConformerSource> conformers;
  for (std::size_t i = 0; i < readings.size() && i < static_cast<std::size_t>(paths_.size()); ++i) {
    const JobList& jobs = *readings[i];
    const QString& path = paths_[static_cast<qsizetype>(i)];
    if (!jobs.last) {
      const CheckFailure failure = no_job_failure(base_name(path));
      dialogs_.error(this, QString::fromStdString(failure.title), QString::fromStdString(failure.text));
      conformers.clear();
      break;
    }
    if (!comando || !comando(jobs.last)) {
      conformers.clear();
      break;
    }
    conformers.push_back({{jobs.last, base_name(path), static_cast<long long>(jobs.items.size())}, std::nullopt});
  }
  if (conformers.size() < 2) {
    datoentrada->setEnabled(true);
    datoentrada->setText(shown_before);
    datoentrada->setEnabled(false);
    filename = filename_before_read_;
    return;
  }
  conformers_ = std::move(conformers);
  conformer_paths_ = paths_.mid(0, static_cast<qsizetype>(conformers_.size()));
  single_point_.reset();
  EstructuraSeleccionada = conformers_.front().frequency.job;
  job_number_ = conformers_.front().frequency.job_number;
  show_species();
}

SelectStructure::JobReader EntradaDato::job_reader(const QString& path, const std::shared_ptr<const JobList>& jobs) {
  return [native_path = native(path), name = base_name(path), jobs](std::size_t index) -> Structure {
    std::shared_ptr<Estructura> job = read_listed_job(native_path, *jobs, index);
    if (!job) throw std::runtime_error(listed_file_changed_text(name));
    return job;
  };
}

std::optional<std::size_t> EntradaDato::choose_job(const QString& path, const std::shared_ptr<const JobList>& jobs) {
  if (!jobs->jobs.empty()) {
    SelectStructure chooser(this, std::vector<Structure>(jobs->jobs.begin(), jobs->jobs.end()));
    chooser.exec();
    return chooser.result_index;
  }
  return SelectStructure::choose(this, base_name(path), jobs->items, jobs->last, job_reader(path, jobs),
                                 [this](const std::string& text) {
                                   dialogs_.error(this, QStringLiteral("Read error"), QString::fromStdString(text));
                                 });
}

void EntradaDato::read_picked_job(const std::shared_ptr<PendingRead>& read, const QString& path,
                                  const std::shared_ptr<const JobList>& jobs, std::size_t index) {
  start_read(read, base_name(path), [read_job = job_reader(path, jobs), index] {
    ReadOutcome outcome;
    outcome.job = read_job(index);
    return outcome;
  });
}

void EntradaDato::SeleccionarEstructura(const std::shared_ptr<const JobList>& jobs) {
  // Until a structure passes its role test the slot keeps what it held
  // (structure, value box, file name, buttons): a run never takes a species
  // other than the one whose energy the value box shows.
  const std::size_t count = jobs->items.size();
  if (count == 0) {
    const CheckFailure failure = no_job_failure(QFileInfo(filename).fileName().toStdString());
    dialogs_.error(this, QString::fromStdString(failure.title), QString::fromStdString(failure.text));
    filename = filename_before_read_;
    return;
  }
  const std::optional<std::size_t> index = count == 1 ? std::optional<std::size_t>(0) : choose_job(filename, jobs);
  if (!index) {
    filename = filename_before_read_;
    return;
  }
  if (const Structure held = jobs->held(*index)) {
    take_structure(held, static_cast<long long>(*index) + 1);
    return;
  }
  // Any other job is read again, in the background, as a Browse is.
  auto read = std::make_shared<PendingRead>();
  Archlog = read;
  read_picked_job(read, filename, jobs, *index);
  const auto job_number = static_cast<long long>(*index) + 1;
  QTimer::singleShot(POLL_MS, this, [this, read, job_number] { _check_picked_job_done(read, job_number); });
}

void EntradaDato::_check_picked_job_done(const std::shared_ptr<PendingRead>& read, long long job_number) {
  // A later Browse has replaced this read: its outcome is dropped with it.
  if (read != Archlog) return;
  std::optional<ReadOutcome> outcome = read->take();
  if (!outcome) {
    QTimer::singleShot(POLL_MS, this, [this, read, job_number] { _check_picked_job_done(read, job_number); });
    return;
  }
  Archlog.reset();
  if (!outcome->job) {
    dialogs_.error(this, QStringLiteral("Read error"), QString::fromStdString(outcome->error));
    filename = filename_before_read_;
  } else {
    take_structure(outcome->job, job_number);
  }
  show_reading_state();
}

void EntradaDato::take_structure(const Structure& chosen, long long job_number) {
  if (chosen && comando && comando(chosen)) {
    EstructuraSeleccionada = chosen;
    conformers_.clear();
    single_point_.reset();
    botonverfile->setEnabled(true);
    botonclearfile->setEnabled(true);
    add_single_point_action->setEnabled(true);
    remove_single_point_action->setEnabled(false);
    show_file_name(filename);
    emit chosen_changed();
    job_number_ = job_number;
    const std::string where = role_name + ": " + QFileInfo(filename).fileName().toStdString();
    for (const CheckFailure& note : job_notes(where, static_cast<std::size_t>(job_number), *chosen))
      dialogs_.information(this, QString::fromStdString(note.title), QString::fromStdString(note.text));
    return;
  }
  filename = filename_before_read_;
}

void EntradaDato::show_reading_state() {
  if (Archlog || single_point_read_) {
    const QStringList paths = Archlog ? paths_ : QStringList{single_point_read_path_};
    QStringList files;
    for (const QString& path : paths) files.push_back(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    labelEtiquetafilename->setText(QString::fromStdString(slot_reading_text(
        paths.isEmpty() ? std::string() : base_name(paths.front()), static_cast<std::size_t>(paths.size()))));
    labelEtiquetafilename->setToolTip(files.join(QLatin1Char('\n')));
  } else if (EstructuraSeleccionada) {
    show_label();
  } else {
    labelEtiquetafilename->clear();
    labelEtiquetafilename->setToolTip(QString());
  }
  emit reading_changed();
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

std::vector<ConformerSource> EntradaDato::sources() const {
  if (!conformers_.empty()) return conformers_;
  if (!EstructuraSeleccionada) return {};
  return {{{EstructuraSeleccionada, base_name(filename), job_number_}, single_point_}};
}

NetworkCalculations EntradaDato::network_files() const {
  NetworkCalculations files;
  const auto local = [](const QString& path, long long job) {
    return NetworkFile{QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString(), std::to_string(job)};
  };
  if (!conformers_.empty()) {
    for (std::size_t i = 0; i < conformers_.size() && i < static_cast<std::size_t>(conformer_paths_.size()); ++i)
      files.files.push_back(local(conformer_paths_[static_cast<qsizetype>(i)], conformers_[i].frequency.job_number));
    return files;
  }
  if (!EstructuraSeleccionada) return files;
  files.files.push_back(local(filename, job_number_));
  if (single_point_) files.single_points.push_back(local(single_point_path_, single_point_->job_number));
  return files;
}

void EntradaDato::show_species() {
  botonverfile->setEnabled(true);
  botonclearfile->setEnabled(true);
  add_single_point_action->setEnabled(conformers_.empty());
  remove_single_point_action->setEnabled(single_point_.has_value());
  const double temperature = as_double(EstructuraSeleccionada->temp.getValue());
  std::optional<double> free_energy;
  try {
    free_energy = printed_ensemble(sources(), temperature, ConformerChoice::ensemble).free_energy;
  } catch (const std::exception&) {
    // Shown as the job printed it; the run names what is missing.
  }
  setDato(free_energy.value_or(as_double(EstructuraSeleccionada->Thermal_Free_Energies.getValue())));
  show_label();
}

void EntradaDato::show_label() {
  if (!conformers_.empty()) {
    QStringList files;
    for (const QString& path : paths_) files.push_back(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    labelEtiquetafilename->setText(QString::fromStdString(conformer_count_text(conformers_.size())));
    labelEtiquetafilename->setToolTip(files.join(QLatin1Char('\n')));
  } else if (single_point_) {
    labelEtiquetafilename->setText(QFileInfo(filename).fileName() + QStringLiteral(" + ") +
                                   QFileInfo(single_point_path_).fileName());
    labelEtiquetafilename->setToolTip(QDir::toNativeSeparators(QFileInfo(filename).absoluteFilePath()) +
                                      QStringLiteral("\nsingle point: ") +
                                      QDir::toNativeSeparators(QFileInfo(single_point_path_).absoluteFilePath()));
  } else {
    show_file_name(filename);
  }
}

void EntradaDato::add_single_point() {
  if (!EstructuraSeleccionada || !conformers_.empty()) return;
  const QString path = dialogs_.open_file(this, QStringLiteral("Choose a single-point file:"), dialog_start_directory(),
                                          output_filters());
  if (path.isEmpty()) return;
  LAST_DIR = QFileInfo(path).absolutePath();
  auto read = std::make_shared<PendingRead>();
  single_point_read_ = read;
  single_point_read_path_ = path;
  try {
    start_reader_thread([native_path = native(path), read] { _readfile_worker(native_path, read); });
  } catch (const std::system_error& failure) {
    read->finish({nullptr, reading_not_started_text(base_name(path), failure.code().message()), {}, nullptr});
  }
  show_reading_state();
  QTimer::singleShot(POLL_MS, this, [this, read, path] { _check_single_point_done(read, path, 0); });
}

void EntradaDato::_check_single_point_done(const std::shared_ptr<PendingRead>& read, const QString& path,
                                           long long job_number) {
  if (read != single_point_read_) return;
  std::optional<ReadOutcome> outcome = read->take();
  if (!outcome) {
    QTimer::singleShot(POLL_MS, this,
                       [this, read, path, job_number] { _check_single_point_done(read, path, job_number); });
    return;
  }
  single_point_read_.reset();
  if (outcome->jobs) {
    take_single_point(outcome->jobs, path);
  } else if (outcome->job) {
    take_single_point_job(outcome->job, path, job_number);
  } else {
    dialogs_.error(this, QStringLiteral("Read error"), QString::fromStdString(outcome->error));
  }
  show_reading_state();
}

void EntradaDato::take_single_point(const std::shared_ptr<const JobList>& jobs, const QString& path) {
  const std::size_t count = jobs->items.size();
  if (count == 0) {
    const CheckFailure failure = no_job_failure(base_name(path));
    dialogs_.error(this, QString::fromStdString(failure.title), QString::fromStdString(failure.text));
    return;
  }
  const std::optional<std::size_t> index = count == 1 ? std::optional<std::size_t>(0) : choose_job(path, jobs);
  if (!index) return;
  if (const Structure held = jobs->held(*index)) {
    take_single_point_job(held, path, static_cast<long long>(*index) + 1);
    return;
  }
  auto read = std::make_shared<PendingRead>();
  single_point_read_ = read;
  single_point_read_path_ = path;
  read_picked_job(read, path, jobs, *index);
  const auto job_number = static_cast<long long>(*index) + 1;
  QTimer::singleShot(POLL_MS, this,
                     [this, read, path, job_number] { _check_single_point_done(read, path, job_number); });
}

void EntradaDato::take_single_point_job(const Structure& chosen, const QString& path, long long job_number) {
  // The slot may have been cleared or given another file meanwhile.
  if (!chosen || !EstructuraSeleccionada || !conformers_.empty()) return;
  const ConformerSource conformer{{EstructuraSeleccionada, base_name(filename), job_number_},
                                  JobSource{chosen, base_name(path), job_number}};
  std::optional<std::string> refusal = single_point_mismatch(conformer);
  if (!refusal) {
    try {
      single_point_shift(conformer);
    } catch (const std::exception& error) {
      refusal = error.what();
    }
  }
  if (refusal) {
    dialogs_.error(this, QStringLiteral("Single point"), QString::fromStdString(role_name + ": " + *refusal));
    return;
  }
  single_point_ = conformer.single_point;
  single_point_path_ = path;
  show_species();
}

void EntradaDato::remove_single_point() {
  if (!single_point_) return;
  single_point_.reset();
  single_point_read_.reset();
  show_species();
  show_reading_state();
}

void EntradaDato::clear() {
  EstructuraSeleccionada.reset();
  conformers_.clear();
  single_point_.reset();
  single_point_read_.reset();
  add_single_point_action->setEnabled(false);
  remove_single_point_action->setEnabled(false);
  botonverfile->setEnabled(false);
  botonclearfile->setEnabled(false);
  datoentrada->setEnabled(true);
  datoentrada->setText(QStringLiteral("0.0"));
  datoentrada->setEnabled(false);
  show_reading_state();  // a Browse still being read goes on
  emit chosen_changed();
}

void EntradaDato::view() {
  if (conformers_.empty()) {
    ViewStructure::open(this, EstructuraSeleccionada);
    return;
  }
  const double temperature = as_double(EstructuraSeleccionada->temp.getValue());
  dialogs_.information(this, QStringLiteral("Conformers"),
                       QString::fromStdString(ensemble_view_text(conformers_, temperature)));
}

}  // namespace korvan::gui
