#include "cli/scan/electron_transfer_scan_command.h"

#include "cli/failure_report.h"
#include "cli/output_paths.h"
#include "cli/usage_error.h"
#include "core/engine/role_names.h"
#include "core/engine/roles.h"
#include "core/transfer/electron_transfer_scan.h"

namespace korvan {
namespace {

// The options of a pathway that a transfer has no use for.
std::optional<std::string> pathway_option_error(const ScanOptions& options) {
  const RunOptions& pathway = options.pathway;
  const RunOptions defaults;
  const Role& ts = role_at(RoleIndex::TransitionState);
  if (!pathway.files[ts.slot()].empty())
    return std::string(ts.cli_flag) + ": an electron transfer has no transition state";
  for (const Role& role : ROLES) {
    if (pathway.conformer_files[role.slot()].size() > 1)
      return std::string(role.cli_flag) + ": an electron transfer takes one file per species";
    if (!pathway.single_point_files[role.slot()].empty())
      return single_point_flag(role) + ": an electron transfer takes its energies from its species' own files";
    if (pathway.sigmas[role.slot()] || pathway.levels[role.slot()])
      return std::string(role.cli_flag) +
             ": symmetry numbers and electronic levels are not taken by an electron "
             "transfer, which uses its files' thermochemistry";
  }
  const std::array<std::pair<bool, const char*>, 5> unused = {{
      {pathway.cage, "--cage"},
      {pathway.degeneracy != defaults.degeneracy, "--degeneracy"},
      {pathway.symmetry != defaults.symmetry, "--symmetry"},
      {pathway.spin_orbit, "--spin-orbit"},
      {options.tunnelling != ScanOptions{}.tunnelling, "--tunnelling"},
  }};
  for (const auto& [given, flag] : unused)
    if (given) return std::string(flag) + ": not taken by --kind electron-transfer";
  for (RoleIndex index : TRANSFER_SPECIES_ROLES)
    if (pathway.files[role_at(index).slot()].empty())
      return std::string(role_at(index).cli_flag) + " is required with --kind electron-transfer";
  return std::nullopt;
}

// The options as `korvan-cli transfer` would have them.
TransferOptions transfer_options(const ScanOptions& options) {
  TransferOptions transfer = options.transfer;
  const RunOptions& pathway = options.pathway;
  for (std::size_t i = 0; i < TRANSFER_SPECIES_COUNT; ++i) {
    const std::size_t slot = role_at(TRANSFER_SPECIES_ROLES[i]).slot();
    transfer.files[i] = pathway.files[slot];
    transfer.jobs[i] = pathway.jobs[slot];
  }
  transfer.title = pathway.title;
  transfer.diffusion = pathway.diffusion;
  transfer.solvent = pathway.solvent;
  transfer.radius_1 = pathway.radius_1;
  transfer.radius_2 = pathway.radius_2;
  transfer.distance = pathway.distance;
  transfer.viscosity = pathway.viscosity;
  return transfer;
}

std::optional<std::string> output_error(const ScanOptions& options, const TransferOptions& transfer) {
  const std::vector<NamedPath> outputs =
      given_paths({{"--csv", options.csv}, {"--json", options.json}, {"--plot", options.plot}});
  if (outputs.empty()) return std::nullopt;
  std::vector<NamedPath> inputs;
  for (std::size_t i = 0; i < TRANSFER_SPECIES_COUNT; ++i)
    inputs.push_back({std::string(role_at(TRANSFER_SPECIES_ROLES[i]).cli_flag), transfer.files[i]});
  for (std::size_t i = 0; i < 2; ++i)
    if (!transfer.verticals[i].empty())
      inputs.push_back({std::string(TRANSFER_VERTICAL_ROLES[i].cli_flag), transfer.verticals[i]});
  return output_clash(outputs, inputs);
}

}  // namespace

std::optional<ScanResult> electron_transfer_scan(const ScanOptions& options, const std::vector<double>& temperatures,
                                                 const TreatmentChoice& treatment, std::ostream& err, int& exit_code) {
  const TransferOptions transfer = transfer_options(options);
  std::optional<std::string> error = pathway_option_error(options);
  if (!error) error = transfer_options_error(transfer);
  if (!error) error = output_error(options, transfer);
  if (error) {
    exit_code = usage_error(err, *error);
    return std::nullopt;
  }
  exit_code = 1;
  std::optional<CheckFailure> failure;
  std::optional<ElectronTransferRequest> request = read_transfer_request(transfer, err, failure);
  if (!request) return std::nullopt;
  request->treatment = treatment;
  ElectronTransferScan scan = scan_electron_transfer(*request, temperatures);
  if (scan.failure) {
    report_failure(err, *scan.failure);
    return std::nullopt;
  }
  for (const CheckFailure& note : scan.notes) report_failure(err, note);
  return std::move(scan.result);
}

}  // namespace korvan
