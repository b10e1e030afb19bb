"""Pictures drawn from Python are the pictures korvan-cli draws for the same arguments."""

import pytest

import korvan
from conftest import cli


def png_or_svg(data):
    return data.startswith(b"\x89PNG\r\n\x1a\n") or b"<svg" in data[:4096]


@pytest.mark.parametrize("command,option,name,extra", [
    ("run", "profile", "profile.png", {}),
    ("run", "profile", "profile.svg", {"title": "TS1"}),
    ("scan", "plot", "arrhenius.svg", {"temperatures": "250:400:50"}),
    ("scan", "plot", "arrhenius.png", {"temperatures": "250:400:50", "tunnelling": "wigner"}),
])
def test_a_picture_from_python_has_the_bytes_of_the_command(pathway, tmp_path, command, option, name, extra):
    from_cli, from_python = tmp_path / ("cli-" + name), tmp_path / ("python-" + name)
    arguments = [text for role, path in pathway.items() for text in ("--" + role, path)]
    for key, value in extra.items():
        arguments += ["--" + key, value]
    code, _, err = cli(command, *arguments, "--" + option, str(from_cli))
    assert code == 0, err
    getattr(korvan, command)(**pathway, **extra, **{option: str(from_python)})
    expected = from_cli.read_bytes()
    assert png_or_svg(expected)
    assert from_python.read_bytes() == expected
