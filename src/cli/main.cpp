#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/batch/batch_command.h"
#include "cli/inspect_command.h"
#include "cli/run_command.h"
#include "cli/thermo_command.h"

int main(int argc, char** argv) {
  CLI::App app{"Korvan: rate constants from Gaussian outputs", "korvan-cli"};
  app.require_subcommand(1);
  korvan::InspectOptions inspect_options;
  CLI::App* inspect = korvan::add_inspect_command(app, inspect_options);
  korvan::RunOptions run_options;
  CLI::App* run = korvan::add_run_command(app, run_options);
  korvan::BatchOptions batch_options;
  CLI::App* batch = korvan::add_batch_command(app, batch_options);
  korvan::ThermoOptions thermo_options;
  CLI::App* thermo = korvan::add_thermo_command(app, thermo_options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    int code = app.exit(error);
    return code == 0 ? 0 : 2;
  }
  if (inspect->parsed()) return korvan::run_inspect(inspect_options, std::cout, std::cerr);
  if (run->parsed()) return korvan::execute_run(run_options, std::cout, std::cerr);
  if (batch->parsed()) return korvan::run_batch_command(batch_options, std::cout, std::cerr);
  if (thermo->parsed()) return korvan::run_thermo_command(thermo_options, std::cout, std::cerr);
  return 2;
}
