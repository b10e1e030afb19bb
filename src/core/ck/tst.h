#pragma once
// The Eckart tunnelling factor, integrated with a 40-point Gauss-Legendre rule.

#include <array>
#include <limits>
#include <optional>

namespace korvan::CK {

class tst {
 public:
  static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

  // Calls calculate when at least one argument is given (the others NaN).
  explicit tst(std::optional<double> DELZPE = std::nullopt, std::optional<double> BARRZPE = std::nullopt,
               std::optional<double> FREQ = std::nullopt, std::optional<double> TEMP = std::nullopt);

  // DELZPE: ZPE-corrected reaction energy, BARRZPE: ZPE-corrected barrier (kcal/mol);
  // FREQ: magnitude of the imaginary frequency (cm-1); TEMP: temperature (K).
  // Throws EngineError.
  void calculate(double DELZPE, double BARRZPE, double FREQ, double TEMP);

  // The constants the Eckart calculation was defined with (CODATA 1986, as
  // the method's program has them), kept so its kappa stays as published;
  // core/thermo/physical_constants.h holds CODATA 2018 for everything else.
  static constexpr double AV = 6.0221367e+23;
  static constexpr double HPLANCK = 6.6260755e-34;
  static constexpr double CLUZ = 29979246000.0;
  static constexpr double BOLZ = 1.380658e-23;
  static constexpr double CAL = 4184.0;

  std::array<double, 40> Y{};
  std::array<double, 40> w{};

  double ALPH1 = NaN;
  double ALPH2 = NaN;
  double U = NaN;
  double Kappa = NaN;
};

}  // namespace korvan::CK
