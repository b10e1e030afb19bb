"""Each function of the module equals its korvan-cli command's JSON on real outputs."""

import json
import os
import sys
import tempfile
import warnings

import pytest

import korvan
from conftest import cli, cli_json, corpus_file, same


@pytest.mark.parametrize("parts", [("gaussian/goodvibes-examples/methane.log",),
                                   ("gaussian/goodvibes-examples/ethane_spc.out",),
                                   ("orca/rmg-arkane/Orca_TS_test.log",)])
def test_inspect_equals_the_command(parts):
    path = corpus_file(*parts)
    assert same(korvan.inspect(path), cli_json("inspect", "--json", path))


@pytest.mark.parametrize("options,arguments", [
    ({}, []),
    ({"temperature": 400, "concentration": 1}, ["--temperature", "400", "--concentration", "1"]),
    ({"qs": "grimme", "qh": "head-gordon", "scale": 0.97, "cutoff": 150},
     ["--qs", "grimme", "--qh", "head-gordon", "--scale", "0.97", "--cutoff", "150"]),
])
def test_thermo_equals_the_command(options, arguments):
    path = corpus_file("gaussian/goodvibes-examples/ethane.out")
    assert same(korvan.thermo(path, **options), cli_json("thermo", path, "--json", *arguments))


def test_thermo_on_an_orca_file_equals_the_command():
    path = corpus_file("orca/rmg-arkane/freq_orca_5.0.4.log")
    assert same(korvan.thermo(path, temperature=310.0), cli_json("thermo", path, "--temperature", "310.0", "--json"))


def test_fractions_take_lists_and_ranges_as_the_command():
    assert same(korvan.fractions(pka=[2.15, 7.20, 12.35], ph="0:14:0.5"),
                cli_json("fractions", "--pka", "2.15,7.2,12.35", "--ph", "0:14:0.5", "--json"))
    # One pKa at pH = pKa: half and half, by the Henderson-Hasselbalch equation.
    assert korvan.fractions(pka=4.76, ph=4.76)[0]["fractions"] == pytest.approx([0.5, 0.5])


def test_scan_equals_the_command(pathway):
    with tempfile.TemporaryDirectory() as folder:
        target = os.path.join(folder, "scan.json")
        files = [text for role, path in pathway.items() for text in ("--" + role, path)]
        code, _, err = cli("scan", *files, "--temperatures", "250:400:50", "--tunnelling", "wigner", "--json", target)
        assert code == 0, err
        with open(target, encoding="utf-8") as file:
            expected = json.load(file)
    assert same(korvan.scan(**pathway, temperatures="250:400:50", tunnelling="wigner"), expected)
    assert same(korvan.scan(**pathway, temperatures=[250, 300, 350, 400], tunnelling="wigner")["rows"],
                expected["rows"])


def test_run_equals_the_command_and_run_text_its_panels(pathway):
    files = [text for role, path in pathway.items() for text in ("--" + role, path)]
    with tempfile.TemporaryDirectory() as folder:
        target = os.path.join(folder, "run.json")
        code, out, err = cli("run", *files, "--cage", "--title", "TS1", "--json", target)
        assert code == 0, err
        with open(target, encoding="utf-8") as file:
            expected = json.load(file)
    assert same(korvan.run(**pathway, cage=True, title="TS1"), expected)
    assert korvan.run_text(**pathway, cage=True, title="TS1") == out


def test_conformers_are_lists_of_files(pathway):
    one = korvan.run(**pathway)
    # The same file twice is two conformers of equal G: the ensemble is RT ln 2 lower.
    two = korvan.run(**{**pathway, "prod1": [pathway["prod1"], pathway["prod1"]]})
    rt_ln2 = 8.314462618 * 298.15 * 0.6931471805599453 / 4184
    assert two["delta_g"] == pytest.approx(one["delta_g"] - rt_ln2, abs=2e-3)


def test_scan_arrays_hold_the_table_columns(pathway):
    numpy = pytest.importorskip("numpy")
    rows = korvan.scan(**pathway, temperatures="250:400:50")["rows"]
    arrays = korvan.scan_arrays(**pathway, temperatures="250:400:50")
    assert list(arrays["temperature"]) == [250.0, 300.0, 350.0, 400.0]
    expected = [numpy.nan if row["rate"] is None else row["rate"] for row in rows]
    assert numpy.array_equal(arrays["rate"], numpy.array(expected), equal_nan=True)


