#include "gui/about/about_settings.h"

namespace korvan::gui {

namespace {

AboutSettings make_settings() {
  AboutSettings s;
  s.program_name = QStringLiteral("Korvan");
  s.version_label = QStringLiteral("Version 2.0");
  s.overview_lines = {
      QStringLiteral("Korvan is a scientific interface that estimates reaction rate constants from quantum-chemical "
                     "data. It parses Gaussian output files (.log/.out) to extract thermochemical quantities and "
                     "computes:"),
      QStringLiteral(" • Reaction Gibbs free energy (ΔG)"),
      QStringLiteral(" • Activation Gibbs free energy (ΔG‡)"),
      QStringLiteral(" • Rate constants via Transition State Theory (TST / Eyring), with a tunneling correction "
                     "(CK.tst)"),
      QStringLiteral("Optional corrections include cage effects and the diffusion-controlled limit (Smoluchowski) "
                     "for bimolecular processes."),
      QString(),
      QStringLiteral("Key Inputs per species"),
      QStringLiteral(" • Thermal free enthalpies (G), Zero-point energies (ZPE)"),
      QStringLiteral(" • Imaginary frequency of the transition state (|ν‡|)"),
      QStringLiteral(" • Temperature (K)"),
      QString(),
      QStringLiteral("Notes"),
      QStringLiteral(" • Gaussian energies are converted as needed (commonly 1 Hartree = 627.5095 kcal·mol⁻¹)."),
      QStringLiteral(" • κ (tunneling factor) is computed by the CK.tst module from |ν‡| and the ZPE-corrected "
                     "barrier."),
  };
  s.equations = {
      {QStringLiteral("Eyring (TST):"),
       {QStringLiteral(R"($k_{\mathrm{TST}} \;=\; \kappa \,\frac{k_B\,T}{h}\,\exp\!\left(-\frac{\Delta G^{‡}}{R\,T}\right)$)")}},
      {QStringLiteral("Standard-state correction (1 M):"),
       {QStringLiteral(R"($\Delta G_{\mathrm{corr}} \;=\; R\,T \,\ln\!\left(V_m^{\,\Delta \nu}\right),\qquad V_m \approx 0.08206\,T$)")}},
      {QStringLiteral("Diffusion and effective rate (bimolecular):"),
       {QStringLiteral(R"($D_i \;=\; \frac{k_B\,T}{6\pi\,\eta\,r_i},\quad D_{AB}=D_A+D_B$)"),
        QStringLiteral(R"($k_{\mathrm{diff}} \;=\; 4\pi\,N_A\,D_{AB}\,R_{\mathrm{rxn}}\cdot 1000$)"),
        QStringLiteral(R"($k_{\mathrm{eff}} \;=\; \frac{k_{\mathrm{diff}}\;k_{\mathrm{TST}}}{k_{\mathrm{diff}}+k_{\mathrm{TST}}}$)")}},
  };
  // Placeholders: example journals and the DOI prefix 10.5555 reserved for examples.
  s.velmora = {
      QStringLiteral("The Korvan developers. Velmora: a protocol for rate constants of elementary reaction steps "
                     "from quantum-chemical free energies. Journal of Example Chemistry 2024, 12, 101234."),
      QStringLiteral("10.5555/korvan.2024.101234"),
      QStringLiteral("https://doi.org/10.5555/korvan.2024.101234"),
      QString(),
  };
  s.tesquin = {
      QStringLiteral("The Korvan developers. The Tesquin methodology: Eckart tunnelling and diffusion limits in "
                     "transition state theory. Example Reviews in Kinetics 2023, 7(3), 45–58."),
      QStringLiteral("10.5555/korvan.2023.0045"),
      QStringLiteral("https://doi.org/10.5555/korvan.2023.0045"),
      QStringLiteral("https://example.org/journals/example-reviews-in-kinetics/7/3/45"),
  };
  s.funding = QStringLiteral("This work was supported by the Example Science Programme through the project "
                             "Korvan: reaction rate constants from quantum chemistry.");
  s.developers = {
      {QStringLiteral("Engine maintainer"), QStringLiteral("Engine"), QStringLiteral("engine@example.org")},
      {QStringLiteral("Interface maintainer"), QStringLiteral("Interface"), QStringLiteral("interface@example.org")},
      {QStringLiteral("User support"), QStringLiteral("Support"), QStringLiteral("support@example.org")},
  };
  s.repository_link = QStringLiteral("https://example.org/korvan/source");
  s.velmora_link = QStringLiteral("https://example.org/korvan/velmora");
  s.tesquin_link = s.tesquin.publisher_link;
  return s;
}

}  // namespace

const AboutSettings& about_settings() {
  static const AboutSettings settings = make_settings();
  return settings;
}

}  // namespace korvan::gui
