#pragma once
// The network window's boxes read into a simulation's settings, with the
// error box of one that cannot be used.

#include <optional>
#include <string>

#include "core/engine/check_failure.h"
#include "core/network/network_integration.h"

namespace korvan {

struct NetworkBoxes {
  std::string end_time;     // s
  std::string temperature;  // K; empty: the network's, else 298.15
  std::string time_scale;   // "linear" or "log"
};

struct NetworkInputs {
  IntegrationSettings settings;
  std::optional<double> temperatureK;
  std::optional<CheckFailure> failure;  // "Invalid end time", "Invalid temperature"
};

NetworkInputs read_network_boxes(const NetworkBoxes& boxes);

}  // namespace korvan
