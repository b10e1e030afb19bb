#pragma once
// The table of korvan-cli's commands, in the order the help lists them.

#include <span>

#include "cli/command.h"

namespace korvan {

std::span<const Command> korvan_cli_commands();

}  // namespace korvan
