#pragma once
// The main window: the conditions, the five species slots, the run command
// and its result panels, and the list of every run since start-up.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/engine/ejecucion.h"
#include "core/engine/pathway_run.h"
#include "core/engine/species_checks.h"
#include "core/network/runs_as_network.h"
#include "core/report/results_file.h"
#include "gui/theme/named_styles.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QSize;
class QWidget;

namespace korvan {
struct ElectronTransferOutcome;
struct ElectronTransferRequest;
}  // namespace korvan

namespace korvan::gui {

class ElectronTransferWindow;
class EnergyProfileWindow;
class EntradaDato;
class OffsetRow;
class PlacedArea;
class StatusLabel;
class UserDialogs;

class Korvan {
 public:
  using Structure = std::shared_ptr<const Estructura>;

  static constexpr int WINDOW_WIDTH = 1160;
  static constexpr int WINDOW_HEIGHT = 680;
  static constexpr int FLASH_MS = 1200;

  // With the real file dialogs and message boxes.
  Korvan();
  // With the given ones (tests answer them from a script).
  explicit Korvan(std::shared_ptr<UserDialogs> dialogs);
  ~Korvan();
  Korvan(const Korvan&) = delete;
  Korvan& operator=(const Korvan&) = delete;

  // Shows the window and runs the event loop until File > Exit or the window
  // is closed; then the program ends.
  int run();

  // Builders, each called once by the constructor.
  void menu();
  void seccion_datos_2(int x = 30, int y = 300);
  void seccion_diffusion(int x = 30, int y = 440);
  void seccion_pantalla(int x = 500, int y = 25);
  void _scrolle_pantalla(PlacedArea& area);
  void seccion_leer_archivos(int x = 10, int y = 10);
  // The thermochemistry choices, in the results area right of the Notes box.
  void seccion_thermochemistry();

  // Handlers.
  void isdiffusion();
  void _on_solvent_change();
  void _show_clear_menu(QWidget& widget);
  void clear_results();
  void clear_details();
  void clear_both();
  void run_calc();
  void on_save();
  // Whether the window may end: true at once when every run is saved, else
  // as the user answers Save (and the save succeeds), Discard or Cancel.
  bool may_quit();
  void about();
  // Where the whole window fits in `available` (a screen's free area, in
  // logical pixels), it keeps its fixed size and shows no scroll bar; on a
  // smaller screen it opens as large as the screen allows and the same
  // layout scrolls, so every control can be reached.
  void fit_to_screen(QSize available);
  // Tools > Temperature range...: the run's checks and boxes, then the window.
  void temperature_range();
  // Tools > Energy profile...: opens the window, or brings it to the front.
  void energy_profile();
  // The runs made so far, as Tools > Network saves them.
  std::vector<NetworkRun> network_runs() const;
  // Tools > Electron transfer...: opens the window, or brings it to the front.
  void electron_transfer();
  // A step computed there: File > Save writes it after the runs made before
  // it, and the Energy profile window lists it among them.
  void take_transfer_step(const ElectronTransferRequest& request, const ElectronTransferOutcome& outcome);

  // Role callbacks of the five slots: true when the structure passes the
  // test of its role and is shown.
  bool def_react_1(const Structure& estructura);
  bool def_react_2(const Structure& estructura);
  bool deftransition_rate(const Structure& estructura);
  bool def_product_1(const Structure& estructura);
  bool defproduct_2(const Structure& estructura);

  // The role test; shows its error box when it fails.
  bool _check_loaded(const Role& role, const Estructura& estructura);
  LoadedMap _get_loaded_map() const;
  void _flash_invalid(QLineEdit& widget, int ms = FLASH_MS);
  // "Data ok, Run" waits, disabled and saying why, while a slot's file is read:
  // a run then would not take it.
  void _update_run_button();
  // The input summary of `ej` at the end of `text_widget`.
  void _append_input_summary(const Ejecucion& ej, QPlainTextEdit& text_widget);

  std::vector<Ejecucion> Ejecuciones;
  // The species' names of each run, beside Ejecuciones: the files' base names,
  // and the names given them in the Energy profile window (empty for none).
  std::vector<std::array<std::string, ROLE_COUNT>> run_species_names;
  std::vector<std::array<std::string, ROLE_COUNT>> run_given_names;
  // Each run as Tools > Network's Save runs as network writes it: the
  // species' names, their files as full paths with their jobs, the conditions.
  std::vector<NetworkRun> runs_as_network;
  // The electron-transfer steps computed since start-up, each after the runs
  // made before it: File > Save writes them among the runs.
  std::vector<InterleavedBlock> transfer_blocks;
  // Beside transfer_blocks, what the Energy profile window draws of each
  // step: its title, ΔG‡ and ΔG° (kcal/mol), and its species' names in role
  // order as for a run.
  struct TransferProfile {
    std::string title;
    double delta_g_act = 0.0;
    double delta_g = 0.0;
    std::array<std::string, ROLE_COUNT> file_names;
    std::array<std::string, ROLE_COUNT> given_names;
  };
  std::vector<TransferProfile> transfer_profiles;
  // The Energy profile window's list, oldest first: each entry a run (false)
  // or a transfer step (true) and its index among them.
  std::vector<std::pair<bool, std::size_t>> profile_entries() const;

