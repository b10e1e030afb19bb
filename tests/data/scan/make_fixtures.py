#!/usr/bin/env python3
"""Writes reactant.log, ts.log and product.log: frequency jobs of a made-up
isomerisation of a triatomic N-O-N molecule, in the layout of a Gaussian 16
output, small enough to read. The printed thermochemistry is evaluated here,
independently of Korvan, by the ideal-gas, rigid-rotor, harmonic-oscillator
formulas (J. W. Ochterski, "Thermochemistry in Gaussian", 2000) with CODATA
2018 constants, at 298.15 K and 1 atm."""
import math

h, k, c = 6.62607015e-34, 1.380649e-23, 2.99792458e10
amu, hartree, atm = 1.66053906660e-27, 4.3597447222071e-18, 101325.0
MASSES = [14.00307, 15.99491, 14.00307]
T = 298.15


def corrections(frequencies, rotational_temperatures, mass):
    kT = k * T / hartree
    thetas = [h * c * f / k for f in frequencies if f > 0]
    zpe = sum(t / 2 for t in thetas) * k / hartree
    e_vib = sum(t * (0.5 + 1 / math.expm1(t / T)) for t in thetas) * k / hartree
    s_vib = sum((t / T) / math.expm1(t / T) - math.log(-math.expm1(-t / T)) for t in thetas)
    q_trans = (2 * math.pi * mass * amu * k * T / h**2) ** 1.5 * k * T / atm
    s_trans = math.log(q_trans) + 2.5
    a, b, c_rot = rotational_temperatures
    s_rot = math.log(math.sqrt(math.pi) * T**1.5 / math.sqrt(a * b * c_rot)) + 1.5  # symmetry number 1
    energy = e_vib + 3 * kT
    enthalpy = energy + kT
    return zpe, energy, enthalpy, enthalpy - kT * (s_trans + s_rot + s_vib)


SPECIES = {
    "reactant.log": ("reactant X", -590.123456, [320.5, 845.2, 1810.7], [2.95, 0.2451, 0.2262]),
    "ts.log": ("transition state X-Y", -590.090012, [-650.3, 410.8, 1620.4], [3.10, 0.2380, 0.2210]),
    "product.log": ("product Y", -590.131987, [298.0, 900.3, 1750.9], [2.80, 0.2500, 0.2310]),
}

for name, (title, electronic, frequencies, rotational) in SPECIES.items():
    zpe, energy, enthalpy, gibbs = corrections(frequencies, rotational, sum(MASSES))
    ts = frequencies[0] < 0
    lines = [
        " Entering Gaussian System, Link 0=g16",
        " Initial command:",
        ' /opt/g16/l1.exe "/scratch/Gau-1.inp" -scrdir="/scratch/"',
        " ----------------------------------",
        " #p opt%s freq b3lyp/6-31g(d)" % ("=(ts,calcfc)" if ts else ""),
        " ----------------------------------",
        " --------",
        " " + title,
        " --------",
        " Charge =  0 Multiplicity = 1",
        " SCF Done:  E(RB3LYP) =  %.9f     A.U. after   10 cycles" % electronic,
        " Alpha  occ. eigenvalues --  -19.13753  -0.99774  -0.51806",
        " Alpha virt. eigenvalues --    0.06432   0.14896",
    ]
    if ts:
        lines.append(" ******    1 imaginary frequencies (negative Signs) ****** ")
    lines += [
        " Frequencies -- %10.4f %22.4f %22.4f" % tuple(frequencies),
        " -------------------",
        " - Thermochemistry -",
        " -------------------",
        " Temperature   298.150 Kelvin.  Pressure   1.00000 Atm.",
    ]
    for i, (number, mass) in enumerate(zip([7, 8, 7], MASSES), 1):
        lines.append(" Atom     %d has atomic number  %d and mass  %.5f" % (i, number, mass))
    lines += [
        " Molecular mass:    %.5f amu." % sum(MASSES),
        " Rotational symmetry number  1.",
        " Rotational temperatures (Kelvin) %12.5f %11.5f %11.5f" % tuple(rotational),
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
        " Normal termination of Gaussian 16 at Thu Dec 24 01:00:00 2026.",
    ]
    with open(name, "w") as out:
        out.write("\n".join(lines) + "\n")
