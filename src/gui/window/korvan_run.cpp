// The run command: checks, record, run, the panel texts and the list of runs.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <cmath>

#include "core/engine/pathway_run.h"
#include "core/engine/symmetry_choice.h"
#include "core/format/number_format.h"
#include "core/profile/profile_run.h"
#include "core/report/run_texts.h"
#include "core/report/temperature_mismatch.h"
#include "core/report/window_texts.h"
#include "core/text/decimal_number.h"
#include "gui/dialogs/user_dialogs.h"
#include "gui/profile/energy_profile_window.h"
#include "gui/species/entrada_dato.h"
#include "gui/widgets/elided_label.h"
#include "gui/widgets/flash.h"
#include "gui/window/korvan.h"

namespace korvan::gui {

namespace {

std::string text_of(const QLineEdit& box) { return box.text().toStdString(); }

int end_position(const QPlainTextEdit& panel) { return panel.document()->characterCount() - 1; }

// Scrolls `panel` so that the line holding `position` is its first visible
// line (or as near the top as the end of the text allows), from column 0.
// Without line wrapping a panel scrolls by whole lines, one per text block.
void show_from(QPlainTextEdit& panel, int position) {
  panel.verticalScrollBar()->setValue(panel.document()->findBlock(position).blockNumber());
  panel.horizontalScrollBar()->setValue(0);
}

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

RunRequest Korvan::run_request() const {
  RunRequest request;
  request.title = text_of(*Title);
  request.species = _get_loaded_map();
  const std::array<const EntradaDato*, ROLE_COUNT> species_slots = {React_1, React_2, transition_rate, Product_1,
                                                                    product_2};
  for (std::size_t i = 0; i < species_slots.size(); ++i)
    if (request.species[i]) request.sources[i] = species_slots[i]->sources();
  request.cage_efects = cage_efects->checkedId() == 1;
  request.diffusion = diffusion->checkedId() == 1;
  request.print_data = print_data->checkedId() == 1;
  request.diffusion_boxes = {solvent->currentText().toStdString(), text_of(*radius_react_1), text_of(*radius_react_2),
                             text_of(*reaction_distance), text_of(*entry_visc)};
  request.degeneracy = text_of(*Reaction_path_degeneracy);
  request.symmetry.source =
      symmetry_source_named(symmetry_source->currentData().toString().toStdString()).value_or(SymmetrySource::file);
  for (ElectronicChoice& choice : request.electronic) choice.spin_orbit = spin_orbit->isChecked();
  if (own_thermochemistry()) {
    request.thermo = ThermoSource::korvan;
    request.temperature_K = parse_decimal_number(text_of(*Temperatura));
  }
  return request;
}

std::optional<CheckFailure> Korvan::thermochemistry_failure(const RunRequest& request) const {
  if (request.thermo == ThermoSource::korvan) {
    if (!request.temperature_K || !std::isfinite(*request.temperature_K) || *request.temperature_K <= 0)
      return CheckFailure{"Invalid temperature",
                          "Temperature(K) must be a finite number greater than 0 for Korvan's own thermochemistry."};
    return std::nullopt;
  }
  // An atom loaded for Korvan's own thermochemistry prints no G of its own.
  for (const Role& role : ROLES)
    if (const Structure& species = request.species[role.slot()])
      if (std::optional<CheckFailure> failure = check_loaded(role, *species)) return failure;
  return std::nullopt;
}

void Korvan::run_calc() {
  const RunRequest request = run_request();
  if (const std::optional<CheckFailure> failure = thermochemistry_failure(request)) {
    dialogs_->error(master.get(), q(failure->title), q(failure->text));
    return;
  }
  RunOutcome outcome = perform_run(request);
  // Every bad box flashes at once, before the box that lists them.
  for (DiffusionBox box : outcome.invalid_boxes) _flash_invalid(diffusion_box_entry(box));
  if (outcome.failure || !outcome.record) {
    if (outcome.failure) dialogs_->error(master.get(), q(outcome.failure->title), q(outcome.failure->text));
    return;
  }
  if (outcome.warning) dialogs_->warning(master.get(), q(outcome.warning->title), q(outcome.warning->text));
  if (outcome.note) dialogs_->information(master.get(), q(outcome.note->title), q(outcome.note->text));
  for (const CheckFailure& note : outcome.notes) dialogs_->information(master.get(), q(note.title), q(note.text));
  for (const CheckFailure& note : outcome.conformer_notes)
    dialogs_->information(master.get(), q(note.title), q(note.text));

  const Ejecucion& record = *outcome.record;
  const int results_start = end_position(*salida);
  const int details_start = end_position(*salida2);
  if (request.print_data) _append_input_summary(record, *salida2);
  append_to(*salida, results_block(record));
  append_to(*salida2, details_block(record));
  Ejecuciones.push_back(std::move(*outcome.record));
  std::array<std::string, ROLE_COUNT> names;
  const std::array<std::string, ROLE_COUNT> labels = file_labels();
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = species_display_name(labels[i]);
  run_species_names.push_back(std::move(names));
  NetworkRun as_network{run_species_names.back(), {}, network_run_conditions(Ejecuciones.back(), request)};
  const std::array<const EntradaDato*, ROLE_COUNT> species_slots = {React_1, React_2, transition_rate, Product_1,
                                                                    product_2};
  for (std::size_t i = 0; i < species_slots.size(); ++i)
    if (request.species[i]) as_network.files[i] = species_slots[i]->network_files();
  runs_as_network.push_back(std::move(as_network));
  run_given_names.emplace_back();
  if (energy_profile_window) energy_profile_window->refresh();
  // The newest run is what the user wants to see: both panels show it from
  // its first line (the input summary, when printed).
  show_from(*salida, results_start);
  show_from(*salida2, details_start);

  Tunneling->setEnabled(true);
  Tunneling->setReadOnly(false);
  Tunneling->clear();
  Tunneling->setText(q(format_round2(Ejecuciones.back().CalcularTunel.Kappa)));
  Tunneling->setReadOnly(true);

  // After the results: the run took one species' temperature for all.
  if (auto mismatch = temperature_mismatch_message(Ejecuciones.back()))
    dialogs_->information(master.get(), q(std::string(TEMPERATURE_MISMATCH_TITLE)), q(*mismatch));
}

void Korvan::_flash_invalid(QLineEdit& widget, int ms) { flash_background(widget, ms); }

void Korvan::_update_run_button() {
  if (!run_button) return;
  std::vector<std::string> reading;
  for (const EntradaDato* slot : {React_1, React_2, transition_rate, Product_1, product_2})
    if (slot && slot->reading()) reading.push_back(slot->role_name);
  run_button->setEnabled(reading.empty());
  run_button->setToolTip(reading.empty() ? QString() : q(run_waits_for_reads_text(reading)));
}

void Korvan::_append_input_summary(const Ejecucion& ej, QPlainTextEdit& text_widget) {
  append_to(text_widget, input_summary(ej, file_labels()));
}

void Korvan::append_to(QPlainTextEdit& panel, const std::string& text) {
  // A cursor of its own: the user's selection and view stay where they are.
  QTextCursor end(panel.document());
  end.movePosition(QTextCursor::End);
  end.insertText(q(text));
}

QLineEdit& Korvan::diffusion_box_entry(DiffusionBox box) {
  switch (box) {
    case DiffusionBox::Radius1:
      return *radius_react_1;
    case DiffusionBox::Radius2:
      return *radius_react_2;
    case DiffusionBox::Distance:
      return *reaction_distance;
    case DiffusionBox::Viscosity:
      return *entry_visc;
  }
  return *entry_visc;
}

std::array<std::string, ROLE_COUNT> Korvan::file_labels() const {
  std::array<std::string, ROLE_COUNT> labels;
  const std::array<const EntradaDato*, ROLE_COUNT> species_slots = {React_1, React_2, transition_rate, Product_1,
                                                                    product_2};
  for (std::size_t i = 0; i < species_slots.size(); ++i) {
    // A slot of several conformers or with a single point goes by its
    // (first) frequency job's file.
    const std::vector<ConformerSource> sources = species_slots[i]->sources();
    labels[i] = from_several_calculations(sources) ? sources.front().frequency.file
                                                   : species_slots[i]->labelEtiquetafilename->text().toStdString();
  }
  return labels;
}

}  // namespace korvan::gui
