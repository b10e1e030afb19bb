#pragma once
// Species built in memory for the engine, check and text tests.

#include <memory>

#include "core/job/estructura.h"

namespace korvan::testing_support {

struct Thermo {
  double G = NaN;        // sum of electronic and thermal free energies, Hartree
  double Z = NaN;        // sum of electronic and zero-point energies
  double H = NaN;        // sum of electronic and thermal enthalpies
  double T = NaN;        // K
  double frecNeg = NaN;  // cm-1, negative for the imaginary one
};

inline void set_found(AtributoGeneric& attribute, double value) {
  if (value != value) return;  // NaN: not found
  attribute.set_value(value);
  attribute.set_found(true);
}

inline std::shared_ptr<const Estructura> species(const Thermo& thermo) {
  auto estructura = std::make_shared<Estructura>();
  set_found(estructura->Thermal_Free_Energies, thermo.G);
  set_found(estructura->zpe, thermo.Z);
  set_found(estructura->eH_ts, thermo.H);
  set_found(estructura->temp, thermo.T);
  set_found(estructura->frecNeg, thermo.frecNeg);
  return estructura;
}

}  // namespace korvan::testing_support
