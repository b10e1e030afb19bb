#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/gaussian/job_scanner.h"
#include "core/gaussian/read_log_gaussian.h"
#include "support/gaussian_text.h"
#include "support/reader/structure_digest.h"
#include "support/temp_folder.h"

namespace korvan {
namespace {

using testing_support::log_text;
using testing_support::read_text;

TEST(Estructura, StartsWithNineteenActiveFieldsInTableOrderThenTheThermochemistryInput) {
  Estructura e;
  const std::vector<const AtributoGeneric*> expected = {&e.chkPointFil,
                                                        &e.comand,
                                                        &e.jobtitle,
                                                        &e.frecNeg,
                                                        &e.zpe,
                                                        &e.eH_ts,
                                                        &e.temp,
                                                        &e.isAnOptFreq,
                                                        &e.scf,
                                                        &e.Thermal_Free_Energies,
                                                        &e.zeroPointCorrection,
                                                        &e.thermalCorrectionToEnergy,
                                                        &e.thermalcorrectiontoEnthalpy,
                                                        &e.thermalCorrectionToGibbs,
                                                        &e.iSThermo,
                                                        &e.listaOrbitales,
                                                        &e.normalTerm,
                                                        &e.multFreqs,
                                                        &e.chargeMultiplicity};
  ASSERT_EQ(e.Atributos().size(), 20u);
  EXPECT_EQ(e.Atributos()[19], &e.thermoInput);
  EXPECT_FALSE(e.thermoInput.input().has_value());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(e.Atributos()[i], expected[i]) << Estructura::FIELD_NAMES[i];
    EXPECT_TRUE(e.Atributos()[i]->active()) << Estructura::FIELD_NAMES[i];
    EXPECT_FALSE(e.Atributos()[i]->found()) << Estructura::FIELD_NAMES[i];
    EXPECT_FALSE(e.Atributos()[i]->line_num().has_value()) << Estructura::FIELD_NAMES[i];
  }
  // The reader's recognisers see each line in the same order, each bound to its field.
  const JobScanner scanner(e);
  for (std::size_t i = 0; i < Estructura::ATTRIBUTE_COUNT; ++i)
    EXPECT_EQ(&scanner.atributos()[i]->field(), e.Atributos()[i]) << i;
}

// One job that gives nearly every field a value.
const std::string A_WHOLE_JOB =
    log_text({" Initial command:", " %chk=ts.chk", " ----------", " #p opt freq b3lyp/6-31g(d)", " ----------",
              " --------", " water TS", " --------", " Charge = -1 Multiplicity = 2",
              " SCF Done:  E(RB3LYP) =  -76.4089533448     A.U.", " Population analysis using the SCF density.",
              " Alpha  occ. eigenvalues --  -19.13753  -0.99774", " ******    1 imaginary frequencies ******",
              " Frequencies --  -1713.4522   3727.3648", " Temperature   298.150 Kelvin.",
              " Sum of electronic and thermal Free Energies=  -76.405586", " Normal termination of Gaussian 16"});

// What a field reads before anything is taken: found false, active, no line,
// and its kind's initial value (as the fields' table gives them).
void expect_nothing_taken(const Estructura& e, const std::string& which) {
  for (std::size_t i = 0; i < Estructura::ATTRIBUTE_COUNT; ++i) {
    const AtributoGeneric& field = *e.Atributos()[i];
    const std::string name =
        i < Estructura::FIELD_NAMES.size() ? std::string(Estructura::FIELD_NAMES[i]) : "thermoInput";
    EXPECT_FALSE(field.found()) << which << ": " << name;
    EXPECT_TRUE(field.active()) << which << ": " << name;
    EXPECT_FALSE(field.line_num().has_value()) << which << ": " << name;
  }
  for (const AtributoGeneric* text : {&e.chkPointFil, &e.comand, &e.jobtitle})
    EXPECT_EQ(std::get<std::string>(text->getValue()), "") << which;
  for (const AtributoGeneric* number :
       {&e.frecNeg, &e.zpe, &e.eH_ts, &e.temp, &e.isAnOptFreq, &e.scf, &e.Thermal_Free_Energies, &e.zeroPointCorrection,
        &e.thermalCorrectionToEnergy, &e.thermalcorrectiontoEnthalpy, &e.thermalCorrectionToGibbs, &e.iSThermo,
        &e.multFreqs})
    EXPECT_TRUE(is_nan(number->getValue())) << which;
  EXPECT_FALSE(std::get<bool>(e.normalTerm.getValue())) << which;
  EXPECT_TRUE(std::holds_alternative<NoValue>(e.chargeMultiplicity.getValue())) << which;
  EXPECT_FALSE(e.chargeMultiplicity.Charge().has_value()) << which;
  EXPECT_TRUE(std::get<OrbitalSets>(e.listaOrbitales.getValue()).empty()) << which;
  EXPECT_FALSE(e.listaOrbitales.OrbitalactualUltimo()) << which;
  EXPECT_TRUE(std::holds_alternative<NoValue>(e.thermoInput.getValue())) << which;
  EXPECT_FALSE(e.thermoInput.input().has_value()) << which;
}

// Fields that found nothing share one initial state per kind; a change must
// give the field a state of its own, never write through the shared one.
TEST(Estructura, ChangingOneJobLeavesEveryOtherJobAsItStarted) {
  Estructura changed;
  for (AtributoGeneric* field : changed.Atributos()) {
    field->set_active(false);
    field->set_line_num(7);
    field->set_found(true);
    field->set_value(std::string("changed"));
  }
  Estructura taken;
  taken.temp.take(298.15);
  taken.comand.take_at(std::string(" #p opt freq"), 4);
  taken.listaOrbitales.take_set(std::make_shared<Orbitales>(), 9);
  taken.thermoInput.set_input(ThermoInput{}, 12);
  // A whole job read, then an empty one opened by the same reader.
  const read_log_gaussian reader =
      read_text(A_WHOLE_JOB + log_text({" ******    2 imaginary frequencies ******", " - Thermochemistry -",
                                        " Zero-point correction=                           0.021 (Hartree/Particle)",
                                        " Initial command:"}));
  ASSERT_EQ(reader.Estructuras.size(), 2u);
  ASSERT_TRUE(reader.Estructuras[0]->normalTerm.found());
  ASSERT_TRUE(reader.Estructuras[0]->thermoInput.input().has_value());

  expect_nothing_taken(*reader.Estructuras[1], "the empty job after a whole one");
  expect_nothing_taken(Estructura(), "a new job");
  EXPECT_EQ(std::get<std::string>(changed.zpe.getValue()), "changed");
  EXPECT_EQ(changed.thermoInput.line_num(), 7);
  EXPECT_EQ(std::get<double>(taken.temp.getValue()), 298.15);
  EXPECT_TRUE(taken.thermoInput.input().has_value());
}

struct JobCase {
  const char* name;
  std::string text;
  std::size_t jobs;
};

TEST(Scanner, OpensAJobAtInitialCommandOrAtAnUnclaimedEnteringLinkOne) {
  const std::string link1 = " Entering Link 1 = C:\\G09W\\l1.exe PID=     21864.";
  const JobCase cases[] = {
      {"empty file", "", 0},
      {"no marker", log_text({" Entering Gaussian System, Link 0=g16", " SCF Done:  E(RHF) =  -1.0"}), 0},
      {"one job", log_text({" Initial command:", " SCF Done:  E(RHF) =  -1.0"}), 1},
      {"marker in the middle of a line", "xx Initial command: yy\n", 1},
      {"lower case marker", " initial command:\n", 0},
      {"two jobs", log_text({" Initial command:", " Initial command:"}), 2},
      {"Initial command absorbs the next Link 1", log_text({" Initial command:", link1, " Normal termination"}), 1},
      {"Link 1 alone opens a job (Gaussian 09 for Windows)", log_text({link1, " Normal termination"}), 1},
      {"each further Link 1 opens a job", log_text({link1, "x", link1, "y", link1}), 3},
      {"a second Link 1 after Initial command", log_text({" Initial command:", link1, link1}), 2},
      {"Initial command then Link 1, twice", log_text({" Initial command:", link1, " Initial command:", link1}), 2},
      {"Link 1 job, then Initial command and its Link 1", log_text({link1, " Initial command:", link1}), 2},
      {"no blank before the equals sign", log_text({" Entering Link 1= x"}), 0},
  };
  for (const JobCase& c : cases) EXPECT_EQ(read_text(c.text).Estructuras.size(), c.jobs) << c.name;
}

TEST(Scanner, OffersTheOpeningLineToTheNewJob) {
  auto reader = read_text(log_text({" Temperature 5 before any job", " Initial command: Temperature 7",
                                    " Entering Link 1 = Temperature 8", " Entering Link 1 = Temperature 9"}));
  ASSERT_EQ(reader.Estructuras.size(), 2u);
  EXPECT_EQ(std::get<double>(reader.Estructuras[0]->temp.getValue()), 7.0);
  EXPECT_EQ(reader.Estructuras[0]->temp.line_num(), 2);
  // The first number of the Link 1 line is the 1 of "Link 1".
  EXPECT_EQ(std::get<double>(reader.Estructuras[1]->temp.getValue()), 1.0);
  EXPECT_EQ(reader.Estructuras[1]->temp.line_num(), 4);
  EXPECT_EQ(reader.lines_read(), 4);
}

TEST(Scanner, ValuesBelongToTheJobThatSawThem) {
  auto reader = read_text(log_text({
      " Sum of electronic and thermal Free Energies=   -9.0",  // before any job
      " Initial command:",
      " Sum of electronic and thermal Free Energies=   -1.0",
      " Initial command:",
      " Temperature   300.0 Kelvin.",
      " Sum of electronic and thermal Free Energies=   -2.0",
  }));
  ASSERT_EQ(reader.Estructuras.size(), 2u);
  const Estructura& first = *reader.Estructuras[0];
  const Estructura& second = *reader.Estructuras[1];
  EXPECT_EQ(std::get<double>(first.Thermal_Free_Energies.getValue()), -1.0);
  EXPECT_EQ(first.Thermal_Free_Energies.line_num(), 3);
  EXPECT_FALSE(first.temp.found());
  EXPECT_EQ(std::get<double>(second.Thermal_Free_Energies.getValue()), -2.0);
  EXPECT_EQ(second.Thermal_Free_Energies.line_num(), 6);
  EXPECT_EQ(std::get<double>(second.temp.getValue()), 300.0);
}

std::string all_fields(const read_log_gaussian& reader) {
  return testing_support::digest_of(reader.lines_read(), reader.Estructuras);
}

std::string with_line_end(const std::string& lf_text, const std::string& line_end) {
  std::string text;
  for (char c : lf_text) text += c == '\n' ? line_end : std::string(1, c);
  return text;
}

TEST(Scanner, CrLfLfAndLoneCrGiveTheSameStructuresWithoutCr) {
  const std::string lf = A_WHOLE_JOB + log_text({" Initial command:", " --------", " second", " --------"});
  const std::string expected = all_fields(read_text(lf));
  ASSERT_NE(expected.find("water TS\n"), std::string::npos);
  ASSERT_NE(expected.find("ts.chk\n"), std::string::npos);
  for (const std::string line_end : {"\r\n", "\r"}) {
    const std::string text = with_line_end(lf, line_end);
    const std::string fields = all_fields(read_text(text));
    EXPECT_EQ(fields, expected) << (line_end == "\r" ? "CR" : "CR LF");
    EXPECT_EQ(fields.find('\r'), std::string::npos);
  }
  // Line ends may be mixed within one file.
  std::string mixed = lf;
  for (std::size_t i = 0, n = 0; i < mixed.size(); ++i)
    if (mixed[i] == '\n' && n++ % 2 == 0) mixed.insert(i++, "\r");
  EXPECT_EQ(all_fields(read_text(mixed)), expected);
}

// A file cut while it was written: its last line, without a line end, may
// hold part of a number ("298.15" cut to "2" read 2 K), so it is not read.
TEST(Scanner, AFileWithoutFinalLineEndDoesNotReadItsCutLastLine) {
  auto reader = read_text(" Initial command:\r\n Temperature 310.5");
  EXPECT_TRUE(std::isnan(std::get<double>(reader.Estructuras.at(0)->temp.getValue())));
  EXPECT_EQ(reader.lines_read(), 1);
  EXPECT_EQ(read_text(" Initial command:\r\n Temperature 310.5\n").lines_read(), 2);
  EXPECT_EQ(read_text(" Initial command:\r\n\r\n\r\n").lines_read(), 3);
}

// Cut at every byte of the free-energy line: never a part of its number.
TEST(Scanner, AFileCutInsideALineNeverGivesPartOfItsNumber) {
  std::ifstream file(std::string(KORVAN_TEST_DATA_DIR) + "/window/ts.log", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::size_t start = text.find(" Sum of electronic and thermal Free Energies=");
  ASSERT_NE(start, std::string::npos);
  const std::size_t end = text.find('\n', start);
  for (std::size_t cut = start + 1; cut <= end; ++cut) {
    const read_log_gaussian reader = read_log_gaussian::from_text("ts.log", text.substr(0, cut));
    EXPECT_FALSE(reader.Estructuras.at(0)->Thermal_Free_Energies.found()) << text.substr(start, cut - start);
  }
  const read_log_gaussian whole = read_log_gaussian::from_text("ts.log", text.substr(0, end + 1));
  EXPECT_EQ(std::get<double>(whole.Estructuras.at(0)->Thermal_Free_Energies.getValue()), -99.995);
}

struct ErrorCase {
  const char* name;
  std::string text;
  long long line;
  std::string reason;
};

TEST(Scanner, AFailedReadNamesFileLineAndReason) {
  const ErrorCase cases[] = {
      {"temperature without number", log_text({"x", " Initial command:", " Temperature  K"}), 3,
       "\"Temperature \" line holds no number"},
      {"free energy with a d", log_text({" Initial command:", " Sum of electronic and thermal Free Energies=  1d5"}), 2,
       "\"Sum of electronic and thermal Free Energies=\" first number \"1d5\" is not a valid number"},
      {"frequency without number", log_text({" Initial command:", " 1 imaginary frequencies", " Frequencies --  ?"}), 3,
       "\"Frequencies --\" line holds no number"},
      {"not a whole count", log_text({" Initial command:", " 1.5 imaginary frequencies"}), 2,
       "\"imaginary frequencies\" line: first number \"1.5\" is not a whole number"},
      {"a count beyond 64 bits", log_text({" Initial command:", " 99999999999999999999 imaginary frequencies"}), 2,
       "\"imaginary frequencies\" line: first number \"99999999999999999999\" is too large a count"},
      {"a failure after a complete job",
       log_text(
           {" Initial command:", " Normal termination of Gaussian", " Initial command:", " Zero-point correction= ."}),
       4, "\"Zero-point correction=\" line holds no number"},
      {"invalid UTF-8 inside a job", log_text({" Initial command:", " caf\xc3\xa9 ok", " bad \xff byte"}), 3,
       "not valid UTF-8 text"},
      {"invalid UTF-8 before any job", log_text({" \xc3\x28", " Initial command:"}), 1, "not valid UTF-8 text"},
      {"a surrogate in UTF-8", log_text({" \xed\xa0\x80"}), 1, "not valid UTF-8 text"},
      {"an overlong form", log_text({"ok", " \xc0\xaf"}), 2, "not valid UTF-8 text"},
      {"a cut sequence at the end of the last line", "ok\n\xe2\x82\n", 2, "not valid UTF-8 text"},
      {"a CR line end counts a line", " Initial command:\r\r Temperature x\r", 3,
       "\"Temperature \" line holds no number"},
  };
  for (const ErrorCase& c : cases) {
    try {
      read_log_gaussian::from_text("/some/dir/ts.log", c.text);
      ADD_FAILURE() << "no failure: " << c.name;
    } catch (const ReadError& error) {
      EXPECT_EQ(error.file_name(), "ts.log") << c.name;
      EXPECT_EQ(error.line(), c.line) << c.name;
      EXPECT_EQ(error.reason(), c.reason) << c.name;
      EXPECT_EQ(std::string(error.what()), "ts.log: line " + std::to_string(c.line) + ": " + c.reason) << c.name;
    }
  }
}

TEST(Scanner, ReadsAFileFromDiskLikeTheSameText) {
  const std::string text = " Initial command:\r\n Temperature   298.150 Kelvin.\r\n";
  const testing_support::TempFolder folder;
  const std::filesystem::path path = folder.write("ts.log", text);
  read_log_gaussian from_disk(path.string());
  EXPECT_EQ(all_fields(from_disk), all_fields(read_text(text)));
  EXPECT_EQ(std::get<double>(from_disk.Estructuras.at(0)->temp.getValue()), 298.15);
  EXPECT_EQ(from_disk.file_name(), path.string());
}

}  // namespace
}  // namespace korvan
