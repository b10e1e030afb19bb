#pragma once
// The recogniser of a job's archive entry (archive_energy.h): from its first
// line, " 1\1\GINC-NODE\SP\RCCSD(T)-FC\...", every line up to the one that
// ends it with "\@", joined without the blank each starts with; then its
// highest-level energy. A job with several entries (a link job's
// optimisation and frequencies) keeps its last.

#include <optional>
#include <string>

#include "core/gaussian/atributo.h"
#include "core/job/reported_energy.h"

namespace korvan {

class ArchiveScan : public Atributo {
 public:
  // `state` is the recogniser's own field (the scanner offers lines while it
  // is active); `energy` the job's archive energy.
  ArchiveScan(AtributoGeneric& state, std::optional<ReportedEnergy>& energy);
  bool revision_condition(const LogLine& line, const Estructura& estructura) override;
  void Definir(const LogLine& line) override;

 private:
  void watch_lines();

  std::optional<ReportedEnergy>& energy_;
  std::string archive_;  // the entry's lines joined, while inside one
  bool inside_ = false;
};

}  // namespace korvan
