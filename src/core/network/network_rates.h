#pragma once
// The rate constants of a network's steps at one temperature: given ones as
// written, and those of steps through a transition state computed from the
// files by the run path itself (perform_run at the files' temperature with
// Eckart tunnelling, as `korvan-cli run`; otherwise the scan's calculation at
// the network's temperature), so that each equals the command's k.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/engine/check_failure.h"
#include "core/network/network_file.h"

namespace korvan {

class Estructura;
struct Role;

// A species' job read from its file and tested against its role (none: the
// job alone, for the atoms of a step of given constants); the box of a failed
// read or test otherwise ("Transition state: ts1.log", "line 12: ...").
struct NetworkSpeciesLoad {
  std::shared_ptr<const Estructura> structure;
  std::optional<CheckFailure> failure;
  long long job_number = 0;  // 1-based, of the job taken
};
using NetworkSpeciesLoader = std::function<NetworkSpeciesLoad(const Role* role, const NetworkFile& file)>;

struct StepRate {
  double k_forward = 0.0;  // units of the reactants' order: s-1, M-1 s-1
  double k_reverse = 0.0;  // 0 for an irreversible step
  int forward_order = 1;
  int reverse_order = 1;
  bool from_files = false;
  // Of a step computed from the files, kcal/mol at 1 M: the free energies of
  // activation (less the cage correction where it applies) and of reaction,
  // and the tunnelling factor.
  double gibbs_activation = 0.0;
  double gibbs_reaction = 0.0;
  double kappa = 1.0;
  std::string tunnelling;  // "eckart", "wigner", "none"; empty for given constants
};

// A step whose rate cannot be computed: "{file}: line {line}: {title}: {text}".
class StepRateError : public std::runtime_error {
 public:
  StepRateError(const std::string& file, std::size_t line, const CheckFailure& box);
};

// The user stopped the computation while the files were being read.
class NetworkCancelled : public std::runtime_error {
 public:
  NetworkCancelled() : std::runtime_error("cancelled") {}
};

// "-> M-1 s-1" of a step of `order` reactants: "s-1", "M-1 s-1", "M-2 s-1".
std::string network_rate_units(int order);

// One rate per step, in the network's order. Notes of the runs (several
// jobs in a file, mixed levels of theory) go to `notes` as "{file}: line
// {line}: {text}". Throws StepRateError, and NetworkError for a step whose
// products and reactants hold different atoms or charge where every species
// of the step has a file with a geometry (without a loader, given constants
// are not checked).
std::vector<StepRate> network_rates(const NetworkDefinition& network, double temperatureK,
                                    const NetworkSpeciesLoader& loader, std::vector<std::string>& notes);

}  // namespace korvan
