#include "gui/transfer/electron_transfer_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextCursor>

#include "core/engine/single_point.h"
#include "core/engine/solvents.h"
#include "core/engine/species_checks.h"
#include "core/job/estructura.h"
#include "core/report/transfer_texts.h"
#include "core/transfer/electron_transfer.h"
#include "core/transfer/transfer_boxes.h"
#include "gui/dialogs/user_dialogs.h"
#include "gui/species/entrada_dato.h"
#include "gui/widgets/result_panel.h"
#include "gui/widgets/screen_size.h"
#include "gui/widgets/view_text.h"

namespace korvan::gui {
namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }
std::string text_of(const QLineEdit& box) { return box.text().toStdString(); }

QLineEdit* number_box(QWidget* parent, const QString& placeholder = QString()) {
  auto* box = new QLineEdit(parent);
  box->setMaximumWidth(120);
  box->setPlaceholderText(placeholder);
  return box;
}

}  // namespace

ElectronTransferWindow::ElectronTransferWindow(QWidget* owner, UserDialogs& dialogs, StepTaken taken)
    : QWidget(owner, Qt::Window), dialogs_(dialogs), taken_(std::move(taken)) {
  // Closing hides it: opened again, it shows its files, boxes and steps.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
  setWindowTitle(QStringLiteral("Electron transfer • Korvan"));
  resize(within_screen(*this, QSize(1100, 640)));
  build_controls();
}

void ElectronTransferWindow::build_slots(QGridLayout& grid) {
  for (std::size_t i = 0; i < file_slots.size(); ++i) {
    auto* slot = new EntradaDato(this, dialogs_);
    file_slots[i] = slot;
    grid.addWidget(slot, static_cast<int>(i) + 1, 0, 1, 4);
    if (i < TRANSFER_SPECIES_COUNT) {
      const Role& role = role_at(TRANSFER_SPECIES_ROLES[i]);
      slot->role_name = std::string(role.name);
      // The run's own test of the role: a frequency job, a minimum.
      slot->Activar(from_view(role.name), [this, &role, slot](const EntradaDato::Structure& structure) {
        const std::optional<CheckFailure> failure = check_loaded(role, *structure);
        if (failure) {
          dialogs_.error(this, q(failure->title), q(failure->text));
          return false;
        }
        slot->setDato(as_double(structure->Thermal_Free_Energies.getValue()));
        return true;
      });
      continue;
    }
    const Role& role = TRANSFER_VERTICAL_ROLES[i - TRANSFER_SPECIES_COUNT];
    slot->role_name = std::string(role.name);
    slot->Activar(from_view(role.name), [this, &role](const EntradaDato::Structure& structure) {
      const std::optional<CheckFailure> failure = check_vertical_job(role, *structure);
      if (failure) dialogs_.error(this, q(failure->title), q(failure->text));
      return !failure;
    });
    // A single point shows its electronic energy, not a free energy it lacks.
    connect(slot, &EntradaDato::chosen_changed, this, [slot] {
      if (const EntradaDato::Structure structure = slot->get_Estructura_Seleccionada())
        if (const auto energy = single_point_energy(*structure)) slot->setDato(energy->hartree);
    });
  }
}

void ElectronTransferWindow::build_diffusion(QGridLayout& grid, int row) {
  diffusion_check = new QCheckBox(QStringLiteral("Diffusion"), this);
  solvent_choice = new QComboBox(this);
  solvent_choice->addItem(QString());
  for (const Solvent& known : SOLVENTS) solvent_choice->addItem(from_view(known.name));
  solvent_choice->addItem(from_view(OTHER_SOLVENT));
  radius1_box = number_box(this);
  radius2_box = number_box(this);
  distance_box = number_box(this);
  viscosity_box = number_box(this);
  const std::pair<const char*, QWidget*> fields[] = {{"Solvent", solvent_choice},
                                                     {"Radius React-1 (Å)", radius1_box},
                                                     {"Radius React-2 (Å)", radius2_box},
                                                     {"Reaction distance (Å)", distance_box},
                                                     {"Viscosity (Pa·s)", viscosity_box}};
  grid.addWidget(diffusion_check, row++, 0);
  for (const auto& [label, widget] : fields) {
    grid.addWidget(new QLabel(QString::fromUtf8(label), this), row, 0);
    grid.addWidget(widget, row++, 1);
  }
  connect(diffusion_check, &QCheckBox::toggled, this, [this] { enable_diffusion_boxes(); });
  connect(solvent_choice, &QComboBox::currentIndexChanged, this, [this] { enable_diffusion_boxes(); });
  enable_diffusion_boxes();
}

