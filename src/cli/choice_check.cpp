#include "cli/choice_check.h"

#include <vector>

namespace korvan {

std::string choice_list(std::span<const std::string_view> names) {
  std::string list;
  for (std::string_view name : names) {
    if (!list.empty()) list += '|';
    list += name;
  }
  return list;
}

CLI::Option* with_choices(CLI::Option* option, std::span<const std::string_view> names) {
  const std::vector<std::string> members(names.begin(), names.end());
  // Without a description of its own: the value name already lists them.
  CLI::Validator check = CLI::IsMember(members);
  check.description("");
  return option->type_name(choice_list(names))->check(check);
}

}  // namespace korvan
