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

// "{title}: {text}" on one line: what a table row without a rate says.
inline std::string one_line_failure(const CheckFailure& failure) {
  std::string text = failure.title + ": " + failure.text;
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

}  // namespace korvan
