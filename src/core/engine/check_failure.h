#pragma once
// A failed check as the error box shows it, or as a command prints it:
// "{title}: {text}".

#include <string>

namespace korvan {

struct CheckFailure {
  std::string title;
  std::string text;
  friend bool operator==(const CheckFailure&, const CheckFailure&) = default;
};

}  // namespace korvan
