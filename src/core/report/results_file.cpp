#include "core/report/results_file.h"

#include "core/engine/ejecucion.h"
#include "core/report/run_texts.h"

namespace korvan {

std::string results_file_text(const std::vector<Ejecucion>& records) { return results_file_text(records, {}); }

std::string results_file_text(const std::vector<Ejecucion>& records, const std::vector<InterleavedBlock>& blocks) {
  std::string text;
  auto block = blocks.begin();
  for (std::size_t run = 0; run <= records.size(); ++run) {
    for (; block != blocks.end() && block->after_runs <= run; ++block) text += block->text;
    if (run < records.size()) text += record_block(records[run]);
  }
  return text;
}

}  // namespace korvan
