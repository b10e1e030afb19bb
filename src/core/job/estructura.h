#pragma once
// One job's parsed values: nineteen attributes in a fixed order, and the
// job's thermochemistry input. A job keeps only what it found: a field that
// found nothing shares its kind's initial state (job_fields.h), and the
// recognisers that fill the fields belong to the reader (job_scanner.h).

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/job/job_fields.h"
#include "core/job/reported_energy.h"
#include "core/molecule/geometry.h"

namespace korvan {

// The program that wrote a job ("Gaussian", "ORCA") and its version as
// printed ("09", "5.0.4"); one for all the jobs of a file.
struct ProgramStamp {
  std::string program;
  std::string version;
};

class Estructura {
 public:
  Estructura() = default;
  Estructura(const Estructura&) = delete;
  Estructura& operator=(const Estructura&) = delete;

  AtributoGeneric chkPointFil{no_text_state()};
  AtributoGeneric comand{no_text_state()};
  AtributoGeneric jobtitle{no_text_state()};
  AtributoGeneric frecNeg{no_number_state()};
  AtributoGeneric zpe{no_number_state()};
  AtributoGeneric eH_ts{no_number_state()};
  AtributoGeneric temp{no_number_state()};
  AtributoGeneric isAnOptFreq{no_number_state()};
  AtributoGeneric scf{no_number_state()};
  AtributoGeneric Thermal_Free_Energies{no_number_state()};
  AtributoGeneric zeroPointCorrection{no_number_state()};
  AtributoGeneric thermalCorrectionToEnergy{no_number_state()};
  AtributoGeneric thermalcorrectiontoEnthalpy{no_number_state()};
  AtributoGeneric thermalCorrectionToGibbs{no_number_state()};
  AtributoGeneric iSThermo{no_number_state()};
  ListaOrbitales listaOrbitales;
  AtributoGeneric normalTerm{false_flag_state()};
  AtributoGeneric multFreqs{no_number_state()};
  ChargeMultiplicity chargeMultiplicity;
  // What the job's last frequency calculation gives the thermochemistry
  // engine. It reads the SCF energy and the multiplicity above, so it comes last.
  ThermoInputAttribute thermoInput;
  // The job's last geometry (Gaussian: the last "Standard orientation", else
  // the last "Input orientation"; ORCA: the last "CARTESIAN COORDINATES
  // (ANGSTROEM)"); none when it printed none, or one with an atom that is no
  // element (a dummy or ghost atom).
  std::optional<Geometry> geometry;
  // The highest-level energy of a Gaussian job's archive entry; none without
  // one (an ORCA job, a job cut off before its entry).
  std::optional<ReportedEnergy> archive_energy;

  // The program that wrote the job and its version; empty when not known (a
  // job read from a text).
  const std::string& program() const;
  const std::string& program_version() const;
  void set_program(std::shared_ptr<const ProgramStamp> stamp) { program_ = std::move(stamp); }
  void set_program(std::string program, std::string version);

  // The nineteen fields and the thermochemistry input, in the order in which
  // they see each line.
  static constexpr std::size_t ATTRIBUTE_COUNT = 20;
  std::array<AtributoGeneric*, ATTRIBUTE_COUNT> Atributos();
  std::array<const AtributoGeneric*, ATTRIBUTE_COUNT> Atributos() const;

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

 private:
  std::shared_ptr<const ProgramStamp> program_;  // none: not known
};

// The job has ended: the values of its last thermochemistry block, which
// stayed open to a later block, are final, as a first line's value is (the
// fields that found a value are no longer active).
void end_job(Estructura& estructura);

// Whether the job found anything at all: a field, a geometry or an archive
// energy. A job that found nothing is only the line that opened it.
bool found_anything(const Estructura& estructura);

}  // namespace korvan
