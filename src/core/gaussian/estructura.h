#pragma once
// One Gaussian job's parsed values: nineteen attributes in a fixed order.

#include <array>
#include <string_view>
#include <vector>

#include "core/gaussian/section_attributes.h"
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

  // The same nineteen objects, in the order in which they see each line.
  std::vector<AtributoGeneric*> Atributos;

  // The field names, in the order of Atributos.
  static constexpr std::array<std::string_view, 19> FIELD_NAMES = {
      "chkPointFil", "comand", "jobtitle", "frecNeg", "zpe", "eH_ts", "temp",
      "isAnOptFreq", "scf", "Thermal_Free_Energies", "zeroPointCorrection",
      "thermalCorrectionToEnergy", "thermalcorrectiontoEnthalpy", "thermalCorrectionToGibbs",
      "iSThermo", "listaOrbitales", "normalTerm", "multFreqs", "chargeMultiplicity"};
};

}  // namespace korvan
