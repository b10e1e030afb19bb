#pragma once
// Small helpers for reader tests: jobs written inline, one line per entry.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "core/gaussian/read_log_gaussian.h"

namespace korvan::testing_support {

// The lines, each ended by LF.
inline std::string log_text(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

inline read_log_gaussian read_text(const std::string& text) { return read_log_gaussian::from_text("test.log", text); }

// The one structure of a job that starts with an "Initial command:" line
// followed by the given lines.
inline std::shared_ptr<Estructura> single_job(std::initializer_list<std::string_view> lines) {
  std::string text = " Initial command:\n" + log_text(lines);
  read_log_gaussian reader = read_text(text);
  EXPECT_EQ(reader.Estructuras.size(), 1u);
  return reader.Estructuras.empty() ? std::make_shared<Estructura>() : reader.Estructuras.front();
}

}  // namespace korvan::testing_support
