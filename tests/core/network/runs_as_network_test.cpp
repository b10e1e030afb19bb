// The runs of a session written as a network: shared species once, names
// made into words, the runs' conditions as step words, and a file that the
// network reader takes back as written.

#include "core/network/runs_as_network.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

NetworkCalculations files(std::vector<NetworkFile> list, std::vector<NetworkFile> single_points = {}) {
  NetworkCalculations calculations;
  calculations.files = std::move(list);
  calculations.single_points = std::move(single_points);
  return calculations;
}

TEST(RunsAsNetwork, WritesSharedSpeciesOnceWithEachRunsConditionsAndReadsBack) {
  NetworkRun first;
  first.names = {"cat.log", "subs file.log", "ts1.log", "int.log", ""};
  first.files = {files({{"/d/cat.log", ""}}),
                 files({{"/d/subs file.log", "2"}}, {{"/d/subs_sp.log", ""}}),
                 files({{"/d/ts1.log", ""}}),
                 files({{"/d/int_a.log", ""}, {"/d/int_b.log", "3"}}),
                 {}};
  first.conditions.temperatureK = 310.5;
  first.conditions.degeneracy = 2;
  first.conditions.diffusion = true;
  first.conditions.solvent = "Pentyl ethanoate";
  first.conditions.radius_1 = 3.5;
  first.conditions.radius_2 = 2.25;
  first.conditions.distance = 5.75;
  NetworkRun second;
  // The intermediate again (the same files), and another file named cat.log.
  second.names = {"int.log", "", "ts1.log", "cat.log", "2"};
  second.files = {files({{"/d/int_a.log", ""}, {"/d/int_b.log", "3"}}),
                  {},
                  files({{"/e/ts1.log", ""}}),
                  files({{"/e/cat.log", ""}}),
                  files({{"/d/p2.log", ""}})};
  second.conditions.temperatureK = 298.15;
  second.conditions.cage = true;
  second.conditions.conformers = ConformerChoice::lowest;
  second.conditions.symmetry = SymmetrySource::geometry;
  second.conditions.spin_orbit = true;
  second.conditions.thermo = ThermoSource::korvan;

  const std::string text = network_text_of_runs({first, second});
  EXPECT_EQ(text,
            "# The runs of a Korvan session as a reaction network (korvan-cli simulate, Tools > Network...).\n"
            "# The species that no step forms start at c0=1 M: set them to your conditions.\n"
            "temperature 310.5\n"
            "species cat.log /d/cat.log c0=1\n"
            "species subs_file.log \"/d/subs file.log:2\" spc=/d/subs_sp.log c0=1\n"
            "species int.log /d/int_a.log /d/int_b.log:3\n"
            "species cat.log_2 /e/cat.log\n"
            "species s2 /d/p2.log\n"
            "ts ts1.log /d/ts1.log\n"
            "ts ts1.log_2 /e/ts1.log\n"
            "step cat.log + subs_file.log -> ts1.log -> int.log degeneracy=2 diffusion=yes "
            "solvent=\"Pentyl ethanoate\" radius1=3.5 radius2=2.25 distance=5.75\n"
            "step int.log -> ts1.log_2 -> cat.log_2 + s2 cage=yes conformers=lowest symmetry=geometry "
            "spin_orbit=yes thermo=korvan\n");

  const NetworkDefinition network = parse_network(text, "runs.txt");
  EXPECT_EQ(network.temperatureK, 310.5);
  ASSERT_EQ(network.species.size(), 5u);
  EXPECT_EQ(network.species[1].calculations.files[0].path, "/d/subs file.log");
  EXPECT_EQ(network.species[1].calculations.files[0].job_digits, "2");
  EXPECT_EQ(network.species[1].initial_concentration, 1.0);
  EXPECT_EQ(network.species[2].calculations.files.size(), 2u);
  ASSERT_EQ(network.steps.size(), 2u);
  EXPECT_EQ(network.steps[0].options.at("solvent"), "Pentyl ethanoate");
  EXPECT_EQ(network.steps[0].options.at("radius2"), "2.25");
  EXPECT_EQ(network.steps[1].reactants, (std::vector<std::size_t>{2}));
  EXPECT_EQ(network.steps[1].products, (std::vector<std::size_t>{3, 4}));
  EXPECT_EQ(network.steps[1].options.at("conformers"), "lowest");
  EXPECT_EQ(network.steps[1].options.at("thermo"), "korvan");
}

}  // namespace
}  // namespace korvan
