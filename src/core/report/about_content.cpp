#include "core/report/about_content.h"

#include <string>

#include "core/version.h"

namespace korvan {

namespace {

AboutContent make_content() {
  AboutContent s;
  s.program_name = "Korvan";
  s.version_label = "Version " + std::string(VERSION);
  s.overview_lines = {
      // One line of the overview, in three pieces.
      // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
      "Korvan is a scientific interface that estimates reaction rate constants from quantum-chemical "
      "data. It reads Gaussian and ORCA output files (.log/.out), takes each species' thermochemistry "
      "(or computes it from the job's frequencies) and computes:",
      " • Reaction Gibbs free energy (ΔG)",
      " • Activation Gibbs free energy (ΔG‡)",
      " • Rate constants via Transition State Theory (TST / Eyring), with an Eckart tunneling correction",
      "Optional corrections include cage effects and the diffusion-controlled limit (Smoluchowski, with "
      "the Collins–Kimball effective rate) for bimolecular processes.",
      "",
      "Key Inputs per species",
      " • Thermal free enthalpies (G), Zero-point energies (ZPE)",
      " • Imaginary frequency of the transition state (|ν‡|)",
      " • Temperature (K)",
      "",
      "Tools",
      " • Temperature range: k(T) over a range of temperatures with Eckart, Wigner or no tunnelling, "
      "quasi-harmonic entropy (Grimme, Truhlar) and enthalpy (Head-Gordon), and Arrhenius, "
      "modified-Arrhenius and Eyring fits",
      " • Energy profile: the pathway's free energies or enthalpies as a diagram",
      "",
      "Notes",
      " • Energies are converted as needed (1 Hartree = 627.5095 kcal·mol⁻¹).",
      " • κ (tunneling factor) is computed from an Eckart barrier fitted to |ν‡| and the ZPE-corrected "
      "barrier heights.",
  };
  s.equations = {
      {"Eyring (TST):",
       {R"($k_{\mathrm{TST}} \;=\; \kappa \,\frac{k_B\,T}{h}\,\exp\!\left(-\frac{\Delta G^{‡}}{R\,T}\right)$)"}},
      {"Standard-state correction (1 M):",
       {R"($\Delta G_{\mathrm{corr}} \;=\; R\,T \,\ln\!\left(V_m^{\,\Delta \nu}\right),\qquad V_m \approx 0.08206\,T$)"}},
      {"Diffusion and effective rate (bimolecular):",
       {R"($D_i \;=\; \frac{k_B\,T}{6\pi\,\eta\,r_i},\quad D_{AB}=D_A+D_B$)",
        R"($k_{\mathrm{diff}} \;=\; 4\pi\,N_A\,D_{AB}\,R_{\mathrm{rxn}}\cdot 1000$)",
        R"($k_{\mathrm{eff}} \;=\; \frac{k_{\mathrm{diff}}\;k_{\mathrm{TST}}}{k_{\mathrm{diff}}+k_{\mathrm{TST}}}$)"}},
      {"Eckart tunnelling (barrier heights ΔV₁, ΔV₂ over E + ZPE; P(E) the Eckart transmission):",
       {R"($\kappa \;=\; \frac{e^{\Delta V_1/k_B T}}{k_B T}\int_0^{\infty} P(E)\,e^{-E/k_B T}\,dE$)",
        R"($\alpha_{1,2} \;=\; \frac{2\pi\,\Delta V_{1,2}}{h\,\nu^{‡}},\qquad u \;=\; \frac{h\,\nu^{‡}}{k_B\,T}$)"}},
      {"Wigner tunnelling:", {R"($\kappa_{\mathrm{W}} \;=\; 1+\frac{u^2}{24}$)"}},
      {"Cage effects (n reactants, subtracted from ΔG‡):",
       {R"($\Delta G_{\mathrm{cage}} \;=\; R\,T\left[\ln\!\left(n\,10^{2n-2}\right)-(n-1)\right]$)"}},
      {"Quasi-harmonic entropy (Grimme) and enthalpy (Head-Gordon), cutoff ν₀; Truhlar: ν below ν₀ counts as ν₀:",
       {R"($S_i \;=\; w_i\,S_{\mathrm{vib},i}+(1-w_i)\,S_{\mathrm{rot},i},\qquad w_i \;=\; \frac{1}{1+(\nu_0/\nu_i)^4}$)",
        R"($U_i \;=\; w_i\,U_{\mathrm{vib},i}+(1-w_i)\,\frac{R\,T}{2}$)"}},
  };
  // Placeholders: example journals and the DOI prefix 10.5555 reserved for examples.
  s.velmora = {
      "The Korvan developers. Velmora: a protocol for rate constants of elementary reaction steps "
      "from quantum-chemical free energies. Journal of Example Chemistry 2024, 12, 101234.",
      "10.5555/korvan.2024.101234",
      "https://doi.org/10.5555/korvan.2024.101234",
      "",
  };
  s.tesquin = {
      "The Korvan developers. The Tesquin methodology: Eckart tunnelling and diffusion limits in "
      "transition state theory. Example Reviews in Kinetics 2023, 7(3), 45–58.",
      "10.5555/korvan.2023.0045",
      "https://doi.org/10.5555/korvan.2023.0045",
      "https://example.org/journals/example-reviews-in-kinetics/7/3/45",
  };
  s.funding =
      "This work was supported by the Example Science Programme through the project "
      "Korvan: reaction rate constants from quantum chemistry.";
  s.developers = {
      {"Engine maintainer", "Engine", "engine@example.org"},
      {"Interface maintainer", "Interface", "interface@example.org"},
      {"User support", "Support", "support@example.org"},
  };
  s.repository_link = "https://example.org/korvan/source";
  s.velmora_link = "https://example.org/korvan/velmora";
  s.tesquin_link = s.tesquin.publisher_link;
  return s;
}

}  // namespace

const AboutContent& about_content() {
  static const AboutContent content = make_content();
  return content;
}

}  // namespace korvan
