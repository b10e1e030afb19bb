#pragma once
// The five formulas of the About window's Equations tab, as written there.

#include <QString>
#include <array>

namespace korvan::gui::testing_support {

inline const std::array<QString, 5> kAboutFormulas{
    QStringLiteral(
        R"($k_{\mathrm{TST}} \;=\; \kappa \,\frac{k_B\,T}{h}\,\exp\!\left(-\frac{\Delta G^{‡}}{R\,T}\right)$)"),
    QStringLiteral(
        R"($\Delta G_{\mathrm{corr}} \;=\; R\,T \,\ln\!\left(V_m^{\,\Delta \nu}\right),\qquad V_m \approx 0.08206\,T$)"),
    QStringLiteral(R"($D_i \;=\; \frac{k_B\,T}{6\pi\,\eta\,r_i},\quad D_{AB}=D_A+D_B$)"),
    QStringLiteral(R"($k_{\mathrm{diff}} \;=\; 4\pi\,N_A\,D_{AB}\,R_{\mathrm{rxn}}\cdot 1000$)"),
    QStringLiteral(
        R"($k_{\mathrm{eff}} \;=\; \frac{k_{\mathrm{diff}}\;k_{\mathrm{TST}}}{k_{\mathrm{diff}}+k_{\mathrm{TST}}}$)"),
};

}  // namespace korvan::gui::testing_support
