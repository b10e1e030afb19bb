"""Failures raise korvan's exceptions with korvan-cli's message; threads read in parallel."""

import concurrent.futures
import os
import subprocess
import sys
import tempfile

import pytest

import korvan
from conftest import cli, corpus_file


def written(text, name="job.log"):
    path = os.path.join(tempfile.mkdtemp(), name)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)
    return path


def test_a_failed_read_is_a_read_error_with_file_line_and_reason():
    path = written(" Entering Gaussian System\n Initial command:\n Temperature  abc Kelvin.\n")
    with pytest.raises(korvan.ReadError) as raised:
        korvan.thermo(path)
    assert (raised.value.file, raised.value.line) == (path, 3)
    assert raised.value.reason == '"Temperature " line holds no number'
    _, _, err = cli("thermo", path)
    assert err.strip() == "korvan-cli: " + str(raised.value)


def test_a_missing_file_of_a_run_is_a_read_error_naming_it():
    with pytest.raises(korvan.ReadError) as raised:
        korvan.run_text(ts="/nonexistent/ts.log")
    assert raised.value.file == "/nonexistent/ts.log" and raised.value.line is None


def test_a_refused_value_is_a_usage_error():
    with pytest.raises(korvan.UsageError, match="--temperature"):
        korvan.thermo(corpus_file("gaussian/goodvibes-examples/methane.log"), temperature=-3)


def test_a_failed_check_is_a_run_error():
    methane = corpus_file("gaussian/goodvibes-examples/methane.log")
    with pytest.raises(korvan.RunError, match="imaginary frequency"):
        korvan.run_text(react1=methane, ts=methane, prod1=methane)


def test_a_file_without_thermochemistry_is_a_run_error_with_each_jobs_reason():
    path = os.path.join(os.environ["KORVAN_SOURCE_DIR"], "tests/data/window/ts.log")
    with pytest.raises(korvan.RunError, match="job 1: missing the molecular mass"):
        korvan.thermo(path)
    with pytest.raises(korvan.RunError, match="no job with frequencies"):
        korvan.thermo(written(" Entering Gaussian System\n Initial command:\n"))


def test_every_exception_is_a_korvan_error():
    for kind in (korvan.ReadError, korvan.RunError, korvan.UsageError):
        assert issubclass(kind, korvan.Error)


def test_threads_read_in_parallel_with_the_same_results():
    paths = [corpus_file("gaussian/goodvibes-examples", name)
             for name in ("methane.log", "ethane.out", "benzene.out", "H2O.out")] * 4
    expected = [korvan.thermo(path) for path in paths]
    with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
        assert list(pool.map(korvan.thermo, paths)) == expected
    # Each thread runs calls of other options in turn: none keeps a value of the call before it.
    calls = [(path, temperature, qs)
             for path in paths[:4] for temperature in (None, 250.0) for qs in (None, "truhlar")]
    expected = [korvan.thermo(path, temperature=temperature, qs=qs) for path, temperature, qs in calls] * 3
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        results = pool.map(lambda call: korvan.thermo(call[0], temperature=call[1], qs=call[2]), calls * 3)
        assert list(results) == expected


def test_help_names_the_options_and_the_module_documents_itself():
    assert "temperatures" in korvan.scan.__doc__ and "Kelvin" in korvan.scan.__doc__
    process = subprocess.run([sys.executable, "-m", "pydoc", "korvan"], capture_output=True, text=True,
                             env={**os.environ})
    assert process.returncode == 0
    for name in ("inspect", "thermo", "run", "scan", "batch", "fractions", "ReadError"):
        assert name in process.stdout
