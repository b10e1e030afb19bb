#include "core/job/estructura.h"

namespace korvan {
namespace {

const ProgramStamp& no_program() {
  static const ProgramStamp none;
  return none;
}

}  // namespace

const std::string& Estructura::program() const { return (program_ ? *program_ : no_program()).program; }

const std::string& Estructura::program_version() const { return (program_ ? *program_ : no_program()).version; }

void Estructura::set_program(std::string program, std::string version) {
  set_program(std::make_shared<const ProgramStamp>(ProgramStamp{std::move(program), std::move(version)}));
}

std::array<AtributoGeneric*, Estructura::ATTRIBUTE_COUNT> Estructura::Atributos() {
  return {&chkPointFil,
          &comand,
          &jobtitle,
          &frecNeg,
          &zpe,
          &eH_ts,
          &temp,
          &isAnOptFreq,
          &scf,
          &Thermal_Free_Energies,
          &zeroPointCorrection,
          &thermalCorrectionToEnergy,
          &thermalcorrectiontoEnthalpy,
          &thermalCorrectionToGibbs,
          &iSThermo,
          &listaOrbitales,
          &normalTerm,
          &multFreqs,
          &chargeMultiplicity,
          &thermoInput};
}

std::array<const AtributoGeneric*, Estructura::ATTRIBUTE_COUNT> Estructura::Atributos() const {
  const std::array<AtributoGeneric*, ATTRIBUTE_COUNT> fields = const_cast<Estructura*>(this)->Atributos();
  std::array<const AtributoGeneric*, ATTRIBUTE_COUNT> result{};
  for (std::size_t i = 0; i < ATTRIBUTE_COUNT; ++i) result[i] = fields[i];
  return result;
}

void end_job(Estructura& estructura) {
  for (AtributoGeneric* field :
       {&estructura.zpe, &estructura.eH_ts, &estructura.temp, &estructura.Thermal_Free_Energies,
        &estructura.zeroPointCorrection, &estructura.thermalCorrectionToEnergy, &estructura.thermalcorrectiontoEnthalpy,
        &estructura.thermalCorrectionToGibbs})
    if (field->found()) field->set_active(false);
}

bool found_anything(const Estructura& estructura) {
  for (const AtributoGeneric* atributo : estructura.Atributos())
    if (atributo->found()) return true;
  return estructura.thermoInput.input() || estructura.geometry || estructura.archive_energy;
}

}  // namespace korvan