def test_batch_gives_both_summaries_as_the_command():
    folder = tempfile.mkdtemp()
    corpus = os.path.dirname(corpus_file("gaussian/goodvibes-examples/gconf_ee_boltz/Aminoxylation_TS1_R.log"))
    table = os.path.join(folder, "table.csv")
    with open(table, "w", encoding="utf-8") as file:
        file.write("title,react1,react2,ts,prod1,prod2,channel\n")
        for ts in ("Aminoxylation_TS1_R.log", "Aminoxylation_TS2_S.log"):
            file.write(f"{ts},{corpus}/aminox_cat_conf65_S.log,{corpus}/aminox_subs_conf713.log,{corpus}/{ts},"
                       f"{corpus}/aminox_cat_conf212_S.log,{corpus}/aminox_subs_conf713.log,aminoxylation\n")
    rows, reactions = os.path.join(folder, "rows.json"), os.path.join(folder, "reactions.json")
    code, _, err = cli("batch", table, "--json", rows, "--reactions", reactions)
    assert code == 0, err
    with open(rows, encoding="utf-8") as file, open(reactions, encoding="utf-8") as other:
        expected = {"rows": json.load(file), "reactions": json.load(other)}
    assert same(korvan.batch(table), expected)


def test_batch_without_channels_gives_its_rows_as_the_command(pathway):
    # Without a channel column the rows' JSON is made a row at a time, as a long table's is.
    table = os.path.join(tempfile.mkdtemp(), "table.csv")
    with open(table, "w", encoding="utf-8") as file:
        file.write("title,react1,react2,ts,prod1,prod2\n")
        for title in ("first", "second"):
            file.write(title + "," + ",".join(pathway[role] for role in ("react1", "react2", "ts", "prod1", "prod2"))
                       + "\n")
    folder = tempfile.mkdtemp()
    rows, reactions = os.path.join(folder, "rows.json"), os.path.join(folder, "reactions.json")
    code, _, err = cli("batch", table, "--json", rows, "--reactions", reactions)
    assert code == 0 and "the table has no channel column" in err
    with open(rows, encoding="utf-8") as file, open(reactions, encoding="utf-8") as other:
        expected = {"rows": json.load(file), "reactions": json.load(other)}
    # The reactions were not asked for: the module asks itself, so the note is not the caller's.
    with warnings.catch_warnings():
        warnings.simplefilter("error", korvan.Note)
        got = korvan.batch(table)
    assert same(got, expected)
    assert [row["title"] for row in got["rows"]] == ["first", "second"]


def test_the_json_of_a_file_option_reaches_python_without_a_file(pathway, monkeypatch):
    network = os.path.join(os.environ["KORVAN_SOURCE_DIR"], "examples/network/curtin-hammett.txt")
    table = os.path.join(tempfile.mkdtemp(), "table.csv")
    with open(table, "w", encoding="utf-8") as file:
        file.write("react1,react2,ts,prod1,prod2,channel\n" + ",".join(pathway.values()) + ",one\n")
    monkeypatch.chdir(tempfile.mkdtemp())
    # Python's own file events while the commands run: a file read back or a temporary folder would show.
    opened = []
    calling = [True]
    sys.addaudithook(lambda event, args: opened.append((event, args)) if calling[0] and event in (
        "open", "os.mkdir", "tempfile.mkdtemp", "tempfile.mkstemp") else None)
    try:
        korvan.run(**pathway)
        korvan.scan(**pathway, temperatures="300,350")
        korvan.batch(table)
        korvan.simulate(network, time=60, points=3)
    finally:
        calling[0] = False
    assert opened == [] and os.listdir(".") == []


def test_units_is_a_keyword_of_run_scan_and_batch(pathway):
    per_molar = 6.02214076e20  # molecule cm-3 in 1 M
    molar, molecule = korvan.run(**pathway), korvan.run(**pathway, units="molecule")
    assert (molecule["options"]["units"], molecule["units"]) == ("molecule", "cm3 molecule-1 s-1")
    assert molecule["rate"] == pytest.approx(molar["rate"] / per_molar, rel=1e-12)
    assert molecule["reverse_rate"] == pytest.approx(molar["reverse_rate"] / per_molar, rel=1e-12)
    scan = korvan.scan(**pathway, temperatures="300,350", units="molecule")
    assert scan["rate_units"] == "cm³ molecule⁻¹ s⁻¹"
    table = os.path.join(tempfile.mkdtemp(), "table.csv")
    with open(table, "w", encoding="utf-8") as file:
        file.write("react1,react2,ts,prod1,prod2\n" + ",".join(pathway[role] for role in
                                                             ("react1", "react2", "ts", "prod1", "prod2")) + "\n")
    assert korvan.batch(table, units="molecule")["rows"][0]["rateCte"] == pytest.approx(molecule["rate"], rel=1e-12)
    with pytest.raises(korvan.UsageError, match="--units"):
        korvan.run(**pathway, units="per-litre")


def test_every_option_of_a_command_is_a_keyword_with_its_default():
    import inspect

    parameters = inspect.signature(korvan.scan).parameters
    for keyword in ("react1", "react1_job", "ts", "temperatures", "tunnelling", "qs", "cutoff", "cage"):
        assert keyword in parameters
    assert parameters["cage"].default is False
    assert (parameters["degeneracy"].default, parameters["title"].default) == (1.0, "Title")
    # A treatment option left out is each file's own.
    assert (parameters["tunnelling"].default, parameters["cutoff"].default) == ("eckart", None)
    with pytest.raises(TypeError, match="unexpected keyword argument 'temperature'"):
        korvan.scan(ts="x.log", temperature=300)


