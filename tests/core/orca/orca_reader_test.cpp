// The ORCA reader on small hand-written outputs, one per version's line
// forms. Expected values are the numbers printed in the fixtures, and sums of
// two printed numbers worked out by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "core/input/reader_bounds.h"
#include "core/orca/orca_scanner.h"
#include "core/orca/principal_moments.h"
#include "core/orca/read_log_orca.h"

namespace korvan {
namespace {

const std::string DATA = std::string(KORVAN_TEST_DATA_DIR) + "/orca/";

double number(const AtributoGeneric& atributo) { return as_double(atributo.getValue()); }

std::string text_of(const TextOrInt& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  return std::to_string(std::get<long long>(value));
}

struct Fixture {
  const char* file;
  const char* version;
  std::size_t jobs;
  std::size_t job;  // 0-based, the job checked
  double free_energy, enthalpy_sum, zero_point_sum;
  double zero_point, energy_correction, enthalpy_correction, gibbs_correction;
  double temperature;
  double imaginary;           // NaN: none
  long long imaginary_count;  // the count a job with several reports; 0: not found
  const char* charge;
  const char* multiplicity;
  const char* final_energy;
  bool normal_termination;
  long long free_energy_line;
};

void PrintTo(const Fixture& c, std::ostream* out) { *out << c.file << ", job " << c.job + 1; }

std::string fixture_name(const testing::TestParamInfo<Fixture>& info) {
  std::string name = info.param.file;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name + "_job" + std::to_string(info.param.job + 1);
}

class OrcaFixtures : public testing::TestWithParam<Fixture> {};

TEST_P(OrcaFixtures, EveryFieldHoldsThePrintedValue) {
  const Fixture& expected = GetParam();
  const read_log_orca reader(DATA + expected.file);
  ASSERT_EQ(reader.Estructuras.size(), expected.jobs);
  EXPECT_EQ(reader.version().value_or(""), expected.version);
  const Estructura& job = *reader.Estructuras[expected.job];

  const auto expect_number = [](const AtributoGeneric& atributo, double value, const char* field) {
    if (std::isnan(value)) {
      EXPECT_FALSE(atributo.found()) << field;
      EXPECT_TRUE(is_nan(atributo.getValue())) << field;
    } else {
      EXPECT_TRUE(atributo.found()) << field;
      EXPECT_NEAR(number(atributo), value, 1e-9) << field;
    }
  };
  expect_number(job.Thermal_Free_Energies, expected.free_energy, "G");
  expect_number(job.eH_ts, expected.enthalpy_sum, "H");
  expect_number(job.zpe, expected.zero_point_sum, "E+ZPE");
  expect_number(job.zeroPointCorrection, expected.zero_point, "ZPE");
  expect_number(job.thermalCorrectionToEnergy, expected.energy_correction, "U-E");
  expect_number(job.thermalcorrectiontoEnthalpy, expected.enthalpy_correction, "H-E");
  expect_number(job.thermalCorrectionToGibbs, expected.gibbs_correction, "G-E");
  expect_number(job.temp, expected.temperature, "T");
  expect_number(job.frecNeg, expected.imaginary, "imaginary frequency");
  if (expected.imaginary_count == 0) {
    EXPECT_FALSE(job.multFreqs.found());
  } else {
    EXPECT_EQ(std::get<long long>(job.multFreqs.getValue()), expected.imaginary_count);
  }

  ASSERT_TRUE(job.chargeMultiplicity.found());
  EXPECT_EQ(text_of(*job.chargeMultiplicity.Charge()), expected.charge);
  EXPECT_EQ(text_of(*job.chargeMultiplicity.Multiplicity()), expected.multiplicity);
  if (expected.final_energy[0] == '\0') {
    EXPECT_FALSE(job.scf.found());
  } else {
    EXPECT_EQ(std::get<std::string>(job.scf.getValue()), expected.final_energy);
  }
  EXPECT_EQ(job.normalTerm.found(), expected.normal_termination);
  if (expected.free_energy_line > 0) {
    EXPECT_EQ(job.Thermal_Free_Energies.line_num(), expected.free_energy_line);
  }
  // ORCA prints no title.
  EXPECT_FALSE(job.jobtitle.found());
}

const double none = NaN;

INSTANTIATE_TEST_SUITE_P(
    LineFormsOfEachVersion, OrcaFixtures,
    testing::Values(
        // ORCA 4.0: "Final Gibbs free enthalpy", a transition state of charge -1.
        // E+ZPE = -33.86540769 + 0.03561230; H-E = 0.04018390 + 0.00094421.
        Fixture{"orca4_ts.out", "4.0.1.2", 1, 0, -33.85584307, -33.82427958, -33.82979539, 0.03561230, 0.04018390,
                0.04112811, 0.00956462, 298.15, -503.24, 0, "-1", "1", "-33.865407694733", true, 100},
        // ORCA 5: "Final Gibbs free energy", no imaginary mode.
        // E+ZPE = -205.38129552 + 0.01681562; H-E = 0.02095377 + 0.00094421.
        Fixture{"orca5_freq.out", "5.0.4", 1, 0, -205.38952991, -205.35939754, -205.36447990, 0.01681562, 0.02095377,
                0.02189798, -0.00823439, 298.15, none, 0, "0", "1", "-205.381295518158", true, 103},
        // ORCA 6: two imaginary modes, 310 K, an open shell of charge 1.
        // E+ZPE = -381.83198090 + 0.17701463; H-E = 0.18593463 + 0.00098171.
        Fixture{"orca6_open_shell.out", "6.0.1", 1, 0, -381.68797492, -381.64506456, -381.65496627, 0.17701463,
                0.18593463, 0.18691634, 0.14400598, 310.0, -120.55, 2, "1", "2", "-381.831980903245", true, 95},
        // "$new_job": the first job has the frequencies, the second only its energy.
        Fixture{"orca_two_jobs.out", "5.0.4", 2, 0, -76.42241800, -76.40099405, -76.40477326, 0.02114000, 0.02397500,
                0.02491921, 0.00349526, 298.15, none, 0, "0", "1", "-76.425913260000", true, 52},
        Fixture{"orca_two_jobs.out", "5.0.4", 2, 1, none, none, none, none, none, none, none, none, none, 0, "0", "1",
                "-76.330000000000", true, 0},
        // A run that stopped: no energy, no thermochemistry, no normal end, and no error.
        Fixture{"orca_failed_scf.out", "4.1.2", 1, 0, none, none, none, none, none, none, none, none, none, 0, "0", "1",
                "", false, 0}),
    fixture_name);

TEST(OrcaReader, OrbitalEnergiesOfTheLastBlockBySpinAndOccupation) {
  const read_log_orca reader(DATA + "orca6_open_shell.out");
  const Estructura& job = *reader.Estructuras.front();
  ASSERT_TRUE(job.listaOrbitales.found());
  const Orbitales& set = *job.listaOrbitales.OrbitalactualUltimo();
  EXPECT_EQ(set.A, (std::vector<std::string>{"-10.250489", "-0.366268"}));
  EXPECT_EQ(set.AL, (std::vector<std::string>{"-0.173972"}));
  EXPECT_EQ(set.B, (std::vector<std::string>{"-10.247473"}));
  EXPECT_EQ(set.BL, (std::vector<std::string>{"-0.296813", "-0.143331"}));

  const read_log_orca closed(DATA + "orca4_ts.out");
  const Orbitales& closed_set = *closed.Estructuras.front()->listaOrbitales.OrbitalactualUltimo();
  EXPECT_EQ(closed_set.A, (std::vector<std::string>{"-1.851174", "-0.151857"}));
  EXPECT_EQ(closed_set.AL, (std::vector<std::string>{"0.179844"}));
  EXPECT_TRUE(closed_set.B.empty());
}

TEST(OrcaReader, EachStepOfACompoundInputKeepsItsOwnKeywords) {
  const read_log_orca reader(DATA + "orca_two_jobs.out");
  ASSERT_EQ(reader.Estructuras.size(), 2u);
  EXPECT_EQ(std::get<std::string>(reader.Estructuras[0]->comand.getValue()), "! B3LYP def2-SVP Opt Freq\n");
  EXPECT_EQ(std::get<std::string>(reader.Estructuras[1]->comand.getValue()), "! DLPNO-CCSD(T) def2-TZVP def2-TZVP/C\n");
  // An optimisation followed by frequencies, as Gaussian's "opt freq".
  EXPECT_TRUE(reader.Estructuras[0]->isAnOptFreq.found());
  EXPECT_FALSE(reader.Estructuras[1]->isAnOptFreq.found());
}

TEST(OrcaReader, ThermochemistryInputOfAFrequencyJob) {
  const read_log_orca reader(DATA + "orca5_freq.out");
  const std::optional<ThermoInput>& input = reader.Estructuras.front()->thermoInput.input();
  ASSERT_TRUE(input);
  // The six modes that are not the printed zeros of translation and rotation.
  EXPECT_EQ(input->frequencies_cm1, (std::vector<double>{228.25, 294.49, 422.93, 823.31, 1872.83, 3739.40}));
  EXPECT_EQ(input->temperature_K, 298.15);
  EXPECT_EQ(input->pressure_atm, 1.0);
  EXPECT_EQ(input->mass_amu, 47.01);
  EXPECT_EQ(input->atom_count, 4);
  EXPECT_EQ(input->symmetry_number, 1);
  EXPECT_EQ(input->multiplicity, 1);
  // The final single-point energy, which rounds to the block's -205.38129552.
  EXPECT_EQ(input->electronic_energy_hartree, -205.381295518158);
  // "Rotational constants in cm-1:  2.796015  0.294390  0.266346" times
  // hc/k = 1.438776877 cm K.
  ASSERT_EQ(input->rotational_temperatures_K.size(), 3u);
  EXPECT_NEAR(input->rotational_temperatures_K[0], 4.022842, 1e-6);
  EXPECT_NEAR(input->rotational_temperatures_K[1], 0.423561, 1e-6);
  EXPECT_NEAR(input->rotational_temperatures_K[2], 0.383212, 1e-6);
}

// The printed symmetry number is taken only when it can be one: a whole
// number from 1 to 1000. 3e10 once reached a conversion to int past its range.
TEST(OrcaReader, ASymmetryNumberThatCannotBeOneIsNotTaken) {
  std::ifstream file(DATA + "orca5_freq.out", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::string printed = "Symmetry Number:   1";
  ASSERT_NE(text.find(printed), std::string::npos);
  const struct {
    const char* number;
    std::optional<int> taken;
  } cases[] = {{"2", 2},
               {"1000", 1000},
               {"30000000000", std::nullopt},
               {"1001", std::nullopt},
               {"0", std::nullopt},
               {"-3", std::nullopt}};
  for (const auto& c : cases) {
    std::string changed = text;
    changed.replace(changed.find(printed), printed.size(), std::string("Symmetry Number:   ") + c.number);
    const read_log_orca reader = read_log_orca::from_text("sigma.out", changed);
    const std::optional<ThermoInput>& input = reader.Estructuras.front()->thermoInput.input();
    ASSERT_TRUE(input) << c.number;
    EXPECT_EQ(input->symmetry_number, c.taken) << c.number;
  }
}

TEST(OrcaReader, TheQuasiRrhoEntropyOfTheFilesOwnThermochemistry) {
  std::ifstream file(DATA + "orca6_open_shell.out", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::string switch_line = "Quasi RRHO          ...     True\n";
  const std::string rotational = "Rotational constants in cm-1:     0.153923     0.022856     0.019901 \n";
  ASSERT_NE(text.find(switch_line), std::string::npos);
  ASSERT_NE(text.find(rotational), std::string::npos);
  const std::string reference = "Chem.Eur.J. 2012 18 9955 using a reference frequency of 50.0 cm-1\n";
  const struct {
    const char* what;
    std::string switch_to;
    std::string after_rotational;
    std::optional<double> reference_cm1;
  } cases[] = {
      {"ORCA's default reference", switch_line, "", 100.0},
      {"a printed reference", switch_line, reference, 50.0},
      {"without the switch line (ORCA 4 and 5)", "", "", 100.0},
      {"switched off: harmonic", "Quasi RRHO          ...     False\n", reference, std::nullopt},
  };
  for (const auto& c : cases) {
    std::string changed = text;
    changed.replace(changed.find(rotational), rotational.size(), rotational + c.after_rotational);
    changed.replace(changed.find(switch_line), switch_line.size(), c.switch_to);
    const read_log_orca reader = read_log_orca::from_text("qrrho.out", changed);
    const std::optional<ThermoInput>& input = reader.Estructuras.front()->thermoInput.input();
    ASSERT_TRUE(input) << c.what;
    EXPECT_EQ(input->grimme_entropy_reference_cm1, c.reference_cm1) << c.what;
  }
}

TEST(OrcaReader, ThermochemistryInputOfOrca4TakesTheAssumedSymmetryNumberAndTheGeometry) {
  const read_log_orca reader(DATA + "orca4_ts.out");
  const std::optional<ThermoInput>& input = reader.Estructuras.front()->thermoInput.input();
  ASSERT_TRUE(input);
  // "sn is the rotational symmetry number. We have assumed 3 here"
  EXPECT_EQ(input->symmetry_number, 3);
  EXPECT_EQ(input->frequencies_cm1, (std::vector<double>{-503.24, 173.47, 3187.08}));
  EXPECT_EQ(input->multiplicity, 1);
  EXPECT_EQ(input->atom_count, 6);
  // ORCA 4.0 prints no rotational constants; those of the (A.U.) geometry
  // give back the rotational partition function it printed for sn = 1,
  // "qrot/sn=   31556.7272" = sqrt(pi) T^1.5 / sqrt(ThetaA ThetaB ThetaC).
  ASSERT_EQ(input->rotational_temperatures_K.size(), 3u);
  const double product =
      input->rotational_temperatures_K[0] * input->rotational_temperatures_K[1] * input->rotational_temperatures_K[2];
  EXPECT_NEAR(std::sqrt(M_PI) * std::pow(298.15, 1.5) / std::sqrt(product), 31556.7272, 31556.7272 * 1e-4);
}

TEST(OrcaReader, TheLastGeometryInAngstromWithItsAtomicNumbers) {
  const read_log_orca reader(DATA + "orca5_freq.out");
  const std::optional<Geometry>& geometry = reader.Estructuras.front()->geometry;
  ASSERT_TRUE(geometry.has_value());
  EXPECT_EQ(geometry->line, 20);
  ASSERT_EQ(geometry->atoms.size(), 4u);
  // "  N      1.677524   -0.098495    0.088495" and "  H     -1.515776    0.166342   -0.094362"
  EXPECT_EQ(geometry->atoms[0].atomic_number, 7);
  EXPECT_EQ(geometry->atoms[0].position_angstrom, (std::array<double, 3>{1.677524, -0.098495, 0.088495}));
  EXPECT_EQ(geometry->atoms[3].atomic_number, 1);
  EXPECT_EQ(geometry->atoms[3].position_angstrom, (std::array<double, 3>{-1.515776, 0.166342, -0.094362}));
}

TEST(OrcaReader, AGeometryWithADummyAtomOrNoneGivesNoGeometry) {
  const std::string two_geometries =
      "CARTESIAN COORDINATES (ANGSTROEM)\n"
      "---------------------------------\n"
      "  O      0.000000    0.000000    0.000000\n"
      "  H      0.960000    0.000000    0.000000\n"
      "\n";
  const read_log_orca plain = read_log_orca::from_text("water.out", two_geometries);
  ASSERT_TRUE(plain.Estructuras.front()->geometry.has_value());
  EXPECT_EQ(plain.Estructuras.front()->geometry->atoms.size(), 2u);
  // The last block wins, and its dummy atom makes it no molecule's geometry.
  const read_log_orca dummy = read_log_orca::from_text("dummy.out", two_geometries +
                                                                        "CARTESIAN COORDINATES (ANGSTROEM)\n"
                                                                        "---------------------------------\n"
                                                                        "  O      0.000000    0.000000    0.000000\n"
                                                                        "  DA     0.500000    0.000000    0.000000\n"
                                                                        "\n");
  EXPECT_FALSE(dummy.Estructuras.front()->geometry.has_value());
  const read_log_orca none = read_log_orca::from_text("none.out", "FINAL SINGLE POINT ENERGY      -76.1\n");
  EXPECT_FALSE(none.Estructuras.front()->geometry.has_value());
}

TEST(OrcaReader, RotationalTemperaturesFromTheGeometryEqualThePrintedConstants) {
  // The (A.U.) block of orca5_freq.out: masses and positions in bohr; ORCA
  // printed the constants 2.796015, 0.294390 and 0.266346 cm^-1 for them.
  std::ifstream file(DATA + "orca5_freq.out");
  std::vector<orca::OrcaJob> jobs;
  orca::OrcaScanner scanner([&jobs](orca::OrcaJob&& job) { jobs.push_back(std::move(job)); },
                            [](std::optional<long long>) {});
  long long number = 0;
  for (std::string line; std::getline(file, line);) scanner.scan(line + "\n", ++number);
  scanner.finish();
  ASSERT_EQ(jobs.front().mass_points.size(), 4u);
  const std::vector<double> temperatures = orca::rotational_temperatures_K(jobs.front().mass_points);
  ASSERT_EQ(temperatures.size(), 3u);
  const double printed_cm1[] = {2.796015, 0.294390, 0.266346};
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(temperatures[i] / 1.438776877, printed_cm1[i], 2e-4 * printed_cm1[i]) << i;
}

TEST(OrcaReader, RotationalTemperaturesOfALinearMoleculeAndAnAtom) {
  // H2 at 0.74 Å (1.398397 bohr) with masses 1.008: I = 2 m (r/2)^2 and
  // Theta = h^2 / (8 pi^2 I k) = 87.881 K, worked out by hand.
  const std::vector<orca::MassPoint> hydrogen = {{1.008, {0, 0, 0}}, {1.008, {0, 0, 1.398397}}};
  const std::vector<double> linear = orca::rotational_temperatures_K(hydrogen);
  ASSERT_EQ(linear.size(), 1u);
  EXPECT_NEAR(linear[0], 87.881, 0.001);
  EXPECT_TRUE(orca::rotational_temperatures_K({{15.999, {1, 2, 3}}}).empty());
}

TEST(OrcaReader, NoRotationalTemperaturesFromADamagedGeometry) {
  // A damaged table once read a mass of -1 beside 15.999 and gave a negative
  // temperature; a zero mass, an infinite mass or place gives none either.
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<std::vector<orca::MassPoint>> damaged = {
      {{14.007, {3.170061, -0.186129, 0.167231}}, {-1, {10000, 0, 15.999}}, {15.999, {1.3605, 0, 0.907972}}},
      {{1.008, {0, 0, 0}}, {0, {0, 0, 1.398397}}},
      {{1.008, {0, 0, 0}}, {inf, {0, 0, 1.398397}}},
      {{1.008, {0, 0, 0}}, {1.008, {0, inf, 1.398397}}},
  };
  for (std::size_t i = 0; i < damaged.size(); ++i)
    EXPECT_TRUE(orca::rotational_temperatures_K(damaged[i]).empty()) << "geometry " << i;
}

const std::string BANNER =
    "\n                                 *****************\n"
    "                                 * O   R   C   A *\n"
    "                                 *****************\n";

struct BrokenLine {
  const char* name;
  std::string body;  // from line 5, after the banner
  long long line;
  const char* reason;
};

void PrintTo(const BrokenLine& c, std::ostream* out) { *out << c.name; }

class OrcaBrokenLines : public testing::TestWithParam<BrokenLine> {};

TEST_P(OrcaBrokenLines, FailTheReadWithFileLineAndReason) {
  const BrokenLine& broken = GetParam();
  try {
    read_log_orca::from_text("folder/bad.out", BANNER + broken.body);
    FAIL() << "read without error";
  } catch (const ReadError& error) {
    EXPECT_EQ(error.file_name(), "bad.out");
    EXPECT_EQ(error.line(), broken.line);
    EXPECT_EQ(error.reason(), broken.reason);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, OrcaBrokenLines,
    testing::Values(
        BrokenLine{"EnthalpyWithoutNumber",
                   "THERMOCHEMISTRY AT 298.15K\nTemperature         ... 298.15 K\nTotal Enthalpy        ...  n/a Eh\n",
                   7, "\"Total Enthalpy\" line holds no number"},
        BrokenLine{"FrequencyWithoutNumber", "VIBRATIONAL FREQUENCIES\n\n   0:      ***** cm**-1\n", 7,
                   "frequency row holds no number"},
        BrokenLine{"ChargeNotWhole", " Total Charge           Charge          ....   -1.5\n", 5,
                   "\"Total Charge\" line holds no whole number"},
        BrokenLine{"NotUtf8", "ORBITAL ENERGIES\n caf\xe9\n", 6, "not valid UTF-8 text"},
        BrokenLine{"OrbitalWithoutEnergy", "ORBITAL ENERGIES\n   0   2.0000   abc\n", 6,
                   "orbital row holds no occupation and energy"},
        BrokenLine{"FinalEnergyDamaged", "FINAL SINGLE POINT ENERGY      -205.3812X5518158\n", 5,
                   "\"FINAL SINGLE POINT ENERGY\" line holds no number"},
        BrokenLine{"FrequencyRowDamaged",
                   "VIBRATIONAL FREQUENCIES\n\n   0:         0.00 cm**-1\n   1:         0.00 cm**-1\n"
                   "  #2:       228.25 cm**-1\n   3:       294.49 cm**-1\n\nNORMAL MODES\n",
                   9, "frequency block broken by a line that is not a mode"},
        BrokenLine{"FrequencyRowsWithNulBytes",
                   "VIBRATIONAL FREQUENCIES\n\n   0:         0.00 cm**-1\n" + std::string(40, '\0') +
                       "   9:       823.31 cm**-1\n\nNORMAL MODES\n",
                   8, "NUL bytes in the frequency block"},
        BrokenLine{"FrequencyRowLost",
                   "VIBRATIONAL FREQUENCIES\n\n   0:         0.00 cm**-1\n   1:         0.00 cm**-1\n"
                   "   3:       294.49 cm**-1\n",
                   9, "frequency row 3 where row 2 was due"},
        BrokenLine{"MoreModesThanTheAtomsHave",
                   "CARTESIAN COORDINATES (ANGSTROEM)\n  H  0.0 0.0 0.0\n  H  0.0 0.0 0.74\n\n"
                   "VIBRATIONAL FREQUENCIES\n\n   0: 0.00 cm**-1\n   1: 0.00 cm**-1\n   2: 0.00 cm**-1\n"
                   "   3: 0.00 cm**-1\n   4: 0.00 cm**-1\n   5: 4401.2 cm**-1\n   6: 318.0 cm**-1\n\n"
                   "NORMAL MODES\n",
                   19, "frequency block holds 2 modes in 7 rows for 2 atoms (at most 3N rows, 3N-5 modes)"},
        BrokenLine{"MultiplicityCut", " Multiplicity           Mult            ....\n", 5,
                   "\"Multiplicity\" line holds no whole number"}),
    [](const testing::TestParamInfo<BrokenLine>& info) { return std::string(info.param.name); });

TEST(OrcaReader, ABlockLongerThanAnyMoleculeFailsTheRead) {
  std::string text = BANNER + "VIBRATIONAL FREQUENCIES\n";
  for (std::size_t mode = 0; mode <= orca::MAX_BLOCK_ROWS; ++mode) text += std::to_string(mode) + ": 100.0 cm**-1\n";
  try {
    read_log_orca::from_text("big.out", text);
    FAIL() << "read without error";
  } catch (const ReadError& error) {
    EXPECT_EQ(error.line(), static_cast<long long>(orca::MAX_BLOCK_ROWS) + 6);
    EXPECT_EQ(error.reason(), "more than 100,000 rows in one block: not an ORCA output");
  }
}

TEST(OrcaReader, MoreJobsThanAnyCompoundInputFailsTheRead) {
  std::string text = BANNER;
  for (std::size_t job = 2; job <= MAX_JOBS + 1; ++job)
    text += "$$$$$$$$$$$$$$$$  JOB NUMBER  " + std::to_string(job) + " $$$$$$$$$$$$$$\n";
  try {
    read_log_orca::from_text("jobs.out", text);
    FAIL() << "read without error";
  } catch (const ReadError& error) {
    // Line 5 opens job 2, so job 100,001 opens at line 100,004.
    EXPECT_EQ(error.line(), static_cast<long long>(MAX_JOBS) + 4);
    EXPECT_EQ(error.reason(), "more than 100,000 jobs: not an ORCA output");
  }
}

std::string fixture_text(const std::string& name) {
  std::ifstream file(DATA + name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

TEST(OrcaReader, EachBannerStartsARunOfItsOwn) {
  // Two runs appended to one file (a restart written with ">>"): the
  // frequencies and rotational constants of each stay with its molecule.
  const std::string first = fixture_text("orca5_freq.out");
  const std::string second = fixture_text("orca4_ts.out");
  const read_log_orca reader = read_log_orca::from_text("both.out", first + second);
  ASSERT_EQ(reader.Estructuras.size(), 2u);
  const Estructura& hono = *reader.Estructuras[0];
  const Estructura& sn2 = *reader.Estructuras[1];
  EXPECT_DOUBLE_EQ(number(hono.Thermal_Free_Energies), -205.38952991);
  EXPECT_DOUBLE_EQ(number(sn2.Thermal_Free_Energies), -33.85584307);
  EXPECT_EQ(hono.thermoInput.input()->frequencies_cm1,
            (std::vector<double>{228.25, 294.49, 422.93, 823.31, 1872.83, 3739.40}));
  EXPECT_EQ(sn2.thermoInput.input()->frequencies_cm1, (std::vector<double>{-503.24, 173.47, 3187.08}));
  EXPECT_EQ(hono.thermoInput.input()->atom_count, 4);
  EXPECT_EQ(sn2.thermoInput.input()->atom_count, 6);
  EXPECT_EQ(text_of(*sn2.chargeMultiplicity.Charge()), "-1");
  EXPECT_TRUE(hono.normalTerm.found());
  EXPECT_TRUE(sn2.normalTerm.found());

  // The first run cut before its end: the second run's end does not date it.
  const std::string cut = first.substr(0, first.find("                             ****ORCA TERMINATED"));
  const read_log_orca restarted = read_log_orca::from_text("restart.out", cut + second);
  ASSERT_EQ(restarted.Estructuras.size(), 2u);
  EXPECT_FALSE(restarted.Estructuras[0]->normalTerm.found());
  EXPECT_TRUE(restarted.Estructuras[1]->normalTerm.found());
}

TEST(OrcaReader, AnAtomsInfiniteThermochemistryIsNotAvailableAndTheRestReads) {
  const read_log_orca reader(DATA + "chlorine_atom.out");
  ASSERT_EQ(reader.Estructuras.size(), 1u);
  const Estructura& atom = *reader.Estructuras[0];
  EXPECT_FALSE(atom.Thermal_Free_Energies.found());
  EXPECT_FALSE(atom.eH_ts.found());
  EXPECT_FALSE(atom.thermalCorrectionToEnergy.found());
  EXPECT_FALSE(atom.thermalCorrectionToGibbs.found());
  EXPECT_TRUE(atom.iSThermo.found());
  EXPECT_DOUBLE_EQ(number(atom.temp), 298.15);
  EXPECT_DOUBLE_EQ(number(atom.zeroPointCorrection), 0.0);
  EXPECT_EQ(std::get<std::string>(atom.scf.getValue()), "-460.101458812209");
  EXPECT_EQ(text_of(*atom.chargeMultiplicity.Multiplicity()), "2");
  EXPECT_TRUE(atom.normalTerm.found());
  const std::optional<ThermoInput>& input = atom.thermoInput.input();
  ASSERT_TRUE(input);
  EXPECT_EQ(input->atom_count, 1);
  EXPECT_TRUE(input->frequencies_cm1.empty());
  EXPECT_TRUE(input->rotational_temperatures_K.empty());
  EXPECT_EQ(input->multiplicity, 2);
}

TEST(OrcaReader, AnXtbJobTakesItsChargeAndMultiplicityFromTheInputEcho) {
  // xTB prints no "Multiplicity" line; the "*" line of the input gives it.
  std::string xyz = fixture_text("orca5_freq.out");
  const auto without = [](std::string text, const std::string& line) {
    const std::size_t at = text.find(line);
    return at == std::string::npos ? text : text.erase(at, line.size());
  };
  xyz = without(without(xyz, " Total Charge           Charge          ....    0\n"),
                " Multiplicity           Mult            ....    1\n");
  const std::string radical_cation = [&] {
    std::string text = xyz;
    text.replace(text.find("|  3> *xyz 0 1"), 14, "|  3> * xyz 1 2");
    return text;
  }();
  const std::string from_file = [&] {
    std::string text = xyz;
    text.replace(text.find("|  3> *xyz 0 1"), 14, "|  3> * xyzfile -1 3 hono.xyz");
    return text;
  }();
  struct Case {
    const char* what;
    std::string text;
    const char* charge;
    int multiplicity;
  };
  for (const Case& c : {Case{"*xyz 0 1", xyz, "0", 1}, Case{"* xyz 1 2", radical_cation, "1", 2},
                        Case{"* xyzfile -1 3", from_file, "-1", 3}}) {
    const read_log_orca reader = read_log_orca::from_text("xtb.out", c.text);
    const Estructura& job = *reader.Estructuras.at(0);
    ASSERT_TRUE(job.chargeMultiplicity.found()) << c.what;
    EXPECT_EQ(text_of(*job.chargeMultiplicity.Charge()), c.charge) << c.what;
    EXPECT_EQ(text_of(*job.chargeMultiplicity.Multiplicity()), std::to_string(c.multiplicity)) << c.what;
    EXPECT_EQ(job.thermoInput.input()->multiplicity, c.multiplicity) << c.what;
  }
}

TEST(OrcaReader, ALastLineWithoutItsLineEndIsNotRead) {
  // A file cut while ORCA wrote it: "Final Gibbs free energy ... -205.38" is
  // part of a number, and a whole last line may still be written on.
  const std::string text = fixture_text("orca5_freq.out");
  const std::string g_line = "Final Gibbs free energy         ...   -205.38952991 Eh";
  const std::size_t at = text.find(g_line);
  ASSERT_NE(at, std::string::npos);
  for (std::size_t kept : {std::size_t{42}, g_line.size()}) {
    const read_log_orca reader = read_log_orca::from_text("running.out", text.substr(0, at + kept));
    EXPECT_FALSE(reader.Estructuras.at(0)->Thermal_Free_Energies.found()) << kept;
    EXPECT_EQ(reader.lines_read(), 102) << kept;
  }
  const read_log_orca whole_line = read_log_orca::from_text("running.out", text.substr(0, at + g_line.size() + 1));
  EXPECT_DOUBLE_EQ(number(whole_line.Estructuras.at(0)->Thermal_Free_Energies), -205.38952991);
}

TEST(OrcaReader, CarriageReturnLineEndsReadAsLineFeeds) {
  std::ifstream file(DATA + "orca5_freq.out", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const read_log_orca reader = read_log_orca::from_text("crlf.out", crlf);
  const Estructura& job = *reader.Estructuras.front();
  EXPECT_DOUBLE_EQ(number(job.Thermal_Free_Energies), -205.38952991);
  EXPECT_EQ(std::get<std::string>(job.scf.getValue()), "-205.381295518158");
  EXPECT_EQ(job.Thermal_Free_Energies.line_num(), 103);
}

}  // namespace
}  // namespace korvan
