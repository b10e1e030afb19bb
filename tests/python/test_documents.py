"""The documents that inspect and thermo hand to Python in process are the JSON korvan-cli prints, on
every output of the corpus and on damaged ones."""

import glob
import json
import os
import tempfile

import pytest

import korvan
from conftest import CORPUS, cli, corpus_file, same

OUTPUTS = sorted(glob.glob(os.path.join(CORPUS, "**", "*.log"), recursive=True) +
                 glob.glob(os.path.join(CORPUS, "**", "*.out"), recursive=True))


def printed(*arguments):
    """(exit code, the JSON korvan-cli printed, or None when it printed none)."""
    code, out, _ = cli(*arguments)
    return code, json.loads(out) if out.strip() else None


def result_or_error(function, path):
    try:
        return function(path), None
    except korvan.Error as error:
        return None, error


def assert_as_printed(command, function, path):
    code, expected = printed(command, path, "--json")
    result, error = result_or_error(function, path)
    if code == 0:
        assert error is None and same(result, expected), path
    else:
        assert isinstance(error, korvan.Error), path


def test_inspect_and_thermo_of_every_corpus_output_are_the_printed_json():
    if not OUTPUTS:
        corpus_file("gaussian")  # skips, or fails when the corpus is required
    for path in OUTPUTS:
        assert_as_printed("inspect", korvan.inspect, path)
        assert_as_printed("thermo", korvan.thermo, path)


def damaged(name, change):
    source = corpus_file("gaussian/goodvibes-examples/methane.log")
    with open(source, "rb") as file:
        text = change(file.read())
    path = os.path.join(tempfile.mkdtemp(), name)
    with open(path, "wb") as file:
        file.write(text)
    return path


@pytest.mark.parametrize("name,change", [
    # A Latin-1 "é" and a cut two-byte sequence in the route: not UTF-8, a failed read in both.
    ("latin1-route.log", lambda text: text.replace(b"opt freq=noraman", b"opt freq=noraman \xe9t\xc3", 1)),
    # Cut inside the frequencies: the job ends without its thermochemistry.
    ("cut.log", lambda text: text[:text.index(b"Frequencies --") + 200]),
    # CR LF line ends, as a file copied from Windows has.
    ("crlf.log", lambda text: text.replace(b"\n", b"\r\n")),
])
def test_a_damaged_output_gives_the_printed_json(name, change):
    path = damaged(name, change)
    assert_as_printed("inspect", korvan.inspect, path)
    assert_as_printed("thermo", korvan.thermo, path)

