#include "core/network/network_integration.h"

#include <cvode/cvode.h>
#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>
#include <sunlinsol/sunlinsol_dense.h>
#include <sunlinsol/sunlinsol_klu.h>
#include <sunmatrix/sunmatrix_dense.h>
#include <sunmatrix/sunmatrix_sparse.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

#include "core/format/number_format.h"
#include "core/network/conserved_totals.h"
#include "core/network/kinetic_model.h"
#include "core/network/serial_vector_operations.h"
#include "core/network/sparse_matrix_operations.h"
#include "core/network/weighted_norm.h"

namespace korvan {
namespace {

// Above this many species the Jacobian, a few entries per reaction, is
// factorised sparse: on the generated networks of bench/network KLU is as
// fast as the dense factorisation at 10 species, 1.2 times faster at 12 and
// 3.4 times at 40 (docs/performance.md).
constexpr std::size_t DENSE_LIMIT = 10;

// The model in flat arrays for the right-hand side and the Jacobian. A
// reaction's rate is k·c[a] (b absent) or k·c[a]·c[b] (a == b for A + A).
struct CompiledModel {
  static constexpr std::size_t NONE = static_cast<std::size_t>(-1);
  std::size_t species = 0;
  std::vector<double> k;
  std::vector<std::size_t> first, second;
  // The net stoichiometry ν of each reaction: species and coefficient, from
  // stoichiometry_start[r] to stoichiometry_start[r + 1].
  std::vector<std::size_t> stoichiometry_start, stoichiometry_species;
  std::vector<double> stoichiometry_coefficient;
  // The Jacobian's entries: ν_i ∂r/∂c_j for each reaction r, species i of
  // its ν and distinct reactant j; the slot in the matrix's data, and j's place (0: a, 1: b).
  std::vector<std::size_t> jacobian_start, jacobian_slot;
  std::vector<double> jacobian_coefficient;
  std::vector<unsigned char> jacobian_column;
  // The sparse pattern, compressed rows.
  std::vector<sunindextype> row_start, column_index;
  bool sparse = false;
};

CompiledModel compile(const KineticModel& model) {
  CompiledModel compiled;
  const std::size_t n = model.species_names.size();
  compiled.species = n;
  compiled.sparse = n > DENSE_LIMIT;
  struct Entry {
    std::size_t row, column;
    double coefficient;
    unsigned char place;
  };
  std::vector<Entry> entries;
  std::vector<std::size_t> entry_start;
  compiled.stoichiometry_start.push_back(0);
  for (const ElementaryReaction& reaction : model.reactions) {
    compiled.k.push_back(reaction.k);
    const std::size_t a = reaction.reactants[0];
    const std::size_t b = reaction.reactants.size() > 1 ? reaction.reactants[1] : CompiledModel::NONE;
    compiled.first.push_back(a);
    compiled.second.push_back(b);
    std::map<std::size_t, double> net;
    for (std::size_t i : reaction.products) net[i] += 1.0;
    for (std::size_t i : reaction.reactants) net[i] -= 1.0;
    entry_start.push_back(entries.size());
    for (const auto& [species, coefficient] : net) {
      if (coefficient == 0.0) continue;
      compiled.stoichiometry_species.push_back(species);
      compiled.stoichiometry_coefficient.push_back(coefficient);
      entries.push_back({species, a, coefficient, 0});
      if (b != CompiledModel::NONE && b != a) entries.push_back({species, b, coefficient, 1});
    }
    compiled.stoichiometry_start.push_back(compiled.stoichiometry_species.size());
  }
  entry_start.push_back(entries.size());

  std::map<std::pair<std::size_t, std::size_t>, std::size_t> slot_of;  // (row, column) -> data slot
  if (compiled.sparse) {
    for (const Entry& entry : entries) slot_of.emplace(std::pair{entry.row, entry.column}, 0);
    // The whole diagonal, so that CVODE forms I - γJ in place instead of
    // rebuilding the matrix at every setup.
    for (std::size_t i = 0; i < n; ++i) slot_of.emplace(std::pair{i, i}, 0);
    compiled.row_start.assign(n + 1, 0);
    std::size_t slot = 0;
    for (auto& [position, data_slot] : slot_of) {
      data_slot = slot++;
      compiled.column_index.push_back(static_cast<sunindextype>(position.second));
      ++compiled.row_start[position.first + 1];
    }
    for (std::size_t i = 0; i < n; ++i) compiled.row_start[i + 1] += compiled.row_start[i];
  }
  compiled.jacobian_start.push_back(0);
  for (std::size_t r = 0; r < model.reactions.size(); ++r) {
    for (std::size_t e = entry_start[r]; e < entry_start[r + 1]; ++e) {
      const Entry& entry = entries[e];
      compiled.jacobian_slot.push_back(compiled.sparse ? slot_of.at({entry.row, entry.column})
                                                       : entry.column * n + entry.row);  // column-major
      compiled.jacobian_coefficient.push_back(entry.coefficient);
      compiled.jacobian_column.push_back(entry.place);
    }
    compiled.jacobian_start.push_back(compiled.jacobian_slot.size());
  }
  return compiled;
}

double rate_of(const CompiledModel& model, std::size_t r, const double* c) {
  const std::size_t b = model.second[r];
  const double rate = model.k[r] * c[model.first[r]];
  return b == CompiledModel::NONE ? rate : rate * c[b];
}

int right_hand_side(sunrealtype, N_Vector y, N_Vector ydot, void* data) {
  const CompiledModel& model = *static_cast<const CompiledModel*>(data);
  const double* c = N_VGetArrayPointer(y);
  double* dc = N_VGetArrayPointer(ydot);
  std::fill(dc, dc + model.species, 0.0);
  for (std::size_t r = 0; r < model.k.size(); ++r) {
    const double rate = rate_of(model, r, c);
    for (std::size_t s = model.stoichiometry_start[r]; s < model.stoichiometry_start[r + 1]; ++s)
      dc[model.stoichiometry_species[s]] += model.stoichiometry_coefficient[s] * rate;
  }
  return 0;
}

int jacobian(sunrealtype, N_Vector y, N_Vector, SUNMatrix matrix, void* data, N_Vector, N_Vector, N_Vector) {
  const CompiledModel& model = *static_cast<const CompiledModel*>(data);
  const double* c = N_VGetArrayPointer(y);
  double* values = nullptr;
  if (model.sparse) {
    std::copy(model.row_start.begin(), model.row_start.end(), SUNSparseMatrix_IndexPointers(matrix));
    std::copy(model.column_index.begin(), model.column_index.end(), SUNSparseMatrix_IndexValues(matrix));
    values = SUNSparseMatrix_Data(matrix);
    std::fill(values, values + model.column_index.size(), 0.0);
  } else {
    values = SUNDenseMatrix_Data(matrix);
    std::fill(values, values + model.species * model.species, 0.0);
  }
  for (std::size_t r = 0; r < model.k.size(); ++r) {
    const std::size_t a = model.first[r], b = model.second[r];
    // ∂r/∂c_a and ∂r/∂c_b: k; 2k·c_a for A + A; k·c_b and k·c_a for A + B.
    double d_first = model.k[r], d_second = 0.0;
    if (b == a) {
      d_first = 2.0 * model.k[r] * c[a];
    } else if (b != CompiledModel::NONE) {
      d_first = model.k[r] * c[b];
      d_second = model.k[r] * c[a];
    }
    for (std::size_t e = model.jacobian_start[r]; e < model.jacobian_start[r + 1]; ++e)
      values[model.jacobian_slot[e]] +=
          model.jacobian_coefficient[e] * (model.jacobian_column[e] == 0 ? d_first : d_second);
  }
  return 0;
}

sunrealtype weighted_sum_of_squares_operation(N_Vector x, N_Vector w) {
  return weighted_sum_of_squares(N_VGetArrayPointer(x), N_VGetArrayPointer(w),
                                 static_cast<std::size_t>(N_VGetLength(x)));
}

sunrealtype weighted_rms_norm_operation(N_Vector x, N_Vector w) {
  return std::sqrt(weighted_sum_of_squares_operation(x, w) / static_cast<double>(N_VGetLength(x)));
}

// The SUNDIALS objects of one integration, freed in reverse order.
class CvodeSession {
 public:
  CvodeSession() { SUNContext_Create(nullptr, &context); }
  ~CvodeSession() {
    if (memory) CVodeFree(&memory);
    if (solver) SUNLinSolFree(solver);
    if (matrix) SUNMatDestroy(matrix);
    if (constraints) N_VDestroy(constraints);
    if (state) N_VDestroy(state);
    SUNContext_Free(&context);
  }
  CvodeSession(const CvodeSession&) = delete;
  CvodeSession& operator=(const CvodeSession&) = delete;

