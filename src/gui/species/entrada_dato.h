#pragma once
// One species slot: a Gaussian file read in the background, the structure
// chosen from it, handed to the main window's role callback, and shown.

#include <QFrame>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "gui/widgets/elided_label.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace korvan {
class Estructura;
struct OutputReading;
}  // namespace korvan

namespace korvan::gui {

class PendingRead;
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

  // The body of a reader thread: touches nothing but its arguments.
  static void _readfile_worker(const std::string& path, const std::shared_ptr<PendingRead>& result);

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
  ElidedLabel* labelEtiquetafilename = nullptr;

 signals:
  // The slot took another structure, or none (clear).
  void chosen_changed();

 private:
  void arm_poll(const std::shared_ptr<PendingRead>& read);
  void _check_reader_done(const std::shared_ptr<PendingRead>& read);
  void SeleccionarEstructura(const OutputReading& reading);
  // The file's base name in the file-name label, its whole path as the tip.
  void show_file_name(const QString& path);

  UserDialogs& dialogs_;
  QString filename_before_read_;  // `filename` before the pending Browses
};

}  // namespace korvan::gui
