#include "core/gaussian/atributo.h"

#include "core/gaussian/number_pattern.h"

namespace korvan {

double Atributo::num_extract(std::string_view line) {
  std::optional<NumberMatch> match = find_number(line);
  if (!match) throw AttributeError("line holds no number");
  std::string_view text = line.substr(match->begin, match->end - match->begin);
  std::optional<double> value = parse_decimal(text);
  if (!value) throw AttributeError("first number \"" + std::string(text) + "\" is not a valid number");
  return *value;
}

std::vector<std::string> Atributo::numbers_extract(std::string_view line) { return all_numbers(line); }

}  // namespace korvan
