#pragma once
// `korvan-cli thermo FILE`: Korvan's own thermochemistry of every job with a
// frequency calculation, at any temperature, pressure or concentration, with
// scaled frequencies and quasi-harmonic treatments.

#include <iosfwd>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace korvan {

struct ThermoOptions {
  std::string file;
  std::optional<long long> job;  // 1-based; none: every job
  // Read as texts and checked by execute_thermo, so that a bad value is
  // a usage error with its reason.
  std::optional<std::string> temperature;
  std::optional<std::string> pressure;
  std::optional<std::string> concentration;
  std::optional<std::string> scale;
  std::optional<std::string> cutoff;
  std::string entropy = "none";   // --qs
  std::string enthalpy = "none";  // --qh
  bool json = false;
};

// Registers the subcommand; the options are filled when it is parsed.
CLI::App* add_thermo_command(CLI::App& app, ThermoOptions& options);

// Prints the table or the JSON; gives the exit code: 0 done, 1 a failed read,
// no such job, no job with frequencies or none that gives a thermochemistry,
// 2 a bad option value.
int execute_thermo(const ThermoOptions& options, std::ostream& out, std::ostream& err);

}  // namespace korvan
