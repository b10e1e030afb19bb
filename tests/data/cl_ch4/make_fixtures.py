#!/usr/bin/env python3
"""Writes methane.log, ts.log, hydrogen_chloride.log and methyl.log: frequency
jobs of Cl + CH4 -> HCl + CH3 in the layout of a Gaussian 16 output, with
made-up energies and frequencies of the right size and symmetric geometries
(CH4 Td, the Cl...H...CH3 transition state C3v, HCl, planar CH3 D3h). As in
the public files of this reaction, the transition state prints sigma = 1.
The chlorine atom is ../atoms/chlorine_single_point.log, a single point.

The printed thermochemistry, and with --expected the pathway's free energies
that a run with Korvan's own thermochemistry must give, are evaluated here,
independently of Korvan, by the ideal-gas, rigid-rotor, harmonic-oscillator
formulas (J. W. Ochterski, "Thermochemistry in Gaussian", 2000; Sackur-Tetrode
translation) with CODATA 2018 constants at 298.15 K and 1 atm, and the Cl 2P
levels of the NIST Atomic Spectra Database (2P3/2 0, 2P1/2 882.352 cm-1)."""
import math
import sys

h, k, c = 6.62607015e-34, 1.380649e-23, 2.99792458e10
amu, hartree, atm, NA = 1.66053906660e-27, 4.3597447222071e-18, 101325.0, 6.02214076e23
T = 298.15
MASS = {1: 1.00783, 6: 12.0, 17: 34.96885}
SYMBOL = {1: "H", 6: "C", 17: "Cl"}

a = 1.0895 / math.sqrt(3)
r_ch3, z_ts = 1.079, -0.30
SPECIES = {
    "methane.log": dict(
        title="methane", charge_mult=(0, 1), energy=-40.518383, sigma=12,
        atoms=[(6, 0, 0, 0), (1, a, a, a), (1, -a, -a, a), (1, -a, a, -a), (1, a, -a, -a)],
        frequencies=[1340.0] * 3 + [1550.0] * 2 + [3030.0] + [3140.0] * 3),
    "ts.log": dict(
        title="Cl...H...CH3 transition state", charge_mult=(0, 2), energy=-500.645583, sigma=1,
        atoms=[(6, 0, 0, 0), (1, 0, 0, 1.40), (17, 0, 0, 2.85)]
        + [(1, 1.04 * math.cos(t), 1.04 * math.sin(t), z_ts) for t in (0, 2 * math.pi / 3, 4 * math.pi / 3)],
        frequencies=[-1210.0, 390.0, 390.0, 510.0, 1000.0, 1000.0, 1140.0, 1420.0, 1420.0, 3080.0, 3240.0, 3240.0]),
    "hydrogen_chloride.log": dict(
        title="hydrogen chloride", charge_mult=(0, 1), energy=-460.8007, sigma=1,
        atoms=[(17, 0, 0, 0), (1, 0, 0, 1.2746)], frequencies=[2990.0]),
    "methyl.log": dict(
        title="methyl radical", charge_mult=(0, 2), energy=-39.852383, sigma=6,
        atoms=[(6, 0, 0, 0)] + [(1, r_ch3 * math.cos(t), r_ch3 * math.sin(t), 0)
                                for t in (0, 2 * math.pi / 3, 4 * math.pi / 3)],
        frequencies=[530.0, 1400.0, 1400.0, 3100.0, 3280.0, 3280.0]),
}
CHLORINE_ENERGY = -460.136700000  # ../atoms/chlorine_single_point.log


def rotational_temperatures(atoms):
    """Theta = h^2 / (8 pi^2 I k) of the principal moments, K: one for a
    linear molecule, three otherwise."""
    masses = [MASS[z] for z, *_ in atoms]
    total = sum(masses)
    centre = [sum(m * p[i] for m, (_, *p) in zip(masses, atoms)) / total for i in range(3)]
    r = [[p[i] - centre[i] for i in range(3)] for _, *p in atoms]
    tensor = [[sum(m * ((sum(x * x for x in q) if i == j else 0) - q[i] * q[j]) for m, q in zip(masses, r))
               for j in range(3)] for i in range(3)]
    moments = sorted(eigenvalues(tensor))
    factor = h * h / (8 * math.pi ** 2 * k) / (amu * 1e-20)
    if moments[0] < 1e-8:
        return [factor / moments[2]]
    return [factor / m for m in moments]


