// The program and level of theory of a pathway's species, and the note a
// run gives when they differ.

#include "core/engine/species_sources.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/job/estructura.h"

namespace korvan {
namespace {

std::shared_ptr<Estructura> job(std::string program, std::string version, std::string command) {
  auto estructura = std::make_shared<Estructura>();
  estructura->set_program(std::move(program), std::move(version));
  if (!command.empty()) {
    estructura->comand.set_value(command);
    estructura->comand.set_found(true);
  }
  return estructura;
}

TEST(LevelOfTheory, IsTheMethodAndBasisTheJobNames) {
  struct Case {
    const char* program;
    const char* command;
    const char* level;
  };
  const Case cases[] = {
      {"Gaussian", " #p opt freq b3lyp/6-31g(d)\n", "b3lyp/6-31g(d)"},
      {"Gaussian", " #p opt=(calcfc,ts) freq=noraman M062X/6-311+G(d,p) scrf=(smd,solvent=water)\n",
       "m062x/6-311+g(d,p)"},
      // A slash inside an option is not a level; method and basis apart are not read.
      {"Gaussian", " #p iop(3/76=1000) b3lyp 6-31g(d)\n", ""},
      {"Gaussian", "", ""},
      {"ORCA", "! Opt NumFreq  B3LYP def2-TZVP   PAL16\n", "b3lyp def2-tzvp"},
      {"ORCA", "! B3LYP def2-SVP Freq\n! TightSCF\n", "b3lyp def2-svp"},
      {"ORCA", "!RHF DLPNO-CCSD(T) cc-pvtz aug-cc-pvtz/C TightSCF  NormalPNO \n",
       "dlpno-ccsd(t) cc-pvtz aug-cc-pvtz/c normalpno"},
      {"ORCA", "! uks b3lyp sto-3g usesym freq\n", "b3lyp sto-3g"},
      // Integration grids are an accuracy setting; "#" starts a comment.
      {"ORCA", "! B3LYP def2-SVP OptTS Freq DefGrid3 # the saddle point\n! Grid5 FinalGrid6 NoFinalGrid\n",
       "b3lyp def2-svp"},
  };
  for (const Case& c : cases) EXPECT_EQ(level_of_theory(*job(c.program, "", c.command)), c.level) << c.command;
}

TEST(MixedSourcesNote, NamesEachSpeciesWhenProgramsOrLevelsDiffer) {
  const auto gaussian = job("Gaussian", "16", " #p opt freq b3lyp/6-31g(d)\n");
  const auto orca = job("ORCA", "5.0.4", "! B3LYP 6-31G(d) Opt Freq\n");
  const auto m062x = job("Gaussian", "09", " #p opt freq m062x/6-31g(d)\n");
  const auto unknown = job("Gaussian", "16", "");
  LoadedMap same{gaussian, nullptr, gaussian, gaussian, nullptr};
  EXPECT_FALSE(mixed_sources_note(same));

  LoadedMap programs{gaussian, nullptr, orca, gaussian, nullptr};
  EXPECT_EQ(mixed_sources_note(programs),
            (CheckFailure{"Mixed programs",
                          "The species come from different programs (React-1: Gaussian 16, Transition state: ORCA "
                          "5.0.4, Product-1: Gaussian 16). Energies from different programs or methods are rarely "
                          "comparable; the results use them as given."}));

  // Gaussian 09 and 16 are one program; their levels differ.
  LoadedMap levels{gaussian, m062x, gaussian, gaussian, nullptr};
  EXPECT_EQ(mixed_sources_note(levels),
            (CheckFailure{"Mixed levels of theory",
                          "The species were computed at different levels of theory (React-1: b3lyp/6-31g(d), "
                          "React-2: m062x/6-31g(d), Transition state: b3lyp/6-31g(d), Product-1: b3lyp/6-31g(d)). "
                          "Energies from different programs or methods are rarely comparable; the results use them "
                          "as given."}));

  // ORCA takes its keywords in any order, over one "!" line or several: one level.
  const auto orca_b3lyp = job("ORCA", "5.0.4", "! Opt Freq B3LYP D3BJ def2-SVP\n");
  const auto orca_reordered = job("ORCA", "5.0.4", "! def2-SVP b3lyp Freq\n! D3BJ TightSCF\n");
  LoadedMap reordered{orca_b3lyp, nullptr, orca_reordered, orca_b3lyp, nullptr};
  EXPECT_FALSE(mixed_sources_note(reordered));
  const auto orca_pbe0 = job("ORCA", "5.0.4", "! Opt Freq PBE0 D3BJ def2-SVP\n");
  LoadedMap orca_levels{orca_b3lyp, nullptr, orca_pbe0, orca_reordered, nullptr};
  EXPECT_EQ(mixed_sources_note(orca_levels),
            (CheckFailure{"Mixed levels of theory",
                          "The species were computed at different levels of theory (React-1: b3lyp d3bj def2-svp, "
                          "Transition state: pbe0 d3bj def2-svp, Product-1: def2-svp b3lyp d3bj). Energies from "
                          "different programs or methods are rarely comparable; the results use them as given."}));

  // A level that cannot be read is not taken for a different one.
  LoadedMap unread{gaussian, nullptr, unknown, gaussian, nullptr};
  EXPECT_FALSE(mixed_sources_note(unread));
}

}  // namespace
}  // namespace korvan
