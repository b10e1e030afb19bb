#include "cli/help_formatter.h"

namespace korvan {

std::string HelpFormatter::make_option_opts(const CLI::Option* option) const {
  if (option->get_type_size() == 0 || option->get_type_name().empty()) return {};
  if (option->get_lnames().empty() && option->get_snames().empty()) return {};  // a positional shows its name alone
  return " " + option->get_type_name();
}

std::string HelpFormatter::make_option_desc(const CLI::Option* option) const {
  std::string text = option->get_description();
  if (option->get_required()) text += " (required)";
  return text;
}

}  // namespace korvan
