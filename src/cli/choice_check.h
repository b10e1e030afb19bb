#pragma once
// An option that takes one of a list of names from core (the tunnelling
// factors, the quasi-harmonic treatments): its value name "a|b|c" and its
// check, "bell not in {eckart,wigner,none}".

#include <CLI/CLI.hpp>
#include <span>
#include <string>
#include <string_view>

namespace korvan {

// "eckart|wigner|none".
std::string choice_list(std::span<const std::string_view> names);

// Sets the option's value name to the list and refuses any other value.
CLI::Option* with_choices(CLI::Option* option, std::span<const std::string_view> names);

}  // namespace korvan
