#!/usr/bin/env python3
"""Writes the fixtures of a thiolate / thiyl-radical self-exchange around a
real output of the corpus, p-toluenethiolate (TolS-, wB97X-D/6-311+G(d,p),
SMD N,N-dimethylacetamide, with its frequencies,
../shared/corpus/gaussian/goodvibes-examples/pes/TolS.log):

    TolS(-) + TolS(.)  ->  TolS(.) + TolS(-)

the single electron transfer by which an aryl thiolate, an antioxidant's
anion, reduces its own thiyl radical. The corpus has no thiyl radical, so
these are made up, in the layout of a Gaussian 16 output, small enough to read:
  tols_radical.log          TolS(.) optimised, with the anion's frequencies
                            and thermal corrections (whatever they are, they
                            cancel in a self-exchange: ΔG° = 0), on the
                            anion's geometry with the C-S bond 0.05 Å shorter;
  tols_radical_vertical.log TolS(.) at the anion's geometry (the corpus's,
                            last job), 0.0080 hartree above the radical;
  tols_anion_vertical.log   TolS(-) at the radical's geometry, 0.0075 hartree
                            above the corpus's anion.
Run from this folder: python3 make_thiolate_fixtures.py [path of TolS.log]."""
import math
import sys

CORPUS = "../../../../shared/corpus/gaussian/goodvibes-examples/pes/TolS.log"
ELECTRON_AFFINITY = 0.0907  # hartree, E(TolS.) - E(TolS-): some 2.47 eV
RADICAL_RELAXATION = 0.0080  # hartree, E(TolS. at the anion's geometry) - E(TolS.)
ANION_RELAXATION = 0.0075  # hartree, E(TolS- at the radical's geometry) - E(TolS-)
BOND_SHORTENING = 0.05  # Å, C-S of the radical against the anion's

lines = open(sys.argv[1] if len(sys.argv) > 1 else CORPUS, encoding="latin-1").read().splitlines()
last_job = max(i for i, line in enumerate(lines) if "Initial command:" in line or line.startswith(" #N Geom=AllCheck"))
job = lines[last_job:]


def block_after(title):
    start = max(i for i, line in enumerate(job) if title in line) + 5
    atoms = []
    for line in job[start:]:
        if line.startswith(" ----"):
            return atoms
        fields = line.split()
        atoms.append((int(fields[1]), *map(float, fields[3:6])))


ANION = block_after("Standard orientation:")
anion_energy = float(next(line for line in reversed(job) if "SCF Done:" in line).split()[4])
frequency_lines = [line for line in job if line.startswith(" Frequencies --")]
start = next(i for i, line in enumerate(job) if line.startswith(" Temperature ") and "Kelvin." in line)
thermo = job[start:next(i for i, line in enumerate(job) if "Sum of electronic and thermal Free Energies" in line)]
corrections = {name: float(line.split()[-1 if name != "Zero-point correction=" else -2])
               for line in thermo for name in ("Zero-point correction=", "Thermal correction to Energy=",
                                                "Thermal correction to Enthalpy=",
                                                "Thermal correction to Gibbs Free Energy=") if name in line}

# The radical: S moved along the bond towards its carbon.
sulfur = next(i for i, atom in enumerate(ANION) if atom[0] == 16)
carbon = min((i for i, atom in enumerate(ANION) if atom[0] == 6),
             key=lambda i: math.dist(ANION[i][1:], ANION[sulfur][1:]))
bond = [s - c for s, c in zip(ANION[sulfur][1:], ANION[carbon][1:])]
length = math.hypot(*bond)
RADICAL = list(ANION)
RADICAL[sulfur] = (16, *[c + b * (length - BOND_SHORTENING) / length for c, b in zip(ANION[carbon][1:], bond)])
radical_energy = anion_energy + ELECTRON_AFFINITY


def header(route, title, charge, multiplicity, electronic, geometry):
    method = "UwB97XD" if multiplicity > 1 else "RwB97XD"
    out = [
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
    for i, (number, x, y, z) in enumerate(geometry, 1):
        out.append(" %6d %10d %11d %15.6f %11.6f %11.6f" % (i, number, 0, x, y, z))
    out += [
        " ---------------------------------------------------------------------",
        " SCF Done:  E(%s) =  %.9f     A.U. after   14 cycles" % (method, electronic),
    ]
    return out


FOOTER = " Normal termination of Gaussian 16 at Sun Jan  3 17:00:00 2027."
ROUTE = "#p wb97xd/6-311+g(d,p) scrf=(solvent=n,n-dimethylacetamide,smd)"

radical = header("#p opt freq" + ROUTE[2:], "p-toluenethiyl radical", 0, 2, radical_energy, RADICAL)
radical += frequency_lines + [" -------------------", " - Thermochemistry -", " -------------------"]
radical += [line for line in thermo if not line.startswith(" Zero-point correction")
            and not line.startswith(" Thermal correction") and not line.startswith(" Sum of")]
zpe, energy, enthalpy, gibbs = (corrections[name] for name in (
    "Zero-point correction=", "Thermal correction to Energy=", "Thermal correction to Enthalpy=",
    "Thermal correction to Gibbs Free Energy="))
radical += [
    " Zero-point correction=                           %.6f (Hartree/Particle)" % zpe,
    " Thermal correction to Energy=                    %.6f" % energy,
    " Thermal correction to Enthalpy=                  %.6f" % enthalpy,
    " Thermal correction to Gibbs Free Energy=         %.6f" % gibbs,
    " Sum of electronic and zero-point Energies=          %.6f" % (radical_energy + zpe),
    " Sum of electronic and thermal Energies=             %.6f" % (radical_energy + energy),
    " Sum of electronic and thermal Enthalpies=           %.6f" % (radical_energy + enthalpy),
    " Sum of electronic and thermal Free Energies=        %.6f" % (radical_energy + gibbs),
    FOOTER,
]
FILES = {
    "tols_radical.log": radical,
    "tols_radical_vertical.log": header(ROUTE, "p-toluenethiyl radical at the thiolate's geometry", 0, 2,
                                        radical_energy + RADICAL_RELAXATION, ANION) + [FOOTER],
    "tols_anion_vertical.log": header(ROUTE, "p-toluenethiolate at the radical's geometry", -1, 1,
                                      anion_energy + ANION_RELAXATION, RADICAL) + [FOOTER],
}
for name, text in FILES.items():
    with open(name, "w") as out:
        out.write("\n".join(text) + "\n")