def eigenvalues(m):
    """The eigenvalues of a symmetric 3x3 matrix (the trigonometric closed form)."""
    p1 = m[0][1] ** 2 + m[0][2] ** 2 + m[1][2] ** 2
    q = (m[0][0] + m[1][1] + m[2][2]) / 3
    p2 = sum((m[i][i] - q) ** 2 for i in range(3)) + 2 * p1
    p = math.sqrt(p2 / 6)
    if p < 1e-14:
        return [q, q, q]
    b = [[(m[i][j] - (q if i == j else 0)) / p for j in range(3)] for i in range(3)]
    det = (b[0][0] * (b[1][1] * b[2][2] - b[1][2] * b[2][1]) - b[0][1] * (b[1][0] * b[2][2] - b[1][2] * b[2][0])
           + b[0][2] * (b[1][0] * b[2][1] - b[1][1] * b[2][0]))
    phi = math.acos(max(-1.0, min(1.0, det / 2))) / 3
    e1 = q + 2 * p * math.cos(phi)
    e3 = q + 2 * p * math.cos(phi + 2 * math.pi / 3)
    return [e1, 3 * q - e1 - e3, e3]


def corrections(species, sigma, q_electronic):
    """ZPE, thermal E, H and G corrections, Hartree per particle."""
    kT = k * T / hartree
    thetas = [h * c * f / k for f in species["frequencies"] if f > 0]
    zpe = sum(t / 2 for t in thetas) * k / hartree
    e_vib = sum(t * (0.5 + 1 / math.expm1(t / T)) for t in thetas) * k / hartree
    s_vib = sum((t / T) / math.expm1(t / T) - math.log(-math.expm1(-t / T)) for t in thetas)
    mass = sum(MASS[z] for z, *_ in species["atoms"])
    s_trans = math.log((2 * math.pi * mass * amu * k * T / h ** 2) ** 1.5 * k * T / atm) + 2.5
    rot = rotational_temperatures(species["atoms"])
    if len(rot) == 1:
        s_rot, e_rot = math.log(T / (sigma * rot[0])) + 1, 1.0
    else:
        s_rot = math.log(math.sqrt(math.pi) * T ** 1.5 / (sigma * math.sqrt(rot[0] * rot[1] * rot[2]))) + 1.5
        e_rot = 1.5
    s_el = math.log(q_electronic)
    energy = e_vib + (1.5 + e_rot) * kT
    enthalpy = energy + kT
    return zpe, energy, enthalpy, enthalpy - kT * (s_trans + s_rot + s_vib + s_el), rot, mass


def chlorine_free_energy(q_electronic, electronic_energy_shift_hartree=0.0):
    """G of the chlorine atom: translation and the electronic levels."""
    kT = k * T / hartree
    s_trans = math.log((2 * math.pi * MASS[17] * amu * k * T / h ** 2) ** 1.5 * k * T / atm) + 2.5
    return CHLORINE_ENERGY + electronic_energy_shift_hartree + 2.5 * kT - kT * (s_trans + math.log(q_electronic))


