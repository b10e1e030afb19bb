#pragma once
// The formulas of the About window's Equations tab, as written there.

#include <QString>
#include <array>

namespace korvan::gui::testing_support {

inline const std::array<QString, 11> kAboutFormulas{
    QStringLiteral(
        R"($k_{\mathrm{TST}} \;=\; \kappa \,\frac{k_B\,T}{h}\,\exp\!\left(-\frac{\Delta G^{‡}}{R\,T}\right)$)"),
    QStringLiteral(
        R"($\Delta G_{\mathrm{corr}} \;=\; R\,T \,\ln\!\left(V_m^{\,\Delta \nu}\right),\qquad V_m \approx 0.08206\,T$)"),
    QStringLiteral(R"($D_i \;=\; \frac{k_B\,T}{6\pi\,\eta\,r_i},\quad D_{AB}=D_A+D_B$)"),
    QStringLiteral(R"($k_{\mathrm{diff}} \;=\; 4\pi\,N_A\,D_{AB}\,R_{\mathrm{rxn}}\cdot 1000$)"),
    QStringLiteral(
        R"($k_{\mathrm{eff}} \;=\; \frac{k_{\mathrm{diff}}\;k_{\mathrm{TST}}}{k_{\mathrm{diff}}+k_{\mathrm{TST}}}$)"),
    QStringLiteral(R"($\kappa \;=\; \frac{e^{\Delta V_1/k_B T}}{k_B T}\int_0^{\infty} P(E)\,e^{-E/k_B T}\,dE$)"),
    QStringLiteral(
        R"($\alpha_{1,2} \;=\; \frac{2\pi\,\Delta V_{1,2}}{h\,\nu^{‡}},\qquad u \;=\; \frac{h\,\nu^{‡}}{k_B\,T}$)"),
    QStringLiteral(R"($\kappa_{\mathrm{W}} \;=\; 1+\frac{u^2}{24}$)"),
    QStringLiteral(R"($\Delta G_{\mathrm{cage}} \;=\; R\,T\left[\ln\!\left(n\,10^{2n-2}\right)-(n-1)\right]$)"),
    QStringLiteral(
        R"($S_i \;=\; w_i\,S_{\mathrm{vib},i}+(1-w_i)\,S_{\mathrm{rot},i},\qquad w_i \;=\; \frac{1}{1+(\nu_0/\nu_i)^4}$)"),
    QStringLiteral(R"($U_i \;=\; w_i\,U_{\mathrm{vib},i}+(1-w_i)\,\frac{R\,T}{2}$)"),
};

}  // namespace korvan::gui::testing_support
