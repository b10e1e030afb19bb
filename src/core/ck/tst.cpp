#include "core/ck/tst.h"

#include "core/engine/engine_error.h"
#include "core/math/checked_math.h"

namespace korvan::CK {
namespace {

constexpr double pi = 3.141592653589793;

// The 40-point Gauss-Legendre rule on [-1, 1], ascending, each node and weight
// rounded to seven decimals as the published tables give them.
constexpr std::array<double, 40> GAUSS_NODES = {
    -0.9982377, -0.9907262, -0.9772599, -0.9579168, -0.9328128, -0.9020988, -0.8659595, -0.8246122,
    -0.7783057, -0.7273183, -0.6719567, -0.6125539, -0.5494671, -0.4830758, -0.4137792, -0.3419941,
    -0.2681522, -0.1926976, -0.1160841, -0.0387724, 0.0387724,  0.1160841,  0.1926976,  0.2681522,
    0.3419941,  0.4137792,  0.4830758,  0.5494671,  0.6125539,  0.6719567,  0.7273183,  0.7783057,
    0.8246122,  0.8659595,  0.9020988,  0.9328128,  0.9579168,  0.9772599,  0.9907262,  0.9982377};

constexpr std::array<double, 40> GAUSS_WEIGHTS = {
    0.0045213, 0.0104983, 0.0164211, 0.0222458, 0.0279370, 0.0334602, 0.0387822, 0.0438709, 0.0486958, 0.0532278,
    0.0574398, 0.0613062, 0.0648040, 0.0679120, 0.0706116, 0.0728866, 0.0747232, 0.0761104, 0.0770398, 0.0775059,
    0.0775059, 0.0770398, 0.0761104, 0.0747232, 0.0728866, 0.0706116, 0.0679120, 0.0648040, 0.0613062, 0.0574398,
    0.0532278, 0.0486958, 0.0438709, 0.0387822, 0.0334602, 0.0279370, 0.0222458, 0.0164211, 0.0104983, 0.0045213};

}  // namespace

tst::tst(std::optional<double> DELZPE, std::optional<double> BARRZPE, std::optional<double> FREQ,
         std::optional<double> TEMP)
    : Y(GAUSS_NODES), w(GAUSS_WEIGHTS) {
  if (DELZPE || BARRZPE || FREQ || TEMP)
    calculate(DELZPE.value_or(NaN), BARRZPE.value_or(NaN), FREQ.value_or(NaN), TEMP.value_or(NaN));
}

void tst::calculate(double DELZPE, double BARRZPE, double FREQ, double TEMP) {
  using namespace korvan::checked;
  if (FREQ < 0) throw EngineError("The frequency must not have a sign.");

  ALPH1 = div(2.0 * pi * BARRZPE * CAL, AV * HPLANCK * CLUZ * FREQ);
  ALPH2 = div(2.0 * pi * (BARRZPE - DELZPE) * CAL, AV * HPLANCK * CLUZ * FREQ);
  U = div(HPLANCK * CLUZ * FREQ, BOLZ * TEMP);
  const double PI2 = 2.0 * pi;
  const double UPI2 = div(U, PI2);

  // A negative barrier, a reaction energy above the barrier or a negative
  // temperature takes the square root of a negative number somewhere below.
  try {
    const double inverse_root_1 = div(1.0, sqrt(ALPH1));
    const double inverse_root_2 = div(1.0, sqrt(ALPH2));
    const double C = 0.125 * pi * U * square(inverse_root_1 + inverse_root_2);
    const double V1 = UPI2 * ALPH1;
    const double V2 = UPI2 * ALPH2;
    const double D = 4.0 * ALPH1 * ALPH2 - square(pi);
    const double DF = D > 0.0 ? cosh(sqrt(D)) : std::cos(sqrt(-D));
    const double EZ = V2 >= V1 ? -V1 : -V2;
    const double EM = 0.5 * (U - EZ);
    const double EP = 0.5 * (U + EZ);

    Kappa = 0.0;
    for (std::size_t j = 0; j < Y.size(); ++j) {
      const double E = EM * Y[j] + EP;
      const double A1 = pi * sqrt(div(E + V1, C));
      const double A2 = pi * sqrt(div(E + V2, C));
      const double FP = cosh(A1 + A2);
      const double FM = cosh(A1 - A2);
      const double weighted = w[j] * exp(-E);
      Kappa = Kappa + div(weighted * (FP - FM), FP + DF);
    }
    const double above_barrier = exp(-U);
    Kappa = EM * Kappa + above_barrier;
  } catch (const MathDomainError&) {
    Kappa = NaN;
    throw EngineError("Energy barrier or imaginary frequency exceeded. Check it!");
  }
}

}  // namespace korvan::CK
