#pragma once
// One pathway run: the species, the conditions and the results.

#include <memory>
#include <string>

#include "core/ck/tst.h"
#include "core/engine/engine_error.h"
#include "core/gaussian/estructura.h"

namespace korvan {

inline constexpr double HARTREE_TO_KCAL = 627.5095;
inline constexpr double R_GAS_KCAL = 0.001987;
inline constexpr double KB = 1.380649e-23;
inline constexpr double NA = 6.02214076e+23;
inline constexpr double PI = 3.141592653589793;
inline constexpr double ANGSTROM_TO_M = 1e-10;

class Ejecucion {
 public:
  // Shared read-only with the species slots; absent species are null.
  using Species = std::shared_ptr<const Estructura>;

  // Throws exception_tunnel when transition_rate is null.
  explicit Ejecucion(std::string title = "Title", Species react_1 = nullptr, Species react_2 = nullptr,
                     Species transition_rate = nullptr, Species product_1 = nullptr, Species product_2 = nullptr,
                     bool cage_efects = false, bool diffusion = false, std::string solvent = "",
                     double radius_1 = NaN, double radius_2 = NaN, double reaction_distance = NaN,
                     double degen = NaN, bool print_data = false, double visc_custom = NaN);

  // Computes the results in place; throws EngineError.
  void run();
  // 1 or 2: the reactants the rate constant is for (s-1 or M-1 s-1). A
  // reactant that is absent or has no free energy does not count.
  int reactant_count() const;
  // The solvent's viscosity, Pa s; NaN for an unknown solvent.
  double visc() const;

  std::string pathway;
  std::string title;
  Species React_1;  // never null after construction: absent species are empty structures
  Species React_2;
  Species transition_rate;
  Species Product_1;
  Species product_2;
  double frequency_negative = NaN;
  double temp = NaN;
  bool cage_efects = false;
  bool diffusion = false;
  std::string solvent;
  double radius_1 = NaN;
  double radius_2 = NaN;
  double reaction_distance = NaN;
  double degeneracy = NaN;
  bool PrintData = false;
  double visc_custom = NaN;

  double dH_react = NaN;
  double dHact = NaN;
  double Zreact = NaN;
  double Zact = NaN;
  double Greact = NaN;
  double Gact = NaN;
  double rateCte = NaN;

  CK::tst CalcularTunel;
  double Kappa = NaN;
  bool warn_negative_Gact = false;
};

}  // namespace korvan
