#!/usr/bin/env python3
"""Writes a.log, b.log, ts.log and ab.log: made-up frequency jobs of an
association A + B -> AB through one transition state, in the layout of a
Gaussian 16 output, without geometries. Only the printed sums count."""

TEMPLATE = """ Entering Gaussian System, Link 0=g16
 Initial command:
 /opt/g16/l1.exe "/scratch/Gau-1.inp" -scrdir="/scratch/"
 ----------------------------------
 #p opt{ts} freq b3lyp/6-31g(d)
 ----------------------------------
 --------
 {title}
 --------
 Charge =  0 Multiplicity = 1
 SCF Done:  E(RHF) =  {scf:.6f}     A.U. after   10 cycles
 Alpha  occ. eigenvalues --  -19.13753  -0.99774  -0.51806  -0.37086  -0.29180
 Alpha virt. eigenvalues --    0.06432   0.14896
{imaginary} Frequencies -- {f1:11.4f}              1727.3648              3849.1139
 - Thermochemistry -
 Temperature   298.150 Kelvin.  Pressure   1.00000 Atm.
 Zero-point correction=                           0.021015 (Hartree/Particle)
 Thermal correction to Energy=                    0.023850
 Thermal correction to Enthalpy=                  0.024794
 Thermal correction to Gibbs Free Energy=         0.003367
 Sum of electronic and zero-point Energies=        {zpe:12.6f}
 Sum of electronic and thermal Energies=           {energy:12.6f}
 Sum of electronic and thermal Enthalpies=         {enthalpy:12.6f}
 Sum of electronic and thermal Free Energies=      {gibbs:12.6f}
 Normal termination of Gaussian 16 at Thu Dec 24 01:00:00 2026.
"""

# title, SCF energy, first frequency (negative: the transition state), E+ZPE, E, H, G (Hartree)
SPECIES = {
    "a.log": ("reactant A", -50.021, 1595.3210, -50.000000, -49.997000, -49.996000, -50.010000),
    "b.log": ("reactant B", -40.021, 1495.3210, -40.000000, -39.997000, -39.996000, -40.020000),
    "ts.log": ("transition state A-B", -90.011, -850.4312, -89.990000, -89.987000, -89.986000, -90.015000),
    "ab.log": ("adduct AB", -90.041, 1395.3210, -90.020000, -90.017000, -90.016000, -90.045000),
}

for name, (title, scf, f1, zpe, energy, enthalpy, gibbs) in SPECIES.items():
    ts = f1 < 0
    imaginary = " ******    1 imaginary frequencies (negative Signs) ******\n" if ts else ""
    with open(name, "w", encoding="ascii") as file:
        file.write(TEMPLATE.format(ts="=(ts,calcfc)" if ts else "", title=title, scf=scf, f1=f1, zpe=zpe,
                                   energy=energy, enthalpy=enthalpy, gibbs=gibbs, imaginary=imaginary))
