#include "core/gaussian/estructura.h"

namespace korvan {

Estructura::Estructura()
    : Atributos{&chkPointFil, &comand, &jobtitle, &frecNeg, &zpe, &eH_ts, &temp,
                &isAnOptFreq, &scf, &Thermal_Free_Energies, &zeroPointCorrection,
                &thermalCorrectionToEnergy, &thermalcorrectiontoEnthalpy, &thermalCorrectionToGibbs,
                &iSThermo, &listaOrbitales, &normalTerm, &multFreqs, &chargeMultiplicity, &thermoInput} {}

}  // namespace korvan
