#pragma once
// Tools > Electron transfer...: a single electron transfer by Marcus theory.
// Its six slots (the reactants and products, and the vertical single points)
// read their files on threads of their own, as the main window's slots do;
// λ may be given instead of the verticals, with the temperature and the
// diffusion options. Compute shows the step's text, as korvan-cli transfer
// prints it, in a result panel, and hands each step to the main window,
// whose File > Save writes it among the runs.

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "core/transfer/electron_transfer.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace korvan::gui {

class EntradaDato;
class UserDialogs;

class ElectronTransferWindow : public QWidget {
 public:
  // Called with every step computed, and the request it was computed from.
  using StepTaken = std::function<void(const ElectronTransferRequest&, const ElectronTransferOutcome&)>;

  // A top-level window owned by `owner`, hidden when closed.
  ElectronTransferWindow(QWidget* owner, UserDialogs& dialogs, StepTaken taken);

  // Reads the slots and boxes and computes the step: its text at the end of
  // the panel, or the box of why there is none.
  void compute();

  // The last step; none before the first that gave a rate.
  const std::optional<ElectronTransferOutcome>& result() const { return result_; }

  QLineEdit* title_box = nullptr;
  // React-1, React-2, Product-1, Product-2, Vertical 1, Vertical 2.
  std::array<EntradaDato*, TRANSFER_SPECIES_COUNT + 2> file_slots{};
  QLineEdit* lambda_box = nullptr;
  QLineEdit* temperature_box = nullptr;
  QCheckBox* diffusion_check = nullptr;
  QComboBox* solvent_choice = nullptr;
  QLineEdit* radius1_box = nullptr;
  QLineEdit* radius2_box = nullptr;
  QLineEdit* distance_box = nullptr;
  QLineEdit* viscosity_box = nullptr;
  QPushButton* compute_button = nullptr;
  QPlainTextEdit* panel = nullptr;
  QScrollBar* panel_scroll = nullptr;

 private:
  void build_controls();
  void build_slots(QGridLayout& grid);
  void build_diffusion(QGridLayout& grid, int row);
  void enable_diffusion_boxes();

  UserDialogs& dialogs_;
  StepTaken taken_;
  std::optional<ElectronTransferOutcome> result_;
};

}  // namespace korvan::gui
