"""The example outputs of examples/outputs/ are what scripts/make-example-outputs
writes, and the example pathway runs end to end through korvan-cli with the
numbers that the Eyring equation gives from the printed free energies.

    python3 test_example_outputs.py KORVAN_CLI SOURCE_DIR

The expected numbers are worked out here from the values the files print,
with the pathway's own constants (627.5095 kcal/mol per Hartree,
R = 0.001987 kcal/(mol K), k_B/h = 2.08e10 s^-1 K^-1, 0.08206 L atm/(mol K)
for the 1 M standard state), Wigner's closed form of tunnelling and Marcus's
barrier of an electron self-exchange."""

import csv
import filecmp
import json
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest

CLI = ""
SOURCE = ""

HARTREE_TO_KCAL = 627.5095
R_KCAL = 0.001987
KB_OVER_H = 2.08e10
LITRE_ATM = 0.08206
T = 298.15
ROLES = ("react1", "react2", "ts", "prod1", "prod2")
SPECIES = ("hydroxyl", "methanol", "ts-ch", "water", "hydroxymethyl")
OXYGEN_CHANNEL = ("hydroxyl", "methanol", "ts-oh", "water", "methoxy")


def outputs(*parts):
    return os.path.join(SOURCE, "examples", "outputs", *parts)


def pathway_files(program, species=SPECIES):
    suffix = ".log" if program == "gaussian" else ".out"
    return [outputs(program, name + suffix) for name in species]


def printed(path, pattern):
    """The last number after `pattern` in the file, as printed."""
    with open(path, encoding="ascii") as text:
        values = re.findall(re.escape(pattern) + r"\s*(?:\.\.\.)?\s*(-?\d+\.\d+)", text.read())
    assert values, "%s prints no %r" % (path, pattern)
    return float(values[-1])


def printed_free_energy(path):
    if path.endswith(".out"):
        return printed(path, "Final Gibbs free energy")
    return printed(path, "Sum of electronic and thermal Free Energies=")


def printed_imaginary_frequency(path):
    with open(path, encoding="ascii") as text:
        content = text.read()
    if path.endswith(".out"):
        return float(re.search(r"(-\d+\.\d+) cm\*\*-1 \*\*\*imaginary mode\*\*\*", content).group(1))
    return float(re.search(r"Frequencies --\s+(-\d+\.\d+)", content).group(1))


def by_hand(files, temperature=T):
    """dG, dG(act) in kcal/mol at 1 M and the Eyring rate without tunnelling, M-1 s-1."""
    g = [printed_free_energy(path) for path in files]
    delta_g = HARTREE_TO_KCAL * (g[3] + g[4] - g[0] - g[1])
    # Two reactants to one transition state: one mole of gas less, from 1 atm to 1 M.
    delta_g_act = HARTREE_TO_KCAL * (g[2] - g[0] - g[1]) - R_KCAL * temperature * math.log(LITRE_ATM * temperature)
    eyring = KB_OVER_H * temperature * math.exp(-delta_g_act / (R_KCAL * temperature))
    return delta_g, delta_g_act, eyring


def korvan(*arguments, cwd=None):
    """korvan-cli's exit code and output; every example runs without a word on stderr."""
    process = subprocess.run([CLI, *arguments], capture_output=True, text=True, cwd=cwd)
    return process.returncode, process.stdout, process.stderr


