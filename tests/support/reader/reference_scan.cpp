#include "support/reader/reference_scan.h"

#include <memory>
#include <vector>

#include "core/gaussian/job_scanner.h"
#include "core/gaussian/log_line.h"
#include "core/job/estructura.h"
#include "core/job/read_error.h"
#include "support/reader/reference_lines.h"
#include "support/reader/structure_digest.h"

namespace korvan::testing_support {

std::string reference_digest(std::string_view text) {
  const auto error = [](long long line, const std::string& reason) {
    return std::string("error: ") + ReadError("fuzz.log", line, reason).what();
  };
  const LetterSet every_letter = LetterSet::of_bits(~std::uint64_t{0});
  std::vector<std::shared_ptr<Estructura>> estructuras;
  std::vector<std::unique_ptr<JobScanner>> scanners;  // one per job
  bool link1_seen = false;
  long long linea = 0;
  for (const std::string& line : reference_lines(text)) {
    ++linea;
    if (!reference_valid_utf8(line)) return error(linea, "not valid UTF-8 text");
    const auto open_job = [&] {
      if (!estructuras.empty()) {
        scanners.back()->finish();
        end_job(*estructuras.back());
      }
      estructuras.push_back(std::make_shared<Estructura>());
      scanners.push_back(std::make_unique<JobScanner>(*estructuras.back()));
    };
    if (line.find("Initial command:") != std::string::npos) {
      open_job();
      link1_seen = false;
    }
    if (line.find("Entering Link 1 =") != std::string::npos) {
      if (estructuras.empty() || link1_seen) open_job();
      link1_seen = true;
    }
    if (estructuras.empty()) continue;
    Estructura& current = *estructuras.back();
    const LogLine log_line(line, every_letter, linea);
    for (Atributo* atributo : scanners.back()->atributos()) {
      if (!atributo->active() || !atributo->revision_condition(log_line, current)) continue;
      try {
        atributo->Definir(log_line);
      } catch (const AttributeError& failure) {
        return error(linea, failure.what());
      }
      atributo->set_line_num(linea);
    }
  }
  if (!estructuras.empty()) {
    scanners.back()->finish();
    end_job(*estructuras.back());
  }
  return digest_of(linea, estructuras);
}

}  // namespace korvan::testing_support
