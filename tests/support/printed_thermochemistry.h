#pragma once
// The engine's energies for a job against the ones its file printed: the
// zero-point energy, the three thermal corrections and the sums E+ZPE, H and G.

#include <gtest/gtest.h>

#include <string>

#include "core/job/estructura.h"
#include "core/thermo/thermochemistry.h"

namespace korvan::testing_support {

inline void expect_printed_thermochemistry(const Estructura& e, const ThermoEnergies& computed, double tolerance,
                                           const std::string& where) {
  struct Printed {
    const char* name;
    const AtributoGeneric& printed;
    double computed;
  };
  const Printed values[] = {
      {"zero-point correction", e.zeroPointCorrection, computed.zpe},
      {"thermal correction to energy", e.thermalCorrectionToEnergy, computed.energy_correction},
      {"thermal correction to enthalpy", e.thermalcorrectiontoEnthalpy, computed.enthalpy_correction},
      {"thermal correction to Gibbs free energy", e.thermalCorrectionToGibbs, computed.gibbs_correction},
      {"E+ZPE", e.zpe, computed.e_plus_zpe},
      {"H", e.eH_ts, computed.enthalpy},
      {"G", e.Thermal_Free_Energies, computed.free_energy},
  };
  for (const Printed& value : values) {
    ASSERT_TRUE(value.printed.found()) << where << ": " << value.name;
    EXPECT_NEAR(value.computed, as_double(value.printed.getValue()), tolerance) << where << ": " << value.name;
  }
}

}  // namespace korvan::testing_support