class GeneratedFiles(unittest.TestCase):
    def test_regenerating_gives_the_committed_bytes(self):
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run([sys.executable, os.path.join(SOURCE, "scripts", "make-example-outputs"), folder],
                           check=True)
            for program in ("gaussian", "orca"):
                written = sorted(os.listdir(os.path.join(folder, program)))
                committed = sorted(name for name in os.listdir(outputs(program)))
                self.assertEqual(written, committed, program)
                match, mismatch, errors = filecmp.cmpfiles(os.path.join(folder, program), outputs(program), written,
                                                           shallow=False)
                self.assertEqual((mismatch, errors), ([], []), program)

    def test_every_file_says_it_is_made_up_and_stays_small(self):
        for program in ("gaussian", "orca"):
            for name in os.listdir(outputs(program)):
                path = outputs(program, name)
                with open(path, encoding="ascii") as text:
                    self.assertIn("not a real calculation", text.readline(), path)
                self.assertLess(os.path.getsize(path), 12_000, path)

    def test_every_pathway_is_balanced_and_each_symmetry_number_is_its_geometrys(self):
        for program in ("gaussian", "orca"):
            for species in (SPECIES, OXYGEN_CHANNEL):
                formulas = []
                for path in pathway_files(program, species):
                    code, out, err = korvan("inspect", "--json", path)
                    self.assertEqual((code, err), (0, ""), path)
                    job = json.loads(out)["structures"][-1]
                    formulas.append(sorted(atom[0] for atom in job["geometry"]))
                    # The printed symmetry number is the geometry's own.
                    thermo_input = job["thermo_input"]
                    self.assertEqual(thermo_input["symmetry_number"], thermo_input["geometry_symmetry_number"], path)
                reactants, ts, products = formulas[0] + formulas[1], formulas[2], formulas[3] + formulas[4]
                self.assertEqual(sorted(reactants), ts, species)
                self.assertEqual(sorted(products), ts, species)


