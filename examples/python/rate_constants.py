#!/usr/bin/env python3
"""k(T) of one reaction step with Wigner and Eckart tunnelling, and its Arrhenius plot.

    python3 rate_constants.py REACT1 REACT2 TS PROD1 PROD2 [PLOT.png]

Reads the five Gaussian or ORCA outputs of the step (give "-" for an absent
second reactant or product), prints the rate constant at the files'
temperature, then k(T) from 250 to 400 K with both tunnelling factors, and
draws ln k against 1/T with matplotlib when it is installed."""

import math
import sys

import korvan


def main(arguments):
    if len(arguments) not in (5, 6):
        print(__doc__, file=sys.stderr)
        return 2
    roles = ("react1", "react2", "ts", "prod1", "prod2")
    pathway = {role: path for role, path in zip(roles, arguments) if path != "-"}

    result = korvan.run(**pathway, title="Example step")
    print(f"At the files' temperature: dG = {result['delta_g']:.2f} kcal/mol, "
          f"dG(act) = {result['delta_g_act']:.2f} kcal/mol, kappa = {result['kappa']:.3f}, "
          f"k = {result['rate']:.4g} {result['units']}")

    scans = {tunnelling: korvan.scan(**pathway, temperatures="250:400:25", tunnelling=tunnelling)
             for tunnelling in ("wigner", "eckart")}
    print(f"{'T (K)':>6} {'k Wigner':>12} {'k Eckart':>12}")
    for wigner, eckart in zip(scans["wigner"]["rows"], scans["eckart"]["rows"]):
        print(f"{wigner['temperature']:6.1f} {wigner['rate']:12.4g} {eckart['rate']:12.4g}")
    fit = scans["eckart"]["arrhenius"]
    print(f"Arrhenius fit (Eckart): A = {fit['A']:.4g}, Ea = {fit['Ea']:.3f} kcal/mol, R2 = {fit['r2']:.6f}")

    if len(arguments) == 6:
        try:
            import matplotlib

            matplotlib.use("Agg")
            import matplotlib.pyplot as pyplot
        except ImportError:
            print("matplotlib is not installed: no plot", file=sys.stderr)
            return 0
        for tunnelling, scan in scans.items():
            rows = [row for row in scan["rows"] if row["rate"]]
            pyplot.plot([1000 / row["temperature"] for row in rows], [math.log(row["rate"]) for row in rows], "o-",
                        label=tunnelling.capitalize())
        pyplot.xlabel("1000 / T (1/K)")
        pyplot.ylabel(f"ln k ({result['units']})")
        pyplot.legend()
        pyplot.savefig(arguments[5], dpi=150)
        print(f"plot written to {arguments[5]}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
