#pragma once
// The engine's general error: a message text. Arithmetic that has no result
// ("float division by zero", "math domain error in sqrt", ...) fails with it.

#include <stdexcept>
#include <string>

namespace korvan {

class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised when a pathway record cannot be built (no transition state).
class exception_tunnel : public EngineError {
 public:
  explicit exception_tunnel(const std::string& text) : EngineError(text), message(text) {}
  std::string message;
};

}  // namespace korvan
