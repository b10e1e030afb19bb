#!/usr/bin/env python3
"""Writes the species of a made-up single electron transfer, in the layout of
a Gaussian 16 output, small enough to read:
    N2O(-) + NO2  ->  N2O  + NO2(-)
(react1.log, react2.log, prod1.log, prod2.log: optimisations with
frequencies), and the vertical single points: prod1 at react1's geometry
(vertical1.log), prod2 at react2's geometry (vertical2.log), and, for the
checks, prod1 at its own geometry (vertical1_moved.log) and a vertical with
react1's charge (vertical1_charge.log). The printed thermochemistry is
evaluated here, independently of Korvan, by the ideal-gas, rigid-rotor,
harmonic-oscillator formulas (J. W. Ochterski, "Thermochemistry in
Gaussian", 2000) with CODATA 2018 constants, at 298.15 K and 1 atm."""
import math

h, k, c = 6.62607015e-34, 1.380649e-23, 2.99792458e10
amu, hartree, atm = 1.66053906660e-27, 4.3597447222071e-18, 101325.0
MASS = {7: 14.00307, 8: 15.99491}
T = 298.15


def corrections(frequencies, rotational_temperatures, mass, multiplicity):
    kT = k * T / hartree
    thetas = [h * c * f / k for f in frequencies]
    zpe = sum(t / 2 for t in thetas) * k / hartree
    e_vib = sum(t * (0.5 + 1 / math.expm1(t / T)) for t in thetas) * k / hartree
    s_vib = sum((t / T) / math.expm1(t / T) - math.log(-math.expm1(-t / T)) for t in thetas)
    q_trans = (2 * math.pi * mass * amu * k * T / h**2) ** 1.5 * k * T / atm
    s_trans = math.log(q_trans) + 2.5
    a, b, c_rot = rotational_temperatures
    s_rot = math.log(math.sqrt(math.pi) * T**1.5 / math.sqrt(a * b * c_rot)) + 1.5  # symmetry number 1
    s_elec = math.log(multiplicity)
    energy = e_vib + 3 * kT
    enthalpy = energy + kT
    return zpe, energy, enthalpy, enthalpy - kT * (s_trans + s_rot + s_vib + s_elec)


# Bent triatomics in the xy plane: (atomic number, x, y), Å.
N2O_ANION = [(7, 0.0, 0.0), (8, 1.210, 0.0), (7, -0.560, 1.050)]
N2O = [(7, 0.0, 0.0), (8, 1.185, 0.0), (7, -0.420, 1.080)]
NO2 = [(8, 0.0, 0.0), (7, 1.195, 0.0), (8, 1.730, 1.070)]
NO2_ANION = [(8, 0.0, 0.0), (7, 1.250, 0.0), (8, 1.880, 1.010)]

# name: (title, charge, multiplicity, E, geometry, frequencies, rotational temperatures)
OPTIMISED = {
    "react1.log": ("N2O anion", -1, 2, -184.512345, N2O_ANION, [480.2, 1105.6, 1602.3], [2.41, 0.5012, 0.4149]),
    "react2.log": ("NO2 radical", 0, 2, -204.987654, NO2, [750.4, 1362.1, 1668.9], [11.52, 0.6230, 0.5911]),
    "prod1.log": ("N2O", 0, 1, -184.498765, N2O, [590.7, 1290.3, 2240.8], [2.65, 0.5120, 0.4290]),
    "prod2.log": ("NO2 anion", -1, 1, -205.035432, NO2_ANION, [790.1, 1270.5, 1330.2], [9.87, 0.6010, 0.5655]),
}
VERTICAL = {
    "vertical1.log": ("N2O at the anion's geometry", 0, 1, -184.480123, N2O_ANION),
    "vertical2.log": ("NO2 anion at the radical's geometry", -1, 1, -205.000000, NO2),
    "vertical1_moved.log": ("N2O at its own geometry", 0, 1, -184.498765, N2O),
    "vertical1_charge.log": ("N2O anion at its own geometry", -1, 2, -184.512345, N2O_ANION),
}


def header(route, title, charge, multiplicity, electronic, geometry):
    lines = [
        " Entering Gaussian System, Link 0=g16",
        " Initial command:",
        ' /opt/g16/l1.exe "/scratch/Gau-1.inp" -scrdir="/scratch/"',
        " ----------------------------------",
        " " + route,
        " ----------------------------------",
        " --------",
        " " + title,
        " --------",
        " Charge = %2d Multiplicity = %d" % (charge, multiplicity),
        "                         Standard orientation:                         ",
        " ---------------------------------------------------------------------",
        " Center     Atomic      Atomic             Coordinates (Angstroms)",
        " Number     Number       Type             X           Y           Z",
        " ---------------------------------------------------------------------",
    ]
    for i, (number, x, y) in enumerate(geometry, 1):
        lines.append(" %6d %10d %11d %15.6f %11.6f %11.6f" % (i, number, 0, x, y, 0.0))
    lines += [
        " ---------------------------------------------------------------------",
        " SCF Done:  E(UB3LYP) =  %.9f     A.U. after   12 cycles" % electronic,
    ]
    return lines


FOOTER = " Normal termination of Gaussian 16 at Sun Jan  3 15:00:00 2027."

for name, (title, charge, multiplicity, electronic, geometry, frequencies, rotational) in OPTIMISED.items():
    mass = sum(MASS[number] for number, _, _ in geometry)
    zpe, energy, enthalpy, gibbs = corrections(frequencies, rotational, mass, multiplicity)
    lines = header("#p opt freq ub3lyp/6-31+g(d)", title, charge, multiplicity, electronic, geometry)
    lines += [
        " Frequencies -- %10.4f %22.4f %22.4f" % tuple(frequencies),
        " -------------------",
        " - Thermochemistry -",
        " -------------------",
        " Temperature   298.150 Kelvin.  Pressure   1.00000 Atm.",
    ]
    for i, (number, _, _) in enumerate(geometry, 1):
        lines.append(" Atom     %d has atomic number  %d and mass  %.5f" % (i, number, MASS[number]))
    lines += [
        " Molecular mass:    %.5f amu." % mass,
        " Rotational symmetry number  1.",
        " Rotational temperatures (Kelvin) %12.5f %11.5f %11.5f" % tuple(rotational),
        " Zero-point correction=                           %.6f (Hartree/Particle)" % zpe,
        " Thermal correction to Energy=                    %.6f" % energy,
        " Thermal correction to Enthalpy=                  %.6f" % enthalpy,
        " Thermal correction to Gibbs Free Energy=         %.6f" % gibbs,
        " Sum of electronic and zero-point Energies=          %.6f" % (electronic + zpe),
        " Sum of electronic and thermal Energies=             %.6f" % (electronic + energy),
        " Sum of electronic and thermal Enthalpies=           %.6f" % (electronic + enthalpy),
        " Sum of electronic and thermal Free Energies=        %.6f" % (electronic + gibbs),
        FOOTER,
    ]
    with open(name, "w") as out:
        out.write("\n".join(lines) + "\n")

for name, (title, charge, multiplicity, electronic, geometry) in VERTICAL.items():
    lines = header("#p ub3lyp/6-31+g(d)", title, charge, multiplicity, electronic, geometry) + [FOOTER]
    with open(name, "w") as out:
        out.write("\n".join(lines) + "\n")
