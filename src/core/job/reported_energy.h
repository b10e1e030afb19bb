#pragma once
// An electronic energy a job reports at a named level of theory.

#include <string>

namespace korvan {

struct ReportedEnergy {
  std::string level;  // as the program names it: "CCSD(T)", "MP2", "HF"
  double hartree = 0.0;
};

}  // namespace korvan
