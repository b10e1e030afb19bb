#include "core/gaussian/section_attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/job/estructura.h"
#include "support/gaussian_text.h"

namespace korvan {
namespace {

using testing_support::read_text;

const std::string DASHES_70 = " " + std::string(70, '-');

std::shared_ptr<Estructura> job_of(const std::vector<std::string>& lines) {
  std::string text = " Initial command:\n";
  for (const std::string& line : lines) text += line + "\n";
  return read_text(text).Estructuras.at(0);
}

struct FramedCase {
  const char* name;
  std::vector<std::string> lines;  // after the "Initial command:" line (line 1)
  std::string value;               // empty: not found
  long long line;                  // of the candidate; 0: not set
};

// The route's forms as Gaussian prints them: the marker "#", "#p", "#n" or
// "#t" in either case, or "#" and a keyword; a long route broken at a fixed
// width, inside a word or at a blank, each following line after one blank.
TEST(Comando, TakesTheRouteInEachFormBetweenDashLines) {
  const FramedCase cases[] = {
      {"#p", {DASHES_70, " #p opt freq b3lyp/6-31g(d)", DASHES_70}, " #p opt freq b3lyp/6-31g(d)\n", 3},
      {"#P in capitals", {DASHES_70, " #P CCSD(T)/STO-3G", DASHES_70}, " #P CCSD(T)/STO-3G\n", 3},
      {"#n", {DASHES_70, " #n opt freq", DASHES_70}, " #n opt freq\n", 3},
      {"#N", {DASHES_70, " #N opt freq", DASHES_70}, " #N opt freq\n", 3},
      {"#t", {DASHES_70, " #t sp", DASHES_70}, " #t sp\n", 3},
      {"#T", {DASHES_70, " #T sp", DASHES_70}, " #T sp\n", 3},
      {"# and a blank", {DASHES_70, " # opt freq b3lyp/sto-3g", DASHES_70}, " # opt freq b3lyp/sto-3g\n", 3},
      {"# and a keyword",
       {DASHES_70, " #b3lyp/6-31g(d) opt freq=noraman", DASHES_70},
       " #b3lyp/6-31g(d) opt freq=noraman\n",
       3},
      {"two lines broken inside a word",
       {DASHES_70, " #opt=(maxcycles=200) freq=noraman def2tzvpp empiricaldispersion=gd3 m0",
        " 62x scrf=(solvent=Chloroform,smd)", DASHES_70},
       " #opt=(maxcycles=200) freq=noraman def2tzvpp empiricaldispersion=gd3 m062x scrf=(solvent=Chloroform,smd)\n",
       3},
      {"two lines broken at a blank",
       {DASHES_70, " # opt=maxcycles=200 freq=noraman wb97xd/6-311+g(d,p) geom=connectivity",
        "  scrf=(solvent=n,n-DiMethylAcetamide,smd)", DASHES_70},
       " # opt=maxcycles=200 freq=noraman wb97xd/6-311+g(d,p) geom=connectivity "
       "scrf=(solvent=n,n-DiMethylAcetamide,smd)\n",
       3},
      {"three lines",
       {DASHES_70, " # opt freq=n", " oraman scrf=(smd) def2", " tzvpp m062x", DASHES_70},
       " # opt freq=noraman scrf=(smd) def2tzvpp m062x\n",
       3},
      {"dash lines as long as the route",
       {" --------------", " #P CCD/STO-3G", " --------------"},
       " #P CCD/STO-3G\n",
       3},
      {"a dash line of one dash", {" -", "#", " -"}, "#\n", 3},
      {"dashes inside a longer line are no frame", {"x ------------------ y", " #p b", "-- ----------------"}, "", 0},
      {"dashes without the blank are no frame", {"----------", " #p b", "----------"}, "", 0},
      {"a mark that does not start the line", {DASHES_70, " a #p b", DASHES_70}, "", 0},
      {"two dash lines in a row", {DASHES_70, DASHES_70, " #p opt freq", DASHES_70}, "", 0},
      {"a line of other text before the route", {DASHES_70, " Center 1 6", " #p opt freq", DASHES_70}, "", 0},
      {"lines of other text, then a framed route",
       {DASHES_70, " Center 1 6", " 1 2 3", DASHES_70, " #p sp", DASHES_70},
       " #p sp\n",
       6},
      {"a line of other text, then a dash line and no route", {DASHES_70, " 1 2 3", DASHES_70, DASHES_70}, "", 0},
      {"the first framed route wins",
       {DASHES_70, " #p one", DASHES_70, DASHES_70, " #p two", DASHES_70},
       " #p one\n",
       3},
      {"never closed", {DASHES_70, " #p opt freq", " b3lyp"}, "", 3},
  };
  for (const FramedCase& c : cases) {
    auto e = job_of(c.lines);
    EXPECT_EQ(e->comand.found(), !c.value.empty()) << c.name;
    EXPECT_EQ(e->comand.active(), c.value.empty()) << c.name;
    EXPECT_EQ(std::get<std::string>(e->comand.getValue()), c.value) << c.name;
    EXPECT_EQ(e->comand.line_num().value_or(0), c.line) << c.name;
  }
}

TEST(JobTitle, TakesOneLineBetweenLinesOfExactlyEightDashes) {
  const std::string eight = " --------";
  const FramedCase cases[] = {
      {"framed title", {eight, " water TS", eight}, " water TS\n", 3},
      {"leading blanks kept", {eight, "    spaced  title ", eight}, "    spaced  title \n", 3},
      {"nine dashes", {" ---------", " water TS", " ---------"}, "", 0},
      {"seven dashes", {" -------", " water TS", " -------"}, "", 0},
      {"a trailing blank after the dashes", {eight + " ", " water TS", eight + " "}, "", 0},
      {"a title without a blank", {eight, "water", eight}, "", 0},
      {"two title lines", {eight, " water", " TS", eight}, "", 3},
      {"the first framed title wins", {eight, " first", eight, eight, " second", eight}, " first\n", 3},
  };
  for (const FramedCase& c : cases) {
    auto e = job_of(c.lines);
    EXPECT_EQ(e->jobtitle.found(), !c.value.empty()) << c.name;
    EXPECT_EQ(std::get<std::string>(e->jobtitle.getValue()), c.value) << c.name;
    EXPECT_EQ(e->jobtitle.line_num().value_or(0), c.line) << c.name;
  }
}

TEST(JobTitle, AClosingLineWithoutLineFeedAtTheEndOfTheFileDoesNotPass) {
  auto reader = read_text(" Initial command:\n --------\n water\n --------");
  EXPECT_FALSE(reader.Estructuras.at(0)->jobtitle.found());
  auto closed = read_text(" Initial command:\n --------\n water\n --------\n");
  EXPECT_TRUE(closed.Estructuras.at(0)->jobtitle.found());
}

// A line without both numbers (cut before its multiplicity) is not taken: the
// next whole line is, and a multiplicity of 1 is never guessed.
TEST(ChargeMultiplicity, TakesTheFirstTwoNumbersAsTextsOfTheFirstWholeLine) {
  struct Case {
    std::string line;
    TextOrInt charge, multiplicity;
    long long line_number;
  };
  const Case cases[] = {
      {" Charge =  0 Multiplicity = 1", std::string("0"), std::string("1"), 3},
      {" Charge = -1 Multiplicity = 2", std::string("-1"), std::string("2"), 3},
      {" Multiplicity = 3 Charge = 1 extra 7", std::string("3"), std::string("1"), 3},
      {" Charge and Multiplicity unknown", std::string("9"), std::string("9"), 4},
      {" Charge = 2 Multiplicity =", std::string("9"), std::string("9"), 4},
  };
  for (const Case& c : cases) {
    auto e = job_of({"Charge only 5", c.line, " Charge = 9 Multiplicity = 9"});
    ASSERT_TRUE(e->chargeMultiplicity.found()) << c.line;
    EXPECT_FALSE(e->chargeMultiplicity.active()) << c.line;
    EXPECT_EQ(e->chargeMultiplicity.line_num(), c.line_number) << c.line;
    EXPECT_EQ(e->chargeMultiplicity.Charge(), c.charge) << c.line;
    EXPECT_EQ(e->chargeMultiplicity.Multiplicity(), c.multiplicity) << c.line;
  }
  EXPECT_FALSE(job_of({" Charge = 2 Multiplicity ="})->chargeMultiplicity.found());
  Estructura empty;
  EXPECT_TRUE(std::holds_alternative<NoValue>(empty.chargeMultiplicity.getValue()));
  EXPECT_FALSE(empty.chargeMultiplicity.Charge().has_value());
  EXPECT_FALSE(empty.chargeMultiplicity.Multiplicity().has_value());
}

using Texts = std::vector<std::string>;

TEST(ListaOrbitales, KeepsTheEigenvaluesAfterTheLastPopulationAnalysis) {
  auto e = job_of({
      " Alpha  occ. eigenvalues --   -9.0",  // before any analysis: ignored
      "     Population analysis using the SCF density.",
      " Alpha  occ. eigenvalues --   -1.0  -2.0",
      "     Population analysis using the SCF density.",
      " Alpha  occ. eigenvalues --  -19.13753-100.99774  -0.51806",
      " Alpha virt. eigenvalues --    0.06432",
      " Beta  occ. eigenvalues --   -3.5",
      " Beta virt. eigenvalues --    4.5   5.5",
      " some other line",
      " Alpha virt. eigenvalues --    1.16851",
  });
  const ListaOrbitales& orbitals = e->listaOrbitales;
  EXPECT_TRUE(orbitals.found());
  EXPECT_TRUE(orbitals.active());
  EXPECT_EQ(orbitals.line_num(), 11);
  ASSERT_TRUE(orbitals.OrbitalactualUltimo());
  EXPECT_EQ(orbitals.OrbitalactualUltimo()->A, (Texts{"-19.13753", "-100.99774", "-0.51806"}));
  EXPECT_EQ(orbitals.OrbitalactualUltimo()->AL, (Texts{"0.06432", "1.16851"}));
  EXPECT_EQ(orbitals.OrbitalactualUltimo()->B, (Texts{"-3.5"}));
  EXPECT_EQ(orbitals.OrbitalactualUltimo()->BL, (Texts{"4.5", "5.5"}));
  const OrbitalSets& sets = std::get<OrbitalSets>(orbitals.getValue());
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets.front(), orbitals.OrbitalactualUltimo());
}

TEST(ListaOrbitales, ClosedShellJobHasEmptyBetaLists) {
  auto e = job_of({" Population analysis using the SCF density.", " Alpha  occ. eigenvalues --   -1.0",
                   " Alpha virt. eigenvalues --    2.0", " Condensed to atoms"});
  ASSERT_TRUE(e->listaOrbitales.OrbitalactualUltimo());
  EXPECT_TRUE(e->listaOrbitales.OrbitalactualUltimo()->B.empty());
  EXPECT_TRUE(e->listaOrbitales.OrbitalactualUltimo()->BL.empty());
}

TEST(ListaOrbitales, NotFoundWithoutAPopulationAnalysis) {
  auto e = job_of({" Alpha  occ. eigenvalues --   -1.0"});
  EXPECT_FALSE(e->listaOrbitales.found());
  EXPECT_FALSE(e->listaOrbitales.line_num().has_value());
  EXPECT_TRUE(std::get<OrbitalSets>(e->listaOrbitales.getValue()).empty());
  EXPECT_FALSE(e->listaOrbitales.OrbitalactualUltimo());
}

}  // namespace
}  // namespace korvan
