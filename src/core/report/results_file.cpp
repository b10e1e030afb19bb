#include "core/report/results_file.h"

#include "core/engine/ejecucion.h"
#include "core/report/run_texts.h"

namespace korvan {

std::string results_file_text(const std::vector<Ejecucion>& records) {
  std::string text;
  for (const Ejecucion& record : records) text += record_block(record);
  return text;
}

}  // namespace korvan
