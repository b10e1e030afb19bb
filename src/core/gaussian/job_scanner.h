#pragma once
// The recognisers of one job, bound to its fields: the reader keeps one set
// and makes it anew (in place, without allocating) for each job it opens, so
// that a job itself holds only what it found.

#include <array>

#include "core/gaussian/archive_scan.h"
#include "core/gaussian/geometry_scan.h"
#include "core/gaussian/section_attributes.h"
#include "core/gaussian/thermo_input_scan.h"
#include "core/gaussian/value_attributes.h"
#include "core/job/estructura.h"

namespace korvan {

class JobScanner {
 public:
  explicit JobScanner(Estructura& job);
  JobScanner(const JobScanner&) = delete;
  JobScanner& operator=(const JobScanner&) = delete;

  // In the order of the job's Atributos (the order in which they see each
  // line), then the archive entry's and the geometry's.
  static constexpr std::size_t RECOGNISER_COUNT = Estructura::ATTRIBUTE_COUNT + 2;
  const std::array<Atributo*, RECOGNISER_COUNT>& atributos() const { return atributos_; }

  // What the recognisers keep to the job's end goes into its fields: called
  // once, when the job's last line is read.
  void finish() { geometry_.finish(); }

 private:
  ChkPointFile chk_point_file_;
  Comando route_;
  JobTitle title_;
  FrecuenciaNegativa imaginary_frequency_;
  ZeroPointEnergies zero_point_sum_;
  ThermalEnthalpies enthalpy_sum_;
  Temperature temperature_;
  IsAnOptFreq opt_freq_;
  SCF scf_;
  ThermalFreeEnergies free_energy_sum_;
  ZeroPointCorrection zero_point_correction_;
  ThermalCorrectionToEnergy energy_correction_;
  ThermalcorrectiontoEnthalpy enthalpy_correction_;
  ThermalCorrectionToGibbs gibbs_correction_;
  ISThermo thermochemistry_;
  OrbitalEigenvalues orbitals_;
  NormalTermination normal_termination_;
  MultipleFrecuenciaNegativa imaginary_count_;
  ChargeMultiplicityLine charge_multiplicity_;
  ThermoInputScan thermo_input_;
  AtributoGeneric archive_state_{no_value_state()};  // the archive recogniser's own: the job keeps only the energy
  ArchiveScan archive_;
  AtributoGeneric geometry_state_{no_value_state()};  // the geometry recogniser's own: the job keeps the atoms
  GeometryScan geometry_;
  std::array<Atributo*, RECOGNISER_COUNT> atributos_;
};

}  // namespace korvan
