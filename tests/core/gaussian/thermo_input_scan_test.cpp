// What the reader collects for the thermochemistry engine, from inline jobs
// written in Gaussian's line forms.

#include "core/gaussian/thermo_input_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/job/estructura.h"
#include "support/gaussian_text.h"

namespace korvan {
namespace {

using testing_support::single_job;

// The thermochemistry block of water (goodvibes-examples/H2O.out), with the
// frequency lines before it.
std::vector<std::string> water_block(const std::string& scf_line) {
  return {" Charge =  0 Multiplicity = 1",
          scf_line,
          " Harmonic frequencies (cm**-1), IR intensities (KM/Mole), Raman scattering",
          " Frequencies --   1594.1740              3656.4219              3755.5062",
          " Red. masses --      1.0823                 1.0457                 1.0825",
          " - Thermochemistry -",
          " -------------------",
          " Temperature   298.150 Kelvin.  Pressure   1.00000 Atm.",
          " Atom     1 has atomic number  8 and mass  15.99491",
          " Atom     2 has atomic number  1 and mass   1.00783",
          " Atom     3 has atomic number  1 and mass   1.00783",
          " Molecular mass:    18.01056 amu.",
          " Principal axes and moments of inertia in atomic units:",
          "     Eigenvalues --     2.33296   4.17606   6.50902",
          " This molecule is an asymmetric top.",
          " Rotational symmetry number  2.",
          " Rotational temperatures (Kelvin)     37.12617    20.74054    13.30673",
          " Rotational constants (GHZ):         773.58478   432.16330   277.26766",
          " Zero-point vibrational energy      54538.1 (Joules/Mol)",
          " Zero-point correction=                           0.020772 (Hartree/Particle)",
          " Thermal correction to Energy=                    0.023607",
          " Thermal correction to Enthalpy=                  0.024551",
          " Thermal correction to Gibbs Free Energy=         0.003093",
          " Sum of electronic and zero-point Energies=            -76.347356",
          " Sum of electronic and thermal Energies=               -76.344521",
          " Sum of electronic and thermal Enthalpies=             -76.343577",
          " Sum of electronic and thermal Free Energies=          -76.365035"};
}

std::shared_ptr<Estructura> job_of(const std::vector<std::string>& lines) {
  std::string text = " Initial command:\n";
  for (const std::string& line : lines) text += line + "\n";
  read_log_gaussian reader = read_log_gaussian::from_text("test.log", text);
  EXPECT_EQ(reader.Estructuras.size(), 1u);
  return reader.Estructuras.front();
}

TEST(ThermoInputAttribute, TakesEveryValueOfAFrequencyCalculation) {
  const auto job = job_of(water_block(" SCF Done:  E(RB3LYP) =  -76.3681284316     A.U. after   10 cycles"));
  ASSERT_TRUE(job->thermoInput.input());
  const ThermoInput& input = *job->thermoInput.input();
  EXPECT_EQ(input.frequencies_cm1, (std::vector<double>{1594.1740, 3656.4219, 3755.5062}));
  EXPECT_EQ(input.temperature_K, 298.15);
  EXPECT_EQ(input.pressure_atm, 1.0);
  EXPECT_EQ(input.mass_amu, 18.01056);
  EXPECT_EQ(input.atom_count, 3);
  EXPECT_EQ(input.symmetry_number, 2);
  EXPECT_EQ(input.multiplicity, 1);
  EXPECT_EQ(input.rotational_temperatures_K, (std::vector<double>{37.12617, 20.74054, 13.30673}));
  EXPECT_EQ(input.rotational_constants_GHz, (std::vector<double>{773.58478, 432.16330, 277.26766}));
  // The SCF energy agrees with every printed sum minus its correction.
  EXPECT_EQ(input.electronic_energy_hartree, -76.3681284316);
  // The fields of the viewer are as they were.
  EXPECT_EQ(as_double(job->Thermal_Free_Energies.getValue()), -76.365035);
}

TEST(ThermoInputAttribute, APostSCFEnergyComesFromThePrintedSums) {
  // An MP2 job: the SCF energy is not what the thermochemistry used. The sums
  // minus the corrections give -76.368128, -76.368128, -76.368128, -76.368128.
  const auto job = job_of(water_block(" SCF Done:  E(RHF) =  -76.0107465155     A.U. after   10 cycles"));
  ASSERT_TRUE(job->thermoInput.input());
  EXPECT_NEAR(*job->thermoInput.input()->electronic_energy_hartree, -76.368128, 1e-12);
}

TEST(ThermoInputAttribute, NoFrequencyCalculationGivesNoInput) {
  const auto job =
      single_job({" SCF Done:  E(RB3LYP) =  -76.4089533448     A.U. after   10 cycles",
                  " Rotational constants (GHZ):    795.3366977    401.0831665    266.6255975",
                  " Temperature   298.150 Kelvin.  Pressure   1.00000 Atm.", " Molecular mass: 18.0 amu."});
  EXPECT_FALSE(job->thermoInput.input());
}

TEST(ThermoInputAttribute, TheHighPrecisionBlockIsPreferred) {
  const auto job = single_job(
      {" Frequencies ---    52.78821   83.93733", " Frequencies --     52.7882     83.9373", " - Thermochemistry -"});
  ASSERT_TRUE(job->thermoInput.input());
  EXPECT_EQ(job->thermoInput.input()->frequencies_cm1, (std::vector<double>{52.78821, 83.93733}));
}

TEST(ThermoInputAttribute, TheLastFrequencyCalculationOfAJobWins) {
  const auto job = single_job(
      {" Frequencies --   -100.0   200.0", " - Thermochemistry -",
       " Temperature   298.150 Kelvin.  Pressure   1.00000 Atm.", " Molecular mass:    18.01056 amu.",
       " Sum of electronic and thermal Free Energies=          -76.365035", " Frequencies --   300.0   400.0",
       " Frequencies --   500.0", " - Thermochemistry -", " Temperature   400.000 Kelvin.  Pressure   2.00000 Atm.",
       " Sum of electronic and thermal Free Energies=          -76.365035"});
  ASSERT_TRUE(job->thermoInput.input());
  const ThermoInput& input = *job->thermoInput.input();
  EXPECT_EQ(input.frequencies_cm1, (std::vector<double>{300.0, 400.0, 500.0}));
  EXPECT_EQ(input.temperature_K, 400.0);
  EXPECT_EQ(input.pressure_atm, 2.0);
  EXPECT_FALSE(input.mass_amu) << "the first block's mass is not the second's";
  // The job's printed values are the last block's too, and it holds two.
  EXPECT_EQ(as_double(job->temp.getValue()), 400.0);
  EXPECT_EQ(input.thermochemistry_blocks, 2);
}

TEST(ThermoInputAttribute, ALinearMoleculeAndAnAtom) {
  const auto linear =
      single_job({" Frequencies --    738.9845   2134.8770", " - Thermochemistry -", " Rotational symmetry number  1.",
                  " Rotational temperature (Kelvin)      2.08853", " Rotational constant (GHZ):          43.518053"});
  ASSERT_TRUE(linear->thermoInput.input());
  EXPECT_EQ(linear->thermoInput.input()->rotational_temperatures_K, std::vector<double>{2.08853});
  EXPECT_EQ(linear->thermoInput.input()->rotational_constants_GHz, std::vector<double>{43.518053});

  const auto atom =
      single_job({" Charge =  0 Multiplicity = 2", " - Thermochemistry -",
                  " Temperature   298.150 Kelvin.  Pressure   1.00000 Atm.",
                  " Atom     1 has atomic number 13 and mass  26.98154", " Molecular mass:    26.98154 amu."});
  ASSERT_TRUE(atom->thermoInput.input());
  EXPECT_TRUE(atom->thermoInput.input()->frequencies_cm1.empty());
  EXPECT_TRUE(atom->thermoInput.input()->rotational_temperatures_K.empty());
  EXPECT_EQ(atom->thermoInput.input()->atom_count, 1);
  EXPECT_EQ(atom->thermoInput.input()->multiplicity, 2);
}

TEST(ThermoInputAttribute, ModesTheThermochemistryIgnoredAreMarkedImaginary) {
  // goodvibes-examples/pes/Int-I_Oax.log: one imaginary mode ignored, none
  // printed negative; the lowest mode is missing from the vibrational temperatures.
  const auto job =
      single_job({" Frequencies --     22.6052     9.2171    27.2444", " - Thermochemistry -",
                  "    1 imaginary frequencies ignored.", " Sum of electronic and thermal Free Energies=   -1.0"});
  ASSERT_TRUE(job->thermoInput.input());
  EXPECT_EQ(job->thermoInput.input()->frequencies_cm1, (std::vector<double>{22.6052, -9.2171, 27.2444}));
  const auto printed =
      single_job({" Frequencies --   -426.4133   22.6052", " - Thermochemistry -",
                  "    1 imaginary frequencies ignored.", " Sum of electronic and thermal Free Energies=   -1.0"});
  EXPECT_EQ(printed->thermoInput.input()->frequencies_cm1, (std::vector<double>{-426.4133, 22.6052}));
}

TEST(ThermoInputAttribute, ValuesThatAreNoNumbersInTheBlockDoNotFailTheRead) {
  const auto job = single_job({" Frequencies --   100.0   200.0", " - Thermochemistry -", " Molecular mass:   amu.",
                               " Rotational symmetry number  x."});
  ASSERT_TRUE(job->thermoInput.input());
  const ThermoInput& input = *job->thermoInput.input();
  ASSERT_EQ(input.frequencies_cm1.size(), 2u);
  EXPECT_FALSE(input.mass_amu);
  EXPECT_FALSE(input.symmetry_number);
}

// A damaged frequency ("318.X031") once read as two numbers: a mode too many
// (106 for 37 atoms) and a rate 6.7 times off. Now the read fails there; so
// does a block with more modes than its atoms allow.
TEST(ThermoInputAttribute, DamagedFrequencyLinesFailTheReadWithTheirLine) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    long long line;
    std::string reason;
  };
  const std::string atoms_of_water[] = {" Atom     1 has atomic number  8 and mass  15.99491",
                                        " Atom     2 has atomic number  1 and mass   1.00783",
                                        " Atom     3 has atomic number  1 and mass   1.00783"};
  const Case cases[] = {
      {"a damaged number",
       {" Frequencies --   1594.1740   318.X031   3755.5062"},
       2,
       "\"Frequencies --\" line holds a damaged number \"318.X031\""},
      {"a Fortran exponent",
       {" Frequencies --   1.0d02   200.0"},
       2,
       "\"Frequencies --\" line holds a damaged number \"1.0d02\""},
      {"five modes for three atoms",
       {" Frequencies --   1594.1740   3656.4219   3755.5062", " Frequencies --   318.0   31.0", " - Thermochemistry -",
        atoms_of_water[0], atoms_of_water[1], atoms_of_water[2],
        " Sum of electronic and thermal Free Energies=          -76.365035"},
       8,
       "the frequencies hold 5 modes for 3 atoms (at most 3N-5)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = " Initial command:\n";
    for (const std::string& line : c.lines) text += line + "\n";
    try {
      testing_support::read_text(text);
      ADD_FAILURE() << "the read did not fail";
    } catch (const ReadError& error) {
      EXPECT_EQ(error.line(), c.line);
      EXPECT_EQ(error.reason(), c.reason);
    }
  }
  // Three modes for three atoms: read.
  const auto water = single_job({" Frequencies --   1594.1740   3656.4219   3755.5062", " - Thermochemistry -",
                                 atoms_of_water[0], atoms_of_water[1], atoms_of_water[2],
                                 " Sum of electronic and thermal Free Energies=          -76.365035"});
  EXPECT_EQ(water->thermoInput.input()->frequencies_cm1.size(), 3u);
}

}  // namespace
}  // namespace korvan
