"""Shared fixtures of the Python module's tests: korvan-cli beside the module, the corpus."""

import json
import os
import subprocess

import pytest

CORPUS = os.environ.get("KORVAN_CORPUS_DIR", os.path.join(os.path.dirname(__file__), "../../../shared/corpus"))
GAUSSIAN = os.path.join(CORPUS, "gaussian/goodvibes-examples")
AMINOX = os.path.join(GAUSSIAN, "gconf_ee_boltz")


def corpus_file(*parts):
    """A corpus file's path; the test is skipped without the corpus (a failure when KORVAN_REQUIRE_CORPUS=1)."""
    path = os.path.join(CORPUS, *parts)
    if not os.path.exists(path):
        if os.environ.get("KORVAN_REQUIRE_CORPUS") == "1":
            pytest.fail(f"the corpus is required and {path} is missing")
        pytest.skip(f"{path} is missing: the tests of real outputs need ../shared/corpus beside the checkout")
    return path


def cli(*arguments):
    """(exit code, stdout, stderr) of the built korvan-cli."""
    process = subprocess.run([os.environ["KORVAN_CLI"], *arguments], capture_output=True, text=True)
    return process.returncode, process.stdout, process.stderr


def cli_json(*arguments):
    code, out, err = cli(*arguments)
    assert code == 0, err
    return json.loads(out)


def same(python_result, command_result):
    """A script's result and the command's JSON agree byte for byte after json.dumps of both."""
    return json.dumps(python_result) == json.dumps(command_result)


@pytest.fixture
def pathway():
    """The aminoxylation pathway through TS1, as the corpus holds it."""
    return {"react1": corpus_file("gaussian/goodvibes-examples/gconf_ee_boltz/aminox_cat_conf65_S.log"),
            "react2": corpus_file("gaussian/goodvibes-examples/gconf_ee_boltz/aminox_subs_conf713.log"),
            "ts": corpus_file("gaussian/goodvibes-examples/gconf_ee_boltz/Aminoxylation_TS1_R.log"),
            "prod1": corpus_file("gaussian/goodvibes-examples/gconf_ee_boltz/aminox_cat_conf212_S.log"),
            "prod2": corpus_file("gaussian/goodvibes-examples/gconf_ee_boltz/aminox_subs_conf713.log")}
