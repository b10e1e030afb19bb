#include "cli/scan/scan_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>

#include "cli/choice_check.h"
#include "cli/document_stream.h"
#include "cli/failure_report.h"
#include "cli/output_paths.h"
#include "cli/picture/picture_writer.h"
#include "cli/save_report.h"
#include "cli/scan/electron_transfer_scan_command.h"
#include "cli/usage_error.h"
#include "core/engine/pathway_run.h"
#include "core/engine/roles.h"
#include "core/engine/species_sources.h"
#include "core/files/text_file_writer.h"
#include "core/report/scan_texts.h"
#include "core/report/terminal_text.h"
#include "core/scan/temperature_range.h"
#include "core/scan/temperature_scan.h"

namespace korvan {
namespace {

// The plot's size by either of its names: --profile-size, as the diagrams of
// run and batch take it, or --plot-size.
struct PlotPicture {
  PictureOptions picture;
  const char* size_option;  // the name given, for its messages
};

PlotPicture plot_picture(const ScanOptions& options) {
  if (options.plot_size.empty()) return {options.picture, "--profile-size"};
  PictureOptions picture = options.picture;
  picture.size = options.plot_size;
  return {picture, "--plot-size"};
}

// The choices and numbers that CLI11 does not check itself.
std::optional<std::string> option_error(const ScanOptions& options) {
  if (auto error = treatment_options_error(options.treatment)) return error;
  if (!options.plot.empty())
    if (auto error = picture_file_error("--plot", options.plot)) return error;
  const PlotPicture plot = plot_picture(options);
  return picture_options_error(plot.picture, plot.size_option, ARRHENIUS_PLOT_DEFAULT_SIZE);
}

std::optional<std::string> tst_scan_error(const ScanOptions& options) {
  const Role& ts = role_at(RoleIndex::TransitionState);
  if (options.pathway.files[ts.slot()].empty()) return std::string(ts.cli_flag) + " is required";
  for (const auto& [given, flag] : {std::pair{!options.transfer.verticals[0].empty(), "--vertical1"},
                                    std::pair{!options.transfer.verticals[1].empty(), "--vertical2"},
                                    std::pair{options.transfer.lambda_kcal.has_value(), "--lambda"}})
    if (given) return std::string(flag) + ": only with --kind electron-transfer";
  return std::nullopt;
}

}  // namespace

void add_scan_options(CLI::App& command, ScanOptions& options) {
  CLI::App* scan = &command;
  with_choices(scan->add_option("--kind", options.kind,
                                "A pathway through its transition state, or a single electron transfer by Marcus "
                                "theory (default tst)"),
               SCAN_KIND_NAMES);
  add_pathway_options(*scan, options.pathway);
  // An electron transfer has none; a pathway's scan asks for it below.
  scan->get_option(std::string(role_at(RoleIndex::TransitionState).cli_flag))->required(false);
  add_vertical_options(*scan, options.transfer);
  scan->add_option("--temperatures", options.temperatures, "Kelvin: FROM:TO:STEP or T1,T2,...")
      ->type_name("RANGE")
      ->required();
  with_choices(scan->add_option("--tunnelling", options.tunnelling, "Tunnelling factor (default eckart)"),
               CK::TUNNELLING_NAMES);
  add_treatment_options(*scan, options.treatment);
  scan->add_option("--csv", options.csv, "Write the table as CSV")->type_name("FILE");
  scan->add_option("--json", options.json, "Write the table and the fits as JSON")->type_name("FILE");
  scan->add_option("--plot", options.plot, "Write the Arrhenius plot")->type_name("FILE.svg|FILE.png");
  add_picture_options(*scan, options.picture, "--profile-size", "the plot");
  scan->add_option("--plot-size", options.plot_size, "The same as --profile-size")
      ->type_name("WxH")
      ->excludes("--profile-size");
  add_units_option(*scan, options.pathway.units, "of the table, --csv, --json and --plot");
}

int execute_scan(const ScanOptions& options, std::ostream& out, std::ostream& err) {
  const TemperatureList temperatures = parse_temperatures(options.temperatures);
  if (!temperatures.error.empty()) return usage_error(err, "--temperatures: " + temperatures.error);
  if (const auto error = option_error(options)) return usage_error(err, *error);
  // As run and batch refuse them.
  if (const auto clash = pathway_output_clash(
          options.pathway, given_paths({{"--csv", options.csv}, {"--json", options.json}, {"--plot", options.plot}})))
    return usage_error(err, *clash);

  if (options.kind == SCAN_KIND_NAMES[1]) {
    int exit_code = 0;
    const std::optional<ScanResult> result =
        electron_transfer_scan(options, temperatures.kelvin, treatment_choice(options.treatment), err, exit_code);
    return result ? write_scan(options, *result, out, err) : exit_code;
  }
  if (const auto error = tst_scan_error(options)) return usage_error(err, *error);
  const TreatmentChoice treatment = treatment_choice(options.treatment);

  if (auto error = pathway_usage_error(options.pathway)) return usage_error(err, *error);
  RunRequest request;
  std::array<std::string, ROLE_COUNT> file_labels;
  if (!load_pathway(options.pathway, request, file_labels, err)) return 1;
  const PreparedScan prepared = prepare_scan(request, treatment);
  if (prepared.failure) {
    report_failure(err, *prepared.failure);
    return 1;
  }
  // As a run says it: the species' energies may not be comparable.
  if (const auto note = mixed_sources_note(request.species, prepared.own.treatments)) report_failure(err, *note);
  for (const CheckFailure& note : prepared.conformer_notes) report_failure(err, note);
  for (const CheckFailure& note : prepared.notes) report_failure(err, note);

  const ScanResult result = run_scan(prepared, *CK::tunnelling_from_name(options.tunnelling), temperatures.kelvin);
  return write_scan(options, result, out, err);
}

int write_scan(const ScanOptions& options, const ScanResult& molar, std::ostream& out, std::ostream& err) {
  const ScanResult result = scan_in_units(molar, rate_units_option(options.pathway.units));
  out << terminal_text(scan_report_text(result));  // the title and file names from outside
  out.flush();

  bool written = true;
  if (!options.csv.empty()) written &= write_output_file(options.csv, scan_csv(result), err);
  if (!options.json.empty()) written &= write_json_output(options.json, scan_json(result), out, err);
  if (!options.plot.empty())
    written &= PictureWriter().write_arrhenius_plot(
        options.plot, result, picture_options_geometry(plot_picture(options).picture, ARRHENIUS_PLOT_DEFAULT_SIZE),
        err);
  // As thermo: a scan that gives no rate at any temperature has failed.
  const bool any_rate =
      std::any_of(result.rows.begin(), result.rows.end(), [](const ScanRow& row) { return row.reason.empty(); });
  return written && any_rate ? 0 : 1;
}

}  // namespace korvan
