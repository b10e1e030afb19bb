#include "core/report/structure_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/gaussian/read_log_gaussian.h"
#include "core/job/estructura.h"
#include "core/reading/read_output.h"

namespace korvan {
namespace {

void found(AtributoGeneric& atributo, Value value) {
  atributo.set_value(std::move(value));
  atributo.set_found(true);
}

void orbitals(Estructura& e, Orbitales set) {
  e.listaOrbitales.set_value(OrbitalSets{std::make_shared<Orbitales>(std::move(set))});
  e.listaOrbitales.set_found(true);
}

std::vector<std::string> texts(int count, const std::string& text) { return std::vector<std::string>(count, text); }

TEST(FormatStructure, NothingFoundIsTheSummaryHeadingAlone) {
  EXPECT_EQ(format_structure(Estructura()), "=== Summary ===\n");
}

TEST(FormatStructure, OnlyNormalTermination) {
  Estructura e;
  found(e.normalTerm, true);
  EXPECT_EQ(format_structure(e), "=== Summary ===\n\n=== Termination ===\nNormal termination of Gaussian\n");
}

TEST(FormatStructure, ScfAndFreeEnergyUnderTheThermochemistryHeading) {
  Estructura e;
  found(e.Thermal_Free_Energies, -76.405586);
  found(e.scf, std::string("-76.4089533448"));
  EXPECT_EQ(format_structure(e),
            "=== Summary ===\n\n=== Thermochemistry ===\n"
            "SCF Energy: -76.408953  (Hartree)\n"
            "Sum elec + thermal Free Energies (G): -76.405586  (Hartree)\n");
}

struct ScfCase {
  Value value;
  std::string line;
};

TEST(FormatStructure, ScfEnergyAsANumberWhenItReadsAsOne) {
  const ScfCase cases[] = {
      {std::string("-76.4089533448"), "SCF Energy: -76.408953  (Hartree)"},
      {std::string("2.5e3"), "SCF Energy: 2500.000000  (Hartree)"},
      {std::string("1.0d2"), "SCF Energy: 1.0d2  (Hartree)"},
      {NoValue{}, "SCF Energy: n/a  (Hartree)"},
  };
  for (const ScfCase& c : cases) {
    Estructura e;
    found(e.scf, c.value);
    EXPECT_EQ(format_structure(e), "=== Summary ===\n\n=== Thermochemistry ===\n" + c.line + "\n") << c.line;
  }
}

TEST(FormatStructure, AWholeJob) {
  read_log_gaussian reader = read_log_gaussian::from_text("water.log", R"( Initial command:
 ----------------------------------
 #p opt freq b3lyp/6-31g(d)
 ----------------------------------
 --------
   water TS  
 --------
 Charge = -1 Multiplicity = 2
 SCF Done:  E(RB3LYP) =  -76.4089533448     A.U. after   10 cycles
 Population analysis using the SCF density.
 Alpha  occ. eigenvalues --  -19.13753  -0.99774  -0.51806  -0.37086  -0.29180
 Alpha  occ. eigenvalues --  -0.1-0.2
 Alpha virt. eigenvalues --   10.0
 Beta virt. eigenvalues --    1.5
 ******    3 imaginary frequencies (negative Signs) ******
 - Thermochemistry -
 Temperature   298.150 Kelvin.  Pressure   1.00000 Atm.
 Zero-point correction=                           0.021015 (Hartree/Particle)
 Thermal correction to Energy=                    0.023850
 Thermal correction to Enthalpy=                  0.024794
 Thermal correction to Gibbs Free Energy=         0.003367
 Sum of electronic and zero-point Energies=            -76.387938
 Sum of electronic and thermal Energies=               -76.385103
 Sum of electronic and thermal Enthalpies=             -76.384159
 Sum of electronic and thermal Free Energies=          -76.405586
 Normal termination of Gaussian 16 at Thu Dec 24 01:00:00 2026.
)");
  ASSERT_EQ(reader.Estructuras.size(), 1u);
  EXPECT_EQ(format_structure(*reader.Estructuras[0]),
            "=== Summary ===\n"
            "Job Title: water TS\n"
            "Charge / Multiplicity: -1 / 2\n"
            "\n"
            "=== Thermochemistry ===\n"
            "SCF Energy: -76.408953  (Hartree)\n"
            "Zero-point correction: 0.021015  (Hartree)\n"
            "Sum elec + zero-point Energies: -76.387938  (Hartree)\n"
            "Sum elec + thermal Enthalpies:  -76.384159  (Hartree)\n"
            "Sum elec + thermal Free Energies (G): -76.405586  (Hartree)\n"
            "Thermal corr. to Energy:       0.023850  (Hartree)\n"
            "Thermal corr. to Enthalpy:     0.024794  (Hartree)\n"
            "Thermal corr. to Gibbs:        0.003367  (Hartree)\n"
            "Temperature: 298.150000 K\n"
            "\n"
            "=== Frequencies ===\n"
            "Imaginary frequencies (count): 3\n"
            "\n"
            "=== Termination ===\n"
            "Normal termination of Gaussian\n"
            "\n"
            "=== Orbitals (last set) ===\n"
            "Alpha  occ. eigenvalues:\n"
            "  -19.137530    -0.997740    -0.518060    -0.370860    -0.291800\n"
            "   -0.100000    -0.200000\n"
            "\n"
            "Alpha virt. eigenvalues:\n"
            "   10.000000\n"
            "\n"
            "Beta  virt. eigenvalues:\n"
            "    1.500000\n");
}

TEST(FormatStructure, ChargeAndMultiplicityDefaultsPrintAsNumbers) {
  Estructura e;
  found(e.chargeMultiplicity, CM(0LL, 1LL));
  EXPECT_EQ(format_structure(e), "=== Summary ===\nCharge / Multiplicity: 0 / 1\n");
}

TEST(FormatStructure, FrequencyLines) {
  Estructura e;
  found(e.frecNeg, -1713.4522);
  EXPECT_EQ(format_structure(e),
            "=== Summary ===\n\n=== Frequencies ===\nImag. frequency (cm\u207b\u00b9): -1713.452200\n");
  found(e.multFreqs, 0LL);
  EXPECT_EQ(format_structure(e),
            "=== Summary ===\n\n=== Frequencies ===\nImaginary frequencies (count): 0\n"
            "Imag. frequency (cm\u207b\u00b9): -1713.452200\n");
}

TEST(FormatStructure, TheThreeThermalCorrectionsShareAColumn) {
  Estructura e;
  found(e.thermalCorrectionToEnergy, 1.0);
  found(e.thermalcorrectiontoEnthalpy, 2.0);
  found(e.thermalCorrectionToGibbs, 3.0);
  const std::string text = format_structure(e);
  for (const char* value : {"1.000000", "2.000000", "3.000000"}) {
    const std::size_t at = text.find(value);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(at - text.rfind('\n', at) - 1, 31u) << value;
  }
}

struct BlockCase {
  const char* name;
  std::vector<std::string> values;
  std::string block;
};

TEST(FormatStructure, EigenvalueRowsOfAtMostFive) {
  const BlockCase cases[] = {
      {"seven values", texts(7, "-1.5"),
       "   -1.500000    -1.500000    -1.500000    -1.500000    -1.500000\n   -1.500000    -1.500000\n"},
      {"exactly five", texts(5, "2"), "    2.000000     2.000000     2.000000     2.000000     2.000000\n"},
      {"ten", texts(10, "0"),
       "    0.000000     0.000000     0.000000     0.000000     0.000000\n"
       "    0.000000     0.000000     0.000000     0.000000     0.000000\n"},
      {"ten and minus ten", {"10.0", "-10.0"}, "   10.000000   -10.000000\n"},
      {"texts that are no numbers",
       {"1d5", "-0.5", "123456789012345.5"},
       "         1d5    -0.500000 123456789012345.500000\n"},
  };
  for (const BlockCase& c : cases) {
    Estructura e;
    Orbitales set;
    set.B = c.values;
    orbitals(e, set);
    EXPECT_EQ(format_structure(e),
              "=== Summary ===\n\n=== Orbitals (last set) ===\nBeta   occ. eigenvalues:\n" + c.block)
        << c.name;
  }
}

TEST(FormatStructure, NoOrbitalSectionWithoutValues) {
  Estructura e;
  orbitals(e, Orbitales{});
  EXPECT_EQ(format_structure(e), "=== Summary ===\n");
  Estructura not_found;
  not_found.listaOrbitales.set_value(OrbitalSets{std::make_shared<Orbitales>(Orbitales{{"1.0"}, {}, {}, {}})});
  EXPECT_EQ(format_structure(not_found), "=== Summary ===\n");
}

TEST(FormatStructure, NonFiniteValues) {
  Estructura e;
  found(e.temp, NaN);
  found(e.zpe, -std::numeric_limits<double>::infinity());
  EXPECT_EQ(format_structure(e),
            "=== Summary ===\n\n=== Thermochemistry ===\n"
            "Sum elec + zero-point Energies: -inf  (Hartree)\n"
            "Temperature: nan K\n");
}

TEST(FormatStructure, TitleTrimmedAndTextEndsInOneLineFeed) {
  Estructura e;
  found(e.jobtitle, std::string(" \t water \n"));
  EXPECT_EQ(format_structure(e), "=== Summary ===\nJob Title: water\n");
  found(e.jobtitle, std::string("   \n"));
  EXPECT_EQ(format_structure(e), "=== Summary ===\nJob Title:\n");
}

struct ChooserCase {
  const char* what;
  std::size_t number;
  std::optional<Value> title;  // none: the job had no title
  std::optional<Value> route;  // none: no route or keyword line
  bool thermochemistry;
  bool normal_termination;
  std::string item;
};

TEST(ChooserItemText, NumberTitleRouteFrequenciesAndTermination) {
  const ChooserCase cases[] = {
      {"Gaussian job with everything", 3, std::string(" water TS \n"), std::string(" #p B3LYP/6-31G(d) opt freq"), true,
       true, "3 \u00b7 water TS \u00b7 B3LYP/6-31G(d) opt freq \u00b7 frequencies \u00b7 normal termination"},
      {"route over two lines, upper-case marker", 12, std::nullopt, std::string("#P opt\n freq=noraman m062x/def2tzvp"),
       false, true, "12 \u00b7 opt freq=noraman m062x/def2tzvp \u00b7 normal termination"},
      {"ORCA keywords, no title", 1, std::nullopt, std::string("! B3LYP def2-SVP Opt Freq\n! TightSCF\n"), true, false,
       "1 \u00b7 B3LYP def2-SVP Opt Freq TightSCF \u00b7 frequencies \u00b7 no normal termination"},
      {"tabs in the title", 4, std::string(" step\t4\tof 9\n"), std::string(" #p opt"), false, true,
       "4 \u00b7 step 4 of 9 \u00b7 opt \u00b7 normal termination"},
      {"a lone # and a blank title", 2, std::string("   \n"), std::string("# hf/sto-3g"), false, false,
       "2 \u00b7 hf/sto-3g \u00b7 no normal termination"},
      {"nothing found", 150, NoValue{}, std::nullopt, false, false, "150 \u00b7 no normal termination"},
  };
  for (const ChooserCase& c : cases) {
    Estructura e;
    if (c.title) found(e.jobtitle, *c.title);
    if (c.route) found(e.comand, *c.route);
    if (c.thermochemistry) found(e.iSThermo, 1.0);
    if (c.normal_termination) found(e.normalTerm, true);
    EXPECT_EQ(chooser_item_text(e, c.number), c.item) << c.what;
  }
}

}  // namespace
}  // namespace korvan

