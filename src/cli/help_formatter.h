#pragma once
// `korvan-cli --help` as a user reads it: each option on one line with its
// name, its value name and one line of help that ends in its default
// ("(default: the last)") or "(required)"; no CLI11 markers after the value
// name ("N:N", "REQUIRED", "Needs: --react1").

#include <CLI/CLI.hpp>
#include <string>

namespace korvan {

class HelpFormatter : public CLI::Formatter {
 public:
  std::string make_option_opts(const CLI::Option* option) const override;
  std::string make_option_desc(const CLI::Option* option) const override;
};

}  // namespace korvan