  SUNContext context = nullptr;
  N_Vector state = nullptr;
  N_Vector constraints = nullptr;
  SUNMatrix matrix = nullptr;
  SUNLinearSolver solver = nullptr;
  void* memory = nullptr;
};

std::string cvode_failure(int flag, double time) {
  // CVODE allocates the name with malloc, and the caller frees it.
  const std::unique_ptr<char, decltype(&std::free)> name(CVodeGetReturnFlagName(flag), &std::free);
  return std::string("the solver failed at t = ") + format_general6(time) + " s (" + name.get() +
         "; try a smaller --rtol or --atol)";
}

// A conserved total that drifted past the tolerance, as the failure says it.
std::optional<std::string> conservation_failure(const KineticModel& model, const Integration& integration,
                                                const IntegrationSettings& settings) {
  const std::vector<double>& initial = model.initial_concentrations;
  for (const std::vector<double>& weights : conserved_totals(model)) {
    double total_initial = 0.0, scale = 0.0, weight_sum = 0.0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
      total_initial += weights[i] * initial[i];
      scale += std::fabs(weights[i] * initial[i]);
      weight_sum += std::fabs(weights[i]);
    }
    const double allowed = settings.rtol * scale + settings.atol_molar * weight_sum;
    for (std::size_t t = 0; t < integration.times.size(); ++t) {
      double total = 0.0;
      for (std::size_t i = 0; i < weights.size(); ++i) total += weights[i] * integration.concentrations[i][t];
      if (std::fabs(total - total_initial) > allowed)
        return "a total that the stoichiometry conserves changed from " + format_general6(total_initial) + " M to " +
               format_general6(total) + " M by t = " + format_general6(integration.times[t]) +
               " s, beyond the tolerance: the solver failed";
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<double> output_times(const IntegrationSettings& settings) {
  const std::size_t n = std::max<std::size_t>(settings.points, 2);
  std::vector<double> times(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double fraction = static_cast<double>(i) / static_cast<double>(n - 1);
    times[i] = settings.scale == TimeScale::linear ? settings.end_time_s * fraction
                                                   : settings.end_time_s * std::pow(10.0, -9.0 * (1.0 - fraction));
  }
  times.back() = settings.end_time_s;
  return times;
}

Integration integrate_network(const KineticModel& model, const IntegrationSettings& settings,
                              const IntegrationProgress& progress) {
  Integration result;
  result.times = output_times(settings);
  const std::size_t n = model.species_names.size();
  result.concentrations.assign(n, std::vector<double>(result.times.size(), 0.0));
  CompiledModel compiled = compile(model);
  result.statistics.method = compiled.sparse ? "CVODE BDF, Newton, KLU sparse" : "CVODE BDF, Newton, dense";

  CvodeSession cvode;
  const auto size = static_cast<sunindextype>(n);
  cvode.state = N_VNew_Serial(size, cvode.context);
  // CVODE's vectors are clones of the state and share its operations.
  if (cvode.state) {
    use_serial_vector_operations(cvode.state);
    cvode.state->ops->nvwsqrsumlocal = weighted_sum_of_squares_operation;
    cvode.state->ops->nvwrmsnorm = weighted_rms_norm_operation;
  }
  std::copy(model.initial_concentrations.begin(), model.initial_concentrations.end(), N_VGetArrayPointer(cvode.state));
  if (compiled.sparse) {
    cvode.matrix =
        SUNSparseMatrix(size, size, static_cast<sunindextype>(std::max<std::size_t>(compiled.column_index.size(), 1)),
                        CSR_MAT, cvode.context);
    if (cvode.matrix) use_sparse_matrix_operations(cvode.matrix);
    cvode.solver = SUNLinSol_KLU(cvode.state, cvode.matrix, cvode.context);
    // AMD keeps the fill of a network's factors lowest: on 1,000 species it
    // factorises 2.6 times faster than KLU's default COLAMD (docs/performance.md).
    if (cvode.solver) SUNLinSol_KLUSetOrdering(cvode.solver, 0);
  } else {
    cvode.matrix = SUNDenseMatrix(size, size, cvode.context);
    cvode.solver = SUNLinSol_Dense(cvode.state, cvode.matrix, cvode.context);
  }
  cvode.memory = CVodeCreate(CV_BDF, cvode.context);
  if (!cvode.state || !cvode.matrix || !cvode.solver || !cvode.memory) {
    result.failure = "the solver could not be set up";
    return result;
  }
  CVodeSetErrFile(cvode.memory, nullptr);  // failures are reported as results
  CVodeInit(cvode.memory, right_hand_side, 0.0, cvode.state);
  CVodeSStolerances(cvode.memory, settings.rtol, settings.atol_molar);
  CVodeSetUserData(cvode.memory, &compiled);
  CVodeSetLinearSolver(cvode.memory, cvode.solver, cvode.matrix);
  CVodeSetJacFn(cvode.memory, jacobian);
  CVodeSetMaxNumSteps(cvode.memory, 1000000);
  // No concentration below 0: CVODE retries a step that would leave one there
  // with a smaller one.
  cvode.constraints = N_VClone(cvode.state);
  N_VConst(1.0, cvode.constraints);
  CVodeSetConstraints(cvode.memory, cvode.constraints);

  const double* state = N_VGetArrayPointer(cvode.state);
  double reached = 0.0;
  for (std::size_t t = 0; t < result.times.size(); ++t) {
    if (result.times[t] > reached) {
      const int flag = CVode(cvode.memory, result.times[t], cvode.state, &reached, CV_NORMAL);
      if (flag < 0) {
        result.failure = cvode_failure(flag, reached);
        break;
      }
    }
    for (std::size_t i = 0; i < n; ++i) {
      const double c = state[i];
      if (c < -settings.atol_molar) {
        result.failure = "a negative concentration of " + model.species_names[i] + ", " + format_general6(c) +
                         " M at t = " + format_general6(result.times[t]) +
                         " s: the solver failed (try a smaller --rtol or --atol)";
        break;
      }
      result.concentrations[i][t] = std::max(c, 0.0);
    }
    if (result.failure) break;
    if (progress && !progress(static_cast<double>(t + 1) / static_cast<double>(result.times.size()))) {
      result.cancelled = true;
      break;
    }
  }
  CVodeGetNumSteps(cvode.memory, &result.statistics.steps);
  CVodeGetNumJacEvals(cvode.memory, &result.statistics.jacobian_evaluations);
  if (!result.failure && !result.cancelled) result.failure = conservation_failure(model, result, settings);
  return result;
}

}  // namespace korvan