  std::unique_ptr<QMainWindow> master;
  // The window's content: the fixed 1160 x 680 area, scrolled only on a
  // screen too small for it.
  QScrollArea* window_scroll = nullptr;
  PlacedArea* _principal = nullptr;
  KorvanStyles style;

  QLineEdit* Tunneling = nullptr;
  QButtonGroup* istunneling = nullptr;
  QLineEdit* Temperatura = nullptr;
  QLineEdit* Reaction_path_degeneracy = nullptr;

  QButtonGroup* diffusion = nullptr;
  QComboBox* solvent = nullptr;
  QLineEdit* entry_visc = nullptr;
  QLineEdit* radius_react_1 = nullptr;
  QLineEdit* radius_react_2 = nullptr;
  QLineEdit* reaction_distance = nullptr;

  QButtonGroup* cage_efects = nullptr;
  QButtonGroup* print_data = nullptr;
  // Where the species' energies come from (THERMO_SOURCE_NAMES), their
  // symmetry numbers (SYMMETRY_SOURCE_NAMES), and the atoms' spin-orbit levels.
  QComboBox* thermo_source = nullptr;
  QComboBox* symmetry_source = nullptr;
  QCheckBox* spin_orbit = nullptr;
  QPushButton* run_button = nullptr;
  QPushButton* clear_button = nullptr;
  QPlainTextEdit* salida = nullptr;
  QPlainTextEdit* salida2 = nullptr;
  QScrollBar* salida_scroll = nullptr;
  QScrollBar* salida2_scroll = nullptr;
  QMenu* _clear_menu = nullptr;

  QLineEdit* Title = nullptr;
  EntradaDato* React_1 = nullptr;
  EntradaDato* React_2 = nullptr;
  EntradaDato* transition_rate = nullptr;
  EntradaDato* Product_1 = nullptr;
  EntradaDato* product_2 = nullptr;

  QAction* save_action = nullptr;
  StatusLabel* status = nullptr;  // "Saved to …", at the menu bar's right
  QAction* exit_action = nullptr;
  QAction* about_action = nullptr;
  QMenu* tools_menu = nullptr;  // between File and help
  QAction* temperature_range_action = nullptr;
  // The temperature-range window opened last; null when it was closed.
  QPointer<QWidget> temperature_range_window;
  QAction* energy_profile_action = nullptr;
  // The energy-profile window; null when it is closed. A new run shows in it.
  QPointer<EnergyProfileWindow> energy_profile_window;
  QAction* electron_transfer_action = nullptr;
  // The electron-transfer window; null until opened. Closed, it is hidden.
  QPointer<ElectronTransferWindow> electron_transfer_window;

  // The panels placed at fixed positions, in building order.
  QWidget* conditions_panel = nullptr;
  QGroupBox* diffusion_box = nullptr;
  PlacedArea* results_area = nullptr;
  OffsetRow* options_row = nullptr;  // "Cage Effects?" and "Print data input?"
  QWidget* result_panels = nullptr;
  QGroupBox* notes_box = nullptr;
  QGroupBox* thermochemistry_box = nullptr;
  PlacedArea* data_entry_area = nullptr;
  QWidget* data_entry_grid = nullptr;

 private:
  void build();
  void chain_tab_order();
  // File > Save; true once the runs are written.
  bool save_runs();
  // Shows a role's Gibbs free energy in its slot once the test has passed.
  bool accept_species(const Role& role, EntradaDato& slot, const Structure& estructura);
  // The data-entry area as tall as the fonts need (305 pixels where they fit).
  void set_data_entry_height(int height);
  // The Temperature box shows the temperature a run of `species` takes; with
  // Korvan's own thermochemistry the user may type another.
  void show_run_temperature(const LoadedMap& species);
  // True when the species' energies come from Korvan's own thermochemistry.
  bool own_thermochemistry() const;
  // The Temperature box open for typing exactly with own thermochemistry.
  void on_thermo_source_change();
  void append_to(QPlainTextEdit& panel, const std::string& text);
  QLineEdit& diffusion_box_entry(DiffusionBox box);
  std::array<std::string, ROLE_COUNT> file_labels() const;
  // The species and conditions as the window shows them, for a run or a scan.
  RunRequest run_request() const;
  // "Invalid temperature" for own thermochemistry without a usable Temperature
  // box; with the printed sums, the role test of a species loaded for Korvan's
  // own (an atom without a printed G).
  std::optional<CheckFailure> thermochemistry_failure(const RunRequest& request) const;

  // Declared first: the slots hold a reference to it until the window goes.
  std::shared_ptr<UserDialogs> dialogs_;
  // Runs and electron-transfer steps, which File > Save writes.
  std::size_t saved_item_count() const { return Ejecuciones.size() + transfer_blocks.size(); }
  // How many of them the last successful File > Save wrote.
  std::size_t saved_run_count_ = 0;
  // Set once the user has agreed to end: closing asks no more.
  bool leaving_ = false;
};

}  // namespace korvan::gui
