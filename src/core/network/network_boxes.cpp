#include "core/network/network_boxes.h"

#include <cmath>

#include "core/text/decimal_number.h"

namespace korvan {

NetworkInputs read_network_boxes(const NetworkBoxes& boxes) {
  NetworkInputs inputs;
  const std::optional<double> end_time = parse_decimal_number(boxes.end_time);
  if (!end_time || !(*end_time > 0.0) || !std::isfinite(*end_time)) {
    inputs.failure = CheckFailure{"Invalid end time", "The end time is a positive number of seconds."};
    return inputs;
  }
  inputs.settings.end_time_s = *end_time;
  inputs.settings.scale = boxes.time_scale == "log" ? TimeScale::log : TimeScale::linear;
  if (boxes.temperature.find_first_not_of(" \t") != std::string::npos) {
    const std::optional<double> temperature = parse_decimal_number(boxes.temperature);
    if (!temperature || !(*temperature > 0.0) || !std::isfinite(*temperature)) {
      inputs.failure =
          CheckFailure{"Invalid temperature", "The temperature is a positive number of K, or empty for the network's."};
      return inputs;
    }
    inputs.temperatureK = *temperature;
  }
  return inputs;
}

}  // namespace korvan