class PathwayEndToEnd(unittest.TestCase):
    def test_run_gives_the_eyring_rate_of_the_printed_free_energies(self):
        for program in ("gaussian", "orca"):
            files = pathway_files(program)
            delta_g, delta_g_act, eyring = by_hand(files)
            with tempfile.TemporaryDirectory() as folder:
                result = os.path.join(folder, "run.json")
                arguments = [item for role, path in zip(ROLES, files) for item in ("--" + role, path)]
                code, _, err = korvan("run", *arguments, "--json", result)
                self.assertEqual((code, err), (0, ""), program)
                with open(result) as text:
                    run = json.load(text)
            self.assertAlmostEqual(run["delta_g"], delta_g, delta=1e-9, msg=program)
            self.assertAlmostEqual(run["delta_g_act"], delta_g_act, delta=1e-9, msg=program)
            self.assertGreater(run["kappa"], 1.0)
            self.assertAlmostEqual(run["rate"] / (run["kappa"] * eyring), 1.0, delta=1e-12, msg=program)
            # A barrier of 10 to 20 kcal/mol, a rate of a bimolecular step in solution.
            self.assertTrue(10 < delta_g_act < 20 and 1e3 < run["rate"] < 1e7, (program, delta_g_act, run["rate"]))

    def test_thermo_gives_the_printed_free_energies(self):
        for program in ("gaussian", "orca"):
            others = pathway_files(program, OXYGEN_CHANNEL)[2:] + pathway_files(program, ("hydroxide",))
            for path in pathway_files(program) + others:
                # ORCA prints Grimme's quasi-RRHO entropy; Gaussian the harmonic one.
                options = ["--qs", "grimme"] if program == "orca" else []
                code, out, err = korvan("thermo", path, "--json", *options)
                self.assertEqual((code, err), (0, ""), path)
                job = json.loads(out)[0]
                self.assertAlmostEqual(job["qh_free_energy"], printed_free_energy(path), delta=1.5e-6, msg=path)

    def test_scan_at_the_files_temperature_gives_the_printed_barrier_and_wigner_tunnelling(self):
        for program in ("gaussian", "orca"):
            files = pathway_files(program)
            _, delta_g_act, eyring = by_hand(files)
            u = 6.62607015e-34 * 2.99792458e10 * abs(printed_imaginary_frequency(files[2])) / (1.380649e-23 * T)
            wigner = 1 + u * u / 24
            arguments = [item for role, path in zip(ROLES, files) for item in ("--" + role, path)]
            options = ["--qs", "grimme"] if program == "orca" else []
            with tempfile.TemporaryDirectory() as folder:
                result = os.path.join(folder, "scan.json")
                code, _, err = korvan("scan", *arguments, *options, "--temperatures", "298.15", "--tunnelling",
                                      "wigner", "--json", result)
                self.assertEqual((code, err), (0, ""), program)
                with open(result) as text:
                    row = json.load(text)["rows"][0]
            # Korvan's own thermochemistry against the printed one: rounding of the sixth decimal.
            self.assertAlmostEqual(row["Gact"], delta_g_act, delta=2e-3, msg=program)
            self.assertAlmostEqual(row["kappa"], wigner, delta=1e-3, msg=program)
            self.assertAlmostEqual(row["rate"] / (wigner * eyring), 1.0, delta=5e-3, msg=program)

    def test_the_electron_self_exchange_has_a_quarter_of_lambda_as_its_barrier(self):
        # Marcus: dG(act) = (lambda/4)(1 + dG0/lambda)^2, and dG0 = 0 for HO. + HO- -> HO- + HO..
        for program in ("gaussian", "orca"):
            hydroxyl, hydroxide = pathway_files(program, ("hydroxyl", "hydroxide"))
            with tempfile.TemporaryDirectory() as folder:
                result = os.path.join(folder, "transfer.json")
                code, _, err = korvan("transfer", "--react1", hydroxyl, "--react2", hydroxide, "--prod1", hydroxide,
                                      "--prod2", hydroxyl, "--lambda", "25", "--json", result)
                self.assertEqual((code, err), (0, ""), program)
                with open(result) as text:
                    transfer = json.load(text)
            self.assertEqual(transfer["delta_g"], 0.0)
            self.assertAlmostEqual(transfer["delta_g_act"], 6.25, delta=1e-12)
            # The electron transfer takes CODATA 2018's k_B/h and R.
            boltzmann, planck, avogadro = 1.380649e-23, 6.62607015e-34, 6.02214076e23
            eyring = boltzmann * T / planck * math.exp(-6.25 / (boltzmann * avogadro / 4184 * T))
            self.assertAlmostEqual(transfer["rate"] / eyring, 1.0, delta=1e-12)

    def test_the_batch_tables_run_from_their_folder_and_from_elsewhere(self):
        for cwd in (os.path.join(SOURCE, "examples", "batch"), tempfile.gettempdir()):
            with tempfile.TemporaryDirectory() as folder:
                summary = os.path.join(folder, "summary.csv")
                reactions = os.path.join(folder, "reactions.json")
                code, _, err = korvan("batch", os.path.join(SOURCE, "examples", "batch", "pathways.csv"), "--csv",
                                      summary, cwd=cwd)
                self.assertEqual((code, err), (0, ""))
                with open(summary, newline="") as text:
                    rows = list(csv.DictReader(text))
                code, _, err = korvan("batch", os.path.join(SOURCE, "examples", "batch", "channels.csv"),
                                      "--reactions", reactions, cwd=cwd)
                self.assertEqual((code, err), (0, ""))
                with open(reactions) as text:
                    channels = json.load(text)
            self.assertEqual([row["status"] for row in rows], ["ok"] * len(rows))
            self.assertAlmostEqual(float(rows[0]["Gact"]), by_hand(pathway_files("gaussian"))[1], delta=1e-9)
            self.assertAlmostEqual(float(rows[2]["Gact"]), by_hand(pathway_files("gaussian", OXYGEN_CHANNEL))[1],
                                   delta=1e-9)
            for reaction in channels:
                rates = [channel["rate"] for channel in reaction["channels"]]
                self.assertTrue(reaction["complete"])
                self.assertAlmostEqual(reaction["k_overall"] / sum(rates), 1.0, delta=1e-12)
                self.assertAlmostEqual(sum(channel["branching"] for channel in reaction["channels"]), 100.0,
                                       delta=1e-9)


if __name__ == "__main__":
    CLI, SOURCE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