def write(name, species):
    zpe, energy, enthalpy, gibbs, rot, mass = corrections(species, species["sigma"],
                                                          species["charge_mult"][1])
    electronic = species["energy"]
    ts = species["frequencies"][0] < 0
    lines = [
        " Entering Gaussian System, Link 0=g16",
        " Initial command:",
        ' /opt/g16/l1.exe "/scratch/Gau-1.inp" -scrdir="/scratch/"',
        " ----------------------------------",
        " #p opt%s freq ub3lyp/6-311+g(d,p)" % ("=(ts,calcfc)" if ts else ""),
        " ----------------------------------",
        " --------",
        " " + species["title"],
        " --------",
        " Charge =  %d Multiplicity = %d" % species["charge_mult"],
        "                         Standard orientation:",
        " ---------------------------------------------------------------------",
        " Center     Atomic      Atomic             Coordinates (Angstroms)",
        " Number     Number       Type             X           Y           Z",
        " ---------------------------------------------------------------------",
    ]
    for i, (z, x, y, zz) in enumerate(species["atoms"], 1):
        lines.append(" %6d %10d %11d %15.6f %11.6f %11.6f" % (i, z, 0, x, y, zz))
    lines += [
        " ---------------------------------------------------------------------",
        " SCF Done:  E(UB3LYP) =  %.9f     A.U. after   10 cycles" % electronic,
    ]
    if ts:
        lines.append(" ******    1 imaginary frequencies (negative Signs) ****** ")
    frequencies = species["frequencies"]
    for start in range(0, len(frequencies), 3):
        row = frequencies[start:start + 3]
        lines.append(" Frequencies --" + "".join(" %22.4f" % f if i else " %10.4f" % f for i, f in enumerate(row)))
    lines += [
        " -------------------",
        " - Thermochemistry -",
        " -------------------",
        " Temperature   298.150 Kelvin.  Pressure   1.00000 Atm.",
    ]
    for i, (z, *_) in enumerate(species["atoms"], 1):
        lines.append(" Atom     %d has atomic number %2d and mass  %.5f" % (i, z, MASS[z]))
    lines += [
        " Molecular mass:    %.5f amu." % mass,
        " Rotational symmetry number %2d." % species["sigma"],
        " Rotational temperatures (Kelvin)" + "".join(" %11.5f" % t for t in rot)
        if len(rot) == 3 else " Rotational temperature (Kelvin) %12.5f" % rot[0],
    ]
    if ts:
        lines.append("    1 imaginary frequencies ignored.")
    lines += [
        " Zero-point correction=                           %.6f (Hartree/Particle)" % zpe,
        " Thermal correction to Energy=                    %.6f" % energy,
        " Thermal correction to Enthalpy=                  %.6f" % enthalpy,
        " Thermal correction to Gibbs Free Energy=         %.6f" % gibbs,
        " Sum of electronic and zero-point Energies=          %.6f" % (electronic + zpe),
        " Sum of electronic and thermal Energies=             %.6f" % (electronic + energy),
        " Sum of electronic and thermal Enthalpies=           %.6f" % (electronic + enthalpy),
        " Sum of electronic and thermal Free Energies=        %.6f" % (electronic + gibbs),
        " Normal termination of Gaussian 16 at Sun Jan  3 12:00:00 2027.",
    ]
    with open(name, "w") as out:
        out.write("\n".join(lines) + "\n")


def expected():
    """The free energies of activation and reaction at the 1 M standard state,
    kcal/mol, as the run computes them from the species' G: Hartree at 627.5095
    kcal/mol, and R T ln(0.08206 T) with R = 0.001987 kcal/(mol K) from 1 atm
    to 1 M for the mole of gas lost on the way to the transition state."""
    F, R = 627.5095, 0.001987
    cm1 = h * c / hartree  # Hartree per cm^-1
    split = 882.352
    mean = 2 * split / 6  # the degeneracy-weighted mean of the 2P levels
    kT_cm1 = k * T / (h * c)
    q_nist = 4 * math.exp(mean / kT_cm1) + 2 * math.exp(-(split - mean) / kT_cm1)

    def g(name, sigma=None, q_el=None):
        s = SPECIES[name]
        corr = corrections(s, sigma or s["sigma"], q_el or s["charge_mult"][1])[3]
        return s["energy"] + corr

    for label, q_cl, ts_sigma in (("multiplicity", 2, 1), ("spin-orbit", q_nist, 1), ("spin-orbit, geometry", q_nist, 3)):
        g_cl = chlorine_free_energy(q_cl)
        reactants = g_cl + g("methane.log")
        g_act = F * (g("ts.log", sigma=ts_sigma) - reactants) - R * T * math.log(0.08206 * T)
        g_react = F * (g("hydrogen_chloride.log") + g("methyl.log") - reactants)
        print("%-22s q_el(Cl) = %.15g  dG# = %.15g  dG = %.15g" % (label, q_cl, g_act, g_react))
    del cm1


if __name__ == "__main__":
    if "--expected" in sys.argv:
        expected()
    else:
        for name, species in SPECIES.items():
            write(name, species)
