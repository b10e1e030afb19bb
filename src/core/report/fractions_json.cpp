#include "core/report/fractions_json.h"

#include <nlohmann/json.hpp>

#include "core/kinetics/molar_fractions.h"
#include "core/report/json_array_stream.h"

namespace korvan {

void write_fractions_json(const std::vector<double>& pka, const std::vector<double>& ph_values,
                          const std::function<void(std::string_view)>& write) {
  JsonArrayStream stream(write);
  const nlohmann::ordered_json pka_json = pka;
  for (double ph : ph_values)
    stream.add(json_array_element({{"ph", ph}, {"pka", pka_json}, {"fractions", molar_fractions(pka, ph)}}));
  stream.finish();
}

}  // namespace korvan