namespace korvan {
namespace {

TEST(FormatStructure, AnOrcaJobInTheSameLayout) {
  // tests/data/orca/orca4_ts.out: the sums are ORCA's printed terms added by
  // hand (E+ZPE = -33.86540769 + 0.03561230); ORCA prints no title.
  const OutputReading reading = read_output(std::string(KORVAN_TEST_DATA_DIR) + "/orca/orca4_ts.out");
  ASSERT_EQ(reading.structures.size(), 1u);
  EXPECT_EQ(format_structure(*reading.structures[0]),
            "=== Summary ===\n"
            "Charge / Multiplicity: -1 / 1\n"
            "\n"
            "=== Thermochemistry ===\n"
            "SCF Energy: -33.865408  (Hartree)\n"
            "Zero-point correction: 0.035612  (Hartree)\n"
            "Sum elec + zero-point Energies: -33.829795  (Hartree)\n"
            "Sum elec + thermal Enthalpies:  -33.824280  (Hartree)\n"
            "Sum elec + thermal Free Energies (G): -33.855843  (Hartree)\n"
            "Thermal corr. to Energy:       0.040184  (Hartree)\n"
            "Thermal corr. to Enthalpy:     0.041128  (Hartree)\n"
            "Thermal corr. to Gibbs:        0.009565  (Hartree)\n"
            "Temperature: 298.150000 K\n"
            "\n"
            "=== Frequencies ===\n"
            "Imag. frequency (cm⁻¹): -503.240000\n"
            "\n"
            "=== Termination ===\n"
            "Normal termination of ORCA\n"
            "\n"
            "=== Orbitals (last set) ===\n"
            "Alpha  occ. eigenvalues:\n"
            "   -1.851174    -0.151857\n"
            "\n"
            "Alpha virt. eigenvalues:\n"
            "    0.179844\n");
}

}  // namespace
}  // namespace korvan

namespace korvan {
namespace {

TEST(MoleculeText, FormulaChargePointGroupAndBothSymmetryNumbers) {
  // ORCA ran this planar HONO without symmetry and printed sigma = 1 for C1.
  const OutputReading reading = read_output(std::string(KORVAN_TEST_DATA_DIR) + "/orca/orca5_freq.out");
  EXPECT_EQ(molecule_text(*reading.structures.front()),
            "=== Molecule ===\nFormula: HNO2\nCharge: 0\nPoint group: Cs (σ = 1)\nσ of the file: 1\n");
  EXPECT_EQ(molecule_text(Estructura()), "");
}

}  // namespace
}  // namespace korvan