def test_simulate_equals_the_command_and_its_arrays_hold_the_concentrations():
    network = os.path.join(os.environ["KORVAN_SOURCE_DIR"], "examples/network/curtin-hammett.txt")
    with tempfile.TemporaryDirectory() as folder:
        target = os.path.join(folder, "simulation.json")
        code, _, err = cli("simulate", network, "--time", "3600", "--points", "20", "--json", target)
        assert code == 0, err
        with open(target, encoding="utf-8") as file:
            expected = json.load(file)
    assert same(korvan.simulate(network, time=3600, points=20), expected)
    numpy = pytest.importorskip("numpy")
    arrays = korvan.simulate_arrays(network, time=3600, points=20)
    assert numpy.array_equal(arrays["time"], numpy.array(expected["time"]))
    # The example's products end in the ratio K·kB/kA = 2.5 (its own comment, by hand).
    assert arrays["PB"][-1] / arrays["PA"][-1] == pytest.approx(2.5, rel=1e-3)


def test_frequencies_are_the_jobs_as_inspect_reads_them():
    path = corpus_file("gaussian/goodvibes-examples/methane.log")
    expected = korvan.inspect(path)["structures"][-1]["thermo_input"]["frequencies"]
    assert list(korvan.frequencies(path)) == expected and len(expected) == 9  # 3N - 6 for CH4


def test_every_command_of_the_command_line_is_a_function():
    _, out, _ = cli("--help")
    listed = out.split("Subcommands:")[1].split("\n\n")[0].split("\n")
    names = [line.split()[0] for line in listed if line.strip()]
    assert names and all(callable(getattr(korvan, name.replace("-", "_"), None)) for name in names)


def test_the_version_is_the_programs():
    _, out, _ = cli("--version")
    assert out.strip() == f"Korvan {korvan.__version__}"


def test_transfer_equals_the_command():
    data = os.path.join(os.environ["KORVAN_SOURCE_DIR"], "tests/data/transfer")
    species = {role: os.path.join(data, role + ".log")
               for role in ("react1", "react2", "prod1", "prod2", "vertical1", "vertical2")}
    files = [text for role, path in species.items() for text in ("--" + role, path)]
    with tempfile.TemporaryDirectory() as folder:
        target = os.path.join(folder, "transfer.json")
        code, _, err = cli("transfer", *files, "--json", target)
        assert code == 0, err
        with open(target, encoding="utf-8") as file:
            expected = json.load(file)
    assert same(korvan.transfer(**species), expected)
    assert korvan.transfer(**species)["inverted_region"] is False


def test_scan_of_an_electron_transfer_takes_kind_as_the_command():
    data = os.path.join(os.environ["KORVAN_SOURCE_DIR"], "tests/data/transfer")
    species = {role: os.path.join(data, role + ".log") for role in ("react1", "react2", "prod1", "prod2")}
    files = [text for role, path in species.items() for text in ("--" + role, path)]
    with tempfile.TemporaryDirectory() as folder:
        target = os.path.join(folder, "scan.json")
        code, _, err = cli("scan", "--kind", "electron-transfer", *files, "--lambda", "20", "--temperatures",
                           "280,300,320", "--json", target)
        assert code == 0, err
        with open(target, encoding="utf-8") as file:
            expected = json.load(file)
    got = korvan.scan(kind="electron-transfer", **species, lambda_=20, temperatures=[280, 300, 320])
    assert same(got, expected)
    assert got["kind"] == "electron-transfer" and all(row["lambda"] == 20 for row in got["rows"])


def test_own_thermochemistry_runs_an_atom_as_the_command():
    # Cl + CH4 -> HCl + CH3 of tests/data/cl_ch4, the chlorine atom from a single point.
    data = os.path.join(os.path.dirname(__file__), "../data")
    pathway = {"react1": os.path.join(data, "atoms/chlorine_single_point.log"),
               "react2": os.path.join(data, "cl_ch4/methane.log"), "ts": os.path.join(data, "cl_ch4/ts.log"),
               "prod1": os.path.join(data, "cl_ch4/hydrogen_chloride.log"),
               "prod2": os.path.join(data, "cl_ch4/methyl.log")}
    result = korvan.run(**pathway, thermo="korvan", spin_orbit=True, symmetry="geometry", temperature=350)
    out = os.path.join(tempfile.mkdtemp(), "run.json")
    code, _, err = cli("run", *[word for role, path in pathway.items() for word in ("--" + role, path)],
                       "--thermo", "korvan", "--spin-orbit", "--symmetry", "geometry", "--temperature", "350",
                       "--json", out)
    assert code == 0, err
    with open(out, encoding="utf-8") as file:
        assert same(result, json.load(file))
    assert result["options"]["thermo"] == "korvan"
    with pytest.raises(korvan.UsageError, match="--temperature needs --thermo korvan"):
        korvan.run(**pathway, temperature=350)
