#pragma once
// `korvan-cli simulate`: a reaction network's concentrations over time, its
// steps' rate constants from the given constants or the files.

#include <iosfwd>
#include <optional>
#include <string>

#include "cli/picture_options.h"

namespace CLI {
class App;
}

namespace korvan {

struct SimulateOptions {
  std::string network;  // the network file
  double end_time_s = 0.0;
  std::optional<double> temperatureK;  // over the file's temperature statement
  long points = 200;
  std::string time_scale = "linear";
  std::string csv;  // empty: not written
  std::string json;
  std::string plot;        // .svg or .png
  PictureOptions picture;  // the plot's --profile-size, --dpi
  double rtol = 1e-8;
  double atol = 1e-14;
};

void add_simulate_options(CLI::App& command, SimulateOptions& options);

// Exit code: 0 done, 1 a step whose rate cannot be computed, a failed
// integration or a failed write, 2 a usage error or a malformed network.
int execute_simulate(const SimulateOptions& options, std::ostream& out, std::ostream& err);

}  // namespace korvan
