#include "cli/commands.h"

#include <array>

#include "cli/batch/batch_command.h"
#include "cli/fractions_command.h"
#include "cli/inspect_command.h"
#include "cli/run_command.h"
#include "cli/scan/scan_command.h"
#include "cli/simulate/simulate_command.h"
#include "cli/thermo_command.h"
#include "cli/transfer/transfer_command.h"

namespace korvan {

std::span<const Command> korvan_cli_commands() {
  // A new command is one row here plus its own files.
  static const std::array table = {
      command_row<InspectOptions>("inspect", "Show every job of a Gaussian or ORCA output file", add_inspect_options,
                                  execute_inspect),
      command_row<RunOptions>("run", "Compute one pathway's free energies and rate constant", add_run_options,
                              execute_run),
      command_row<BatchOptions>("batch", "Run every pathway of a CSV table", add_batch_options, execute_batch),
      command_row<FractionsOptions>("fractions", "Molar fractions of an acid's protonation states at a pH",
                                    add_fractions_options, execute_fractions),
      command_row<ScanOptions>("scan", "Rate constants of one pathway over a range of temperatures, and fits",
                               add_scan_options, execute_scan),
      command_row<ThermoOptions>("thermo", "Thermochemistry of every job with frequencies, at any conditions",
                                 add_thermo_options, execute_thermo),
      command_row<SimulateOptions>("simulate", "Concentrations of a reaction network over time", add_simulate_options,
                                   execute_simulate),
      command_row<TransferOptions>("transfer", "Marcus rate constant of a single electron transfer",
                                   add_transfer_options, execute_transfer),
  };
  return table;
}

}  // namespace korvan
