#include "core/gaussian/read_error.h"

namespace korvan {
namespace {

std::string describe(const std::string& file_name, std::optional<long long> line, const std::string& reason) {
  std::string text = file_name + ": ";
  if (line) text += "line " + std::to_string(*line) + ": ";
  return text + reason;
}

}  // namespace

ReadError::ReadError(std::string file_name, std::optional<long long> line, std::string reason)
    : std::runtime_error(describe(file_name, line, reason)),
      file_name_(std::move(file_name)),
      line_(line),
      reason_(std::move(reason)) {}

}  // namespace korvan
