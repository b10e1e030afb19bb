#pragma once
// `korvan-cli run --json FILE`: one pathway's run as one JSON object.
//   title, inputs (per role, "react1" … "prod2": {file, job} or null),
//   options (the run's options), delta_g, delta_g_act (ΔG‡ without the cage
//   correction), delta_g_act_cage (with it; null without --cage),
//   delta_h_act, delta_zpe_act (kcal/mol), kappa, rate (the rate constant the
//   panels print), units ("s-1", "M-1 s-1" or "cm3 molecule-1 s-1"),
//   rate_tst, k_diff (null
//   without diffusion), warnings (texts), reason (null, or why there is no
//   rate), conformers (per role a list of {file, job, free_energy, weight}:
//   each conformer's G in Hartree and Boltzmann weight, one of weight 1 for a
//   species of one job; null for a species not given or a run that failed),
//   symmetry_numbers (per role {file, point_group, geometry, used}: the
//   sigma printed, the geometry's point group and sigma, the sigma the run
//   used; null for a species not given or a run that failed),
//   equilibrium_constant (K = exp(-ΔG/RT), ΔG for the 1 M standard state)
//   and equilibrium_constant_units ("M-1", "1", "M"; "cm3 molecule-1",
//   "molecule cm-3" for molecule), reverse_rate (k/K) and reverse_rate_units
//   (core/kinetics/reaction_equilibrium.h). `options`
//   names each option as the command line does, in snake case.
//   Numbers unrounded, null where there is no value. Later keys are
//   added after these; these keep their meaning.

#include <string>
#include <vector>

namespace korvan {

struct RunRequest;
struct RunOutcome;
enum class RateUnits;

// `warnings`: every note and warning of the run as "{title}: {text}", in the
// order stderr shows them.
// Rate constants (rate, rate_tst, k_diff, reverse_rate) and the equilibrium
// constant in `units`, which `options` names as "units".
std::string run_json(const RunRequest& request, const RunOutcome& outcome, const std::vector<std::string>& warnings,
                     RateUnits units);

}  // namespace korvan
