#include "core/network/network_file.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

TEST(NetworkFile, ReadsEveryKindOfStatementWithCommentsJobsAndOptions) {
  const NetworkDefinition network = parse_network(
      "# a catalytic cycle\n"
      "temperature 310.5   # K\n"
      "\n"
      "species cat   cat.log        c0=1e-3\r\n"
      "species subs  subs.log:2     c0=0.1\n"
      "species prod‡·'-_R p.log\n"
      "ts TS1 ts1.log:12\n"
      "species conf a.log b.log:3 spc=a_sp.log:2 spc=b_sp.log c0=0 sigma=3 levels=2:0,2:139.2\n"
      "step cat + subs -> TS1 -> prod‡·'-_R degeneracy=2 tunnelling=wigner symmetry=geometry spin_orbit=yes "
      "conformers=lowest\n"
      "step subs + subs <=> cat kf=1e-6 kr=2.5e-6\n"
      "step cat -> subs k=0.5 # given\n",
      "net.txt");
  EXPECT_EQ(network.temperatureK, 310.5);
  ASSERT_EQ(network.species.size(), 4u);
  const auto files = [](const std::vector<NetworkFile>& list) {
    std::vector<std::string> texts;
    for (const NetworkFile& file : list)
      texts.push_back(file.path + (file.job_digits.empty() ? "" : ":") + file.job_digits);
    return texts;
  };
  using Texts = std::vector<std::string>;
  EXPECT_EQ(files(network.species[0].calculations.files), Texts{"cat.log"});
  EXPECT_EQ(network.species[0].initial_concentration, 1e-3);
  EXPECT_EQ(files(network.species[1].calculations.files), Texts{"subs.log:2"});
  EXPECT_EQ(network.species[2].name, "prod‡·'-_R");
  EXPECT_EQ(files(network.species[2].calculations.files), Texts{"p.log"});
  EXPECT_EQ(network.species[2].initial_concentration, 0.0);
  EXPECT_TRUE(network.species[2].calculations.single_points.empty());
  EXPECT_EQ(files(network.transition_states[0].calculations.files), Texts{"ts1.log:12"});
  // Conformers, each with its single point.
  EXPECT_EQ(files(network.species[3].calculations.files), (Texts{"a.log", "b.log:3"}));
  EXPECT_EQ(files(network.species[3].calculations.single_points), (Texts{"a_sp.log:2", "b_sp.log"}));
  EXPECT_EQ(network.species[3].calculations.sigma, 3);
  ASSERT_TRUE(network.species[3].calculations.levels);
  EXPECT_EQ(network.species[3].calculations.levels->size(), 2u);
  EXPECT_FALSE(network.species[0].calculations.sigma);
  ASSERT_EQ(network.steps.size(), 3u);

  const NetworkStep& computed = network.steps[0];
  EXPECT_EQ(computed.line, 9u);
  EXPECT_EQ(computed.transition_state, 0u);
  EXPECT_EQ(computed.reactants, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(computed.products, (std::vector<std::size_t>{2}));
  EXPECT_EQ(computed.options.at("degeneracy"), "2");
  EXPECT_EQ(computed.options.at("tunnelling"), "wigner");
  EXPECT_EQ(computed.options.at("symmetry"), "geometry");
  EXPECT_EQ(computed.options.at("spin_orbit"), "yes");
  EXPECT_EQ(computed.options.at("conformers"), "lowest");
  EXPECT_EQ(step_equation(network, computed), "cat + subs -> TS1 -> prod‡·'-_R");

  const NetworkStep& reversible = network.steps[1];
  EXPECT_TRUE(reversible.reversible);
  EXPECT_EQ(reversible.reactants, (std::vector<std::size_t>{1, 1}));  // a coefficient by repetition
  EXPECT_EQ(reversible.k_forward, 1e-6);
  EXPECT_EQ(reversible.k_reverse, 2.5e-6);
  EXPECT_EQ(step_equation(network, reversible), "subs + subs <=> cat");
  EXPECT_EQ(network.steps[2].k_forward, 0.5);
  EXPECT_FALSE(network.steps[2].reversible);
}

TEST(NetworkFile, NamesTheFileTheLineAndTheReasonOfEachMalformedStatement) {
  struct Case {
    const char* text;
    std::size_t line;
    const char* reason;
  };
  const std::string head = "species A a.log c0=1\nspecies B b.log\nts T t.log\n";  // lines 1-3
  const Case cases[] = {
      {"step A -> C k=1\n", 4, "unknown species C"},
      {"step A -> T k=1\n", 4, "T is a transition state (line 3), not a species"},
      {"step A -> B -> B\n", 4, "B is a species (line 2), not a transition state"},
      {"species A x.log\n", 4, "duplicate name A (first on line 1)"},
      {"ts B x.log\n", 4, "duplicate name B (first on line 2)"},
      {"step A -> B k=0\n", 4, "k=0: a rate constant is a positive number"},
      {"step A -> B k=-1e3\n", 4, "k=-1e3: a rate constant is a positive number"},
      {"step A -> B k=fast\n", 4, "k=fast: a rate constant is a positive number"},
      {"step A -> B\n", 4, "no rate constant: give k= or a transition state (A -> TS -> B)"},
      {"step A <=> B kf=1\n", 4, "kr= is missing"},
      {"step A <=> B k=1\n", 4, "<=> takes kf= and kr=, not k="},
      {"step A -> B kf=1\n", 4, "-> takes k=; kf= and kr= are for <=>"},
      {"step A -> T -> B k=1\n", 4, "k= is for a step without a transition state: this one's k comes from the files"},
      {"step A -> B k=1 k=2\n", 4, "step option k given twice"},
      {"step A -> B speed=1\n", 4, "unknown step option speed"},
      {"step A -> T -> B tunnelling=bell\n", 4, "tunnelling=bell: eckart, wigner or none"},
      {"step A + A + A -> B k=1\n", 4, "more than two reactants: a step has at most two of each"},
      {"step A -> B + B + B k=1\n", 4, "more than two products: a step has at most two of each"},
      {"step A + -> B k=1\n", 4, "the reactants are not written as A + B"},
      {"step A B -> B k=1\n", 4, "the reactants are not written as A + B"},
      {"step A -> B <=> B k=1\n", 4, "a step mixes -> and <=>"},
      {"step A B k=1\n", 4, "step without -> or <=>"},
      {"step A -> B k=1 fast\n", 4, "step: fast after the options; options are key=value"},
      {"step 2 -> B k=1\n", 4, "unknown species 2"},
      {"species 2 x.log\n", 4, "2 is a number, not a name: a coefficient is written by repetition (A + A)"},
      {"species C c0=-1\n", 4, "species C: c0=-1 is not a concentration of 0 M or more"},
      {"species C x.log y.log spc=x_sp.log\n", 4, "species C: 1 spc= for 2 files; one single point per file"},
      {"species C spc=x_sp.log\n", 4, "species C: 1 spc= for 0 files; one single point per file"},
      {"species C x.log spc=\n", 4, "species C: spc= names a single point's file"},
      {"ts U u.log c0=1\n", 4, "ts U: unknown option c0"},
      {"species C x.log sigma=0\n", 4, "species C: sigma=0 is not a whole number from 1 to 1000"},
      {"ts U u.log levels=2\n", 4, "ts U: levels=2 is not degeneracy:energy pairs such as 2:0,2:139.2"},
      {"ts U spc=u_sp.log\n", 4, "ts U: 1 spc= for 0 files; one single point per file"},
      {"step A -> T -> B symmetry=point\n", 4, "symmetry=point: file or geometry"},
      {"step A -> T -> B spin_orbit=1\n", 4, "spin_orbit=1: yes or no"},
      {"step A -> T -> B conformers=all\n", 4, "conformers=all: ensemble or lowest"},
      {"step A -> T -> B thermo=gaussian\n", 4, "thermo=gaussian: file or korvan"},
      {"step A -> T -> B thermo=korvan qs=rrho\n", 4, "qs=rrho: none, grimme or truhlar"},
      {"step A -> T -> B thermo=korvan scale=0\n", 4, "scale=0: a positive number"},
      {"step A -> T -> B scale=0.98\n", 4, "scale= needs thermo=korvan: the files' printed energies hold at their own"},
      {"step A -> T -> B thermo=file cutoff=50\n", 4,
       "cutoff= needs thermo=korvan: the files' printed energies hold at their own"},
      {"temperature -3\n", 4, "temperature -3: not a positive number of K"},
      {"reaction A -> B\n", 4, "unknown statement reaction: a line is temperature, species, ts or step"},
      {"species C\nstep C -> T -> B\n", 5,
       "species C (line 4) has no file: a step through a transition state computes its k from its species' files"},
      {"\n# nothing\n", 0, "no step: the network needs at least one step"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      parse_network(head + c.text, "net.txt");
      ADD_FAILURE() << "parsed";
    } catch (const NetworkError& error) {
      EXPECT_EQ(error.line(), c.line);
      EXPECT_EQ(error.reason(), c.reason);
      const std::string where = c.line == 0 ? "net.txt: " : "net.txt: line " + std::to_string(c.line) + ": ";
      EXPECT_EQ(std::string(error.what()), where + c.reason);
    }
  }
}

TEST(NetworkFile, AStepThroughATransitionStateNeedsTheFilesOfItsProductsToo) {
  const std::string head = "species A a.log\nspecies B\nspecies C c.log\nts T t.log\n";
  EXPECT_NO_THROW(parse_network(head + "step A -> T -> C\nstep B -> C k=1\n", "net.txt"));
  EXPECT_THROW(parse_network(head + "step A -> T -> B\n", "net.txt"), NetworkError);
  EXPECT_THROW(parse_network(head + "step A <=> T <=> B\n", "net.txt"), NetworkError);
}

TEST(NetworkFile, ReadsItsOutputPathsFromTheNetworksFolderAndSaysWhenItCannotBeRead) {
  EXPECT_THROW(read_network_file("/nonexistent/net.txt"), NetworkError);
}

}  // namespace
}  // namespace korvan
