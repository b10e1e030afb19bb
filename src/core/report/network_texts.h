#pragma once
// The texts of a simulated network: the command's report, its JSON and CSV
// files, and the step table the window shows.

#include <optional>
#include <string>
#include <vector>

namespace korvan {

struct NetworkSimulation;

// A table as the window shows it: headers, then rows of cells.
struct NetworkTable {
  std::vector<std::string> headers;
  std::vector<std::vector<std::string>> cells;
};

// "Line", "Step", "k forward", "k reverse", "Source": one row per step.
NetworkTable simulation_steps_table(const NetworkSimulation& simulation);
// "Species", "Final (M)", "Yield": one row per species.
NetworkTable simulation_final_table(const NetworkSimulation& simulation);

// Where a step's rate constants came from: "given", or "files: ΔG‡ 12.34
// kcal/mol, κ 1.52 (eckart)".
std::string step_source_text(const NetworkSimulation& simulation, std::size_t step);

// The yield of a species that is only formed, relative to the limiting
// initial species (the consumed one of smallest initial concentration):
// "45.02 % of subs"; none for other species or without a consumed one.
std::optional<std::string> yield_text(const NetworkSimulation& simulation, std::size_t species);

// The steps with their rate constants, the final concentrations and yields, the solver.
std::string simulation_report_text(const NetworkSimulation& simulation);

// {"temperature", "steps": [{"line", "equation", "k_forward", "k_reverse",
// "units_forward", "units_reverse", "source"}], "time", "concentrations":
// {NAME: [...]}, "final": {NAME: c}, "solver": {"method", "rtol", "atol",
// "steps", "jacobian_evaluations"}}.
std::string simulation_json(const NetworkSimulation& simulation);

// "time,A,B,..." then one row per output time.
std::string simulation_csv(const NetworkSimulation& simulation);

// The steps' table: "line,equation,k_forward,units_forward,k_reverse,units_reverse,source".
std::string simulation_steps_csv(const NetworkSimulation& simulation);

}  // namespace korvan