void ElectronTransferWindow::enable_diffusion_boxes() {
  const bool on = diffusion_check->isChecked();
  for (QWidget* box : {static_cast<QWidget*>(solvent_choice), static_cast<QWidget*>(radius1_box),
                       static_cast<QWidget*>(radius2_box), static_cast<QWidget*>(distance_box)})
    box->setEnabled(on);
  viscosity_box->setEnabled(on && equals_other(solvent_choice->currentText().toStdString()));
}

void ElectronTransferWindow::build_controls() {
  auto* whole = new QGridLayout(this);
  auto* inputs = new QGridLayout;
  inputs->addWidget(new QLabel(QStringLiteral("Step title"), this), 0, 0);
  title_box = new QLineEdit(q(ElectronTransferRequest{}.title), this);
  inputs->addWidget(title_box, 0, 1, 1, 3);
  build_slots(*inputs);
  int row = static_cast<int>(file_slots.size()) + 1;
  lambda_box = number_box(this, QStringLiteral("from the verticals"));
  temperature_box = number_box(this, QStringLiteral("Product-1's"));
  inputs->addWidget(new QLabel(QStringLiteral("λ (kcal/mol)"), this), row, 0);
  inputs->addWidget(lambda_box, row++, 1);
  inputs->addWidget(new QLabel(QStringLiteral("Temperature (K)"), this), row, 0);
  inputs->addWidget(temperature_box, row++, 1);
  build_diffusion(*inputs, row);
  row += 6;
  compute_button = new QPushButton(QStringLiteral("Compute"), this);
  inputs->addWidget(compute_button, row++, 0);
  inputs->setRowStretch(row, 1);
  whole->addLayout(inputs, 0, 0);
  QGroupBox* result = result_panel_box(QStringLiteral("Electron transfer (Marcus)"), 8, this, panel, panel_scroll);
  whole->addWidget(result, 0, 1);
  whole->setColumnStretch(1, 1);
  connect(compute_button, &QPushButton::clicked, this, [this] { compute(); });
}

void ElectronTransferWindow::compute() {
  TransferBoxes boxes;
  boxes.title = text_of(*title_box);
  for (std::size_t i = 0; i < file_slots.size(); ++i) boxes.file_slots[i] = file_slots[i]->sources();
  boxes.lambda = text_of(*lambda_box);
  boxes.temperature = text_of(*temperature_box);
  boxes.diffusion = diffusion_check->isChecked();
  boxes.diffusion_boxes = {solvent_choice->currentText().toStdString(), text_of(*radius1_box), text_of(*radius2_box),
                           text_of(*distance_box), text_of(*viscosity_box)};
  const TransferBoxInputs inputs = read_transfer_boxes(boxes);
  if (inputs.failure) {
    dialogs_.error(this, q(inputs.failure->title), q(inputs.failure->text));
    return;
  }
  // The files were read by the slots: the step itself takes microseconds.
  ElectronTransferOutcome outcome = compute_electron_transfer(*inputs.request);
  if (outcome.failure) {
    dialogs_.error(this, q(outcome.failure->title), q(outcome.failure->text));
    return;
  }
  panel->moveCursor(QTextCursor::End);
  panel->insertPlainText(q(electron_transfer_block(outcome)));
  panel->moveCursor(QTextCursor::End);
  if (taken_) taken_(*inputs.request, outcome);
  for (const CheckFailure& note : outcome.notes) dialogs_.information(this, q(note.title), q(note.text));
  result_ = std::move(outcome);
}

}  // namespace korvan::gui
