#include "core/job/read_error.h"

namespace korvan {
namespace {

std::string line_and_reason(std::optional<long long> line, const std::string& reason) {
  return line ? "line " + std::to_string(*line) + ": " + reason : reason;
}

}  // namespace

ReadError::ReadError(std::string file_name, std::optional<long long> line, std::string reason)
    : std::runtime_error(file_name + ": " + line_and_reason(line, reason)),
      file_name_(std::move(file_name)),
      line_(line),
      reason_(std::move(reason)) {}

std::string ReadError::where_and_why() const { return line_and_reason(line_, reason_); }

}  // namespace korvan
