#pragma once
// One species slot: a Gaussian file read in the background, the structure
// chosen from it, handed to the main window's role callback, and shown.

#include <QFrame>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/engine/conformers.h"
#include "core/network/network_file.h"
#include "gui/widgets/elided_label.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korvan {
class Estructura;
struct JobList;
}  // namespace korvan

namespace korvan::gui {

class PendingRead;
struct ReadOutcome;
class UserDialogs;

class EntradaDato : public QFrame {
  Q_OBJECT

 public:
  using Structure = std::shared_ptr<const Estructura>;
  // The role callback: tests the structure and shows it; true when accepted.
  using RoleCallback = std::function<bool(const Structure&)>;

  static constexpr int POLL_MS = 100;

  EntradaDato(QWidget* parent, UserDialogs& dialogs);

  // Builds the slot's widgets; no structure is chosen.
  void Activar(const QString& etiqueta, RoleCallback command, const QString& textoButton = QStringLiteral("Browse"),
               double value = 0.0);

  void open();
  void setDato(double value = 0.0);
  void clear();
  void view();
  Structure get_Estructura_Seleccionada() const { return EstructuraSeleccionada; }
  // The slot's species as a run takes it: its conformers (several files of
  // one Browse, each file's last job) or its one job with the single point,
  // if any; empty before a structure is chosen.
  std::vector<ConformerSource> sources() const;
  // The files of sources() as full paths with their jobs, as a network
  // file names them; no files before a structure is chosen.
  NetworkCalculations network_files() const;
  // Whether a file of the slot is being read: its label says "Reading …"
  // until the read ends.
  bool reading() const { return Archlog != nullptr || single_point_read_ != nullptr; }
  // Asks for a single-point file for the slot's one job and reads it in the
  // background; its energy replaces the job's once it passes the checks.
  void add_single_point();
  void remove_single_point();

  // The body of a reader thread: touches nothing but its arguments.
  static void _readfile_worker(const std::string& path, const std::shared_ptr<PendingRead>& result);
  // The same for several files: the first in `reading`, the others in
  // `more_readings`; the first failure ends it.
  static void _readfiles_worker(const std::vector<std::string>& paths, const std::shared_ptr<PendingRead>& result);

  QString Etiqueta;
  std::string role_name;  // as messages name the role: "Transition state"
  QString textoButton;
  RoleCallback comando;
  QString filename;
  std::shared_ptr<PendingRead> Archlog;  // the latest read; null when none is pending
  Structure EstructuraSeleccionada;
  std::thread::id _worker;

  QLabel* labelEtiquetaNombre = nullptr;
  QLineEdit* datoentrada = nullptr;
  QPushButton* botonActivo = nullptr;
  QPushButton* botonverfile = nullptr;
  QPushButton* botonclearfile = nullptr;
  QAction* add_single_point_action = nullptr;
  QAction* remove_single_point_action = nullptr;
  ElidedLabel* labelEtiquetafilename = nullptr;

 signals:
  // The slot took another structure, or none (clear).
  void chosen_changed();
  // A read started or ended (reading()).
  void reading_changed();

 private:
  void arm_poll(const std::shared_ptr<PendingRead>& read);
  void _check_reader_done(const std::shared_ptr<PendingRead>& read);
  void SeleccionarEstructura(const std::shared_ptr<const JobList>& jobs);
  void select_conformers(const ReadOutcome& outcome);
  // The chooser of a file's listed jobs: the index picked, or none.
  std::optional<std::size_t> choose_job(const QString& path, const std::shared_ptr<const JobList>& jobs);
  // Reads a job of a listed file again (on a reader thread: it owns what it
  // uses); throws, with the text the window shows, when it gives none.
  static std::function<std::shared_ptr<const Estructura>(std::size_t)> job_reader(
      const QString& path, const std::shared_ptr<const JobList>& jobs);
  // Reads job `index` of a listed file again, on a reader thread, into `read`.
  static void read_picked_job(const std::shared_ptr<PendingRead>& read, const QString& path,
                              const std::shared_ptr<const JobList>& jobs, std::size_t index);
  void _check_picked_job_done(const std::shared_ptr<PendingRead>& read, long long job_number);
  // The role test and, when it passes, the slot's new structure.
  void take_structure(const Structure& chosen, long long job_number);
  // `job_number`: of the job read again, or 0 for a Browse's read.
  void _check_single_point_done(const std::shared_ptr<PendingRead>& read, const QString& path, long long job_number);
  void take_single_point(const std::shared_ptr<const JobList>& jobs, const QString& path);
  void take_single_point_job(const Structure& chosen, const QString& path, long long job_number);
  // The value box, the file-name label and its tip from what the slot holds.
  void show_species();
  // The file-name label and its tip alone.
  void show_label();
  // The file's base name in the file-name label, its whole path as the tip.
  void show_file_name(const QString& path);
  // The label from the pending read ("Reading …"), or else from what the slot
  // holds; tells the window that reading() may have changed.
  void show_reading_state();

  UserDialogs& dialogs_;
  QString filename_before_read_;             // `filename` before the pending Browses
  QStringList paths_;                        // the files of the pending Browse
  long long job_number_ = 0;                 // of the chosen structure, 1-based
  std::vector<ConformerSource> conformers_;  // two or more: the slot is an ensemble
  QStringList conformer_paths_;              // their files' full paths
  std::optional<JobSource> single_point_;
  QString single_point_path_;
  std::shared_ptr<PendingRead> single_point_read_;
  QString single_point_read_path_;  // the file of single_point_read_
};

}  // namespace korvan::gui
