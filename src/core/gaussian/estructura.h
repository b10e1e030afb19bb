#pragma once
// One Gaussian job's parsed values: nineteen attributes in a fixed order, and
// the job's thermochemistry input.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/gaussian/section_attributes.h"
#include "core/gaussian/thermo_input_attribute.h"
#include "core/gaussian/value_attributes.h"

namespace korvan {

class Estructura {
 public:
  Estructura();
  Estructura(const Estructura&) = delete;
  Estructura& operator=(const Estructura&) = delete;

  ChkPointFile chkPointFil;
  Comando comand;
  JobTitle jobtitle;
  FrecuenciaNegativa frecNeg;
  ZeroPointEnergies zpe;
  ThermalEnthalpies eH_ts;
  Temperature temp;
  IsAnOptFreq isAnOptFreq;
  SCF scf;
  ThermalFreeEnergies Thermal_Free_Energies;
  ZeroPointCorrection zeroPointCorrection;
  ThermalCorrectionToEnergy thermalCorrectionToEnergy;
  ThermalcorrectiontoEnthalpy thermalcorrectiontoEnthalpy;
  ThermalCorrectionToGibbs thermalCorrectionToGibbs;
  ISThermo iSThermo;
  ListaOrbitales listaOrbitales;
  NormalTermination normalTerm;
  MultipleFrecuenciaNegativa multFreqs;
  ChargeMultiplicity chargeMultiplicity;
  // What the job's last frequency calculation gives the thermochemistry
  // engine. It reads the SCF energy and the multiplicity above, so it comes last.
  ThermoInputAttribute thermoInput;

  // The program that wrote the job ("Gaussian", "ORCA") and its version as
  // printed ("09", "5.0.4"); empty when not known (a job read from a text).
  std::string program;
  std::string program_version;

  // The nineteen fields and the thermochemistry input, in the order in which
  // they see each line.
  std::vector<AtributoGeneric*> Atributos;

  // The names of the nineteen fields, the first entries of Atributos.
  static constexpr std::array<std::string_view, 19> FIELD_NAMES = {"chkPointFil",
                                                                   "comand",
                                                                   "jobtitle",
                                                                   "frecNeg",
                                                                   "zpe",
                                                                   "eH_ts",
                                                                   "temp",
                                                                   "isAnOptFreq",
                                                                   "scf",
                                                                   "Thermal_Free_Energies",
                                                                   "zeroPointCorrection",
                                                                   "thermalCorrectionToEnergy",
                                                                   "thermalcorrectiontoEnthalpy",
                                                                   "thermalCorrectionToGibbs",
                                                                   "iSThermo",
                                                                   "listaOrbitales",
                                                                   "normalTerm",
                                                                   "multFreqs",
                                                                   "chargeMultiplicity"};
};

}  // namespace korvan
