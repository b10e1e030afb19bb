"""Korvan from Python: rate constants and thermochemistry from Gaussian and ORCA outputs.

Every function runs the korvan-cli command of the same name in this process,
with the same options (as keywords: ``--react1-job`` is ``react1_job``), the
same checks and the same numbers, and returns what that command's JSON holds,
as plain dicts and lists: ``json.dumps(korvan.thermo(path))`` equals
``json.dumps(json.loads(korvan-cli thermo --json PATH))``.

A keyword left at None takes korvan-cli's default. A failure raises a
subclass of ``korvan.Error`` with korvan-cli's message: ``UsageError`` (what
exits 2 on the command line), ``ReadError`` (with ``file``, ``line`` and
``reason``) or ``RunError``. Notes that korvan-cli prints beside a result are
issued as ``korvan.Note`` warnings.

Example::

    import korvan
    k = korvan.run(react1="r1.log", react2="r2.log", ts="ts.log", prod1="p.log")["rate"]
    table = korvan.scan(react1="r1.log", ts="ts.log", prod1="p.log", temperatures="250:400:10")
"""

import json as _json
import warnings as _warnings

from . import _korvan
from ._arguments import Command as _Command
from ._errors import Error, Note, ReadError, RunError, UsageError, error_of as _error_of

__version__ = _korvan.version
__all__ = ["Error", "Note", "ReadError", "RunError", "UsageError", "batch", "fractions", "inspect", "run",
           "run_text", "scan", "scan_arrays", "thermo", "thermo_arrays", "frequencies", "simulate_arrays",
           "__version__"]

_COMMANDS = {}


def _command(name):
    if name not in _COMMANDS:
        _COMMANDS[name] = _Command(name)
    return _COMMANDS[name]


# The path each JSON file output is given: a label, under which the command
# hands its document over instead of writing it. No file can be there
# (/dev/null is no folder), so it never names an input or another output.
_HANDED_OVER = "/dev/null/{}.json"


def _call(name, keywords, files=()):
    """Runs one command; its JSON document as dicts and lists when it printed one (inspect, thermo --json),
    else its stdout as UTF-8 bytes, and the documents of its JSON file options ``files`` (as keywords:
    "json", "reactions") by keyword, after issuing its notes; raises its failure."""
    command = _command(name)
    paths = {key: _HANDED_OVER.format(key) for key in files}
    code, out, texts, err = _korvan.call_for_document(command.arguments({**keywords, **paths}))
    if code != 0:
        err = err.decode("utf-8", "replace")
        if not err.strip() and name == "thermo":
            # thermo --json lists every job's reason and says nothing more when no job has a result.
            err = "; ".join(f"job {row['job']}: {row.get('reason')}" for row in _document(out))
        raise _error_of(code, err, command.files(keywords))
    if err:
        # A note on an option this module gave itself (batch always asks for its reactions) is not the caller's.
        own = tuple(f"korvan-cli: {command.options[key]['name']}: " for key in files if key not in keywords)
        for line in err.decode("utf-8", "replace").splitlines():
            if line.strip() and not line.startswith(own):
                _warnings.warn(line[len("korvan-cli: "):] if line.startswith("korvan-cli: ") else line, Note,
                               stacklevel=4)
    return out, {key: _json.loads(texts[path]) for key, path in paths.items()}


def _document(out):
    """A command's JSON: the document it handed over, or its printed text read."""
    return _json.loads(out) if isinstance(out, bytes) else out


def _printed(name, keywords):
    """What one command prints: its document (a --json flag) or its stdout bytes."""
    return _call(name, keywords)[0]


def _saved(name, keywords, files=("json",)):
    """The documents one command saves to its JSON file options ``files``, by keyword."""
    return _call(name, keywords, files)[1]


def inspect(path):
    """Every job of a Gaussian or ORCA output file, as ``korvan-cli inspect --json PATH`` prints it.

    Returns a dict with "file", "program" and "structures" (one dict per job)."""
    return _document(_printed("inspect", {"file": path, "json": True}))


def thermo(path, **options):
    return _document(_printed("thermo", {"file": path, **options, "json": True}))


def thermo_arrays(path, **options):
    """``thermo``'s results as NumPy arrays: one array per key, one element per job (NumPy needed)."""
    return _arrays(thermo(path, **options))


def fractions(**options):
    return _document(_printed("fractions", {**options, "json": True}))


def run(**options):
    return _saved("run", options)["json"]


def run_text(**options):
    return _printed("run", options).decode("utf-8", "replace")


def scan(**options):
    return _saved("scan", options)["json"]


def scan_arrays(**options):
    """``scan``'s table as NumPy arrays, one per column ("temperature", "rate", ...); None is NaN (NumPy needed)."""
    return _arrays(scan(**options)["rows"])


def batch(table_path, **options):
    results = _saved("batch", {"table": table_path, **options}, ("json", "reactions"))
    return {"rows": results["json"], "reactions": results["reactions"]}


def _function_of(name):
    """The function of a command that has no function of its own above: its positionals first, then
    its options as keywords; the command's JSON (its --json flag's stdout, or its --json FILE) back."""
    command = _command(name)
    leading = tuple(key for key, option in command.options.items() if option["positional"])
    json_option = command.options.get("json")

    def function(*positionals, **options):
        keywords = {**dict(zip(leading, positionals)), **options}
        if json_option is None:
            return _printed(name, keywords).decode("utf-8", "replace")
        if json_option["flag"]:
            return _document(_printed(name, {**keywords, "json": True}))
        return _saved(name, keywords)["json"]

    function.__name__ = function.__qualname__ = name.replace("-", "_")
    return function


def simulate_arrays(network, **options):
    """``simulate``'s concentrations as NumPy arrays: "time" and one array per species (NumPy needed)."""
    import numpy

    result = simulate(network, **options)
    arrays = {"time": numpy.array(result["time"], dtype=float)}
    arrays.update({name: numpy.array(values, dtype=float) for name, values in result["concentrations"].items()})
    return arrays


def frequencies(path, job=None):
    """The vibrational frequencies (cm-1) of a job of a file, as ``inspect`` reads them (default the last job);
    a NumPy array when NumPy is installed, else a list."""
    structures = inspect(path)["structures"]
    chosen = structures[(job or len(structures)) - 1]
    values = ((chosen.get("thermo_input") or {}).get("frequencies")) or []
    try:
        import numpy
    except ImportError:
        return list(values)
    return numpy.array(values, dtype=float)


def _arrays(rows):
    import numpy

    keys = [key for key in rows[0] if not isinstance(rows[0][key], (str, list, dict))] if rows else []
    return {key: numpy.array([numpy.nan if row.get(key) is None else row[key] for row in rows], dtype=float)
            for key in keys}


def _describe(function, name, leading, outputs, summary, returns):
    """Gives ``function`` the keywords and docstring of korvan-cli's ``name`` command.

    ``leading`` are its positional parameters; ``outputs`` the options that the
    function fills itself (the JSON it returns)."""
    command = _command(name)
    left_out = set(leading) | set(outputs)
    signature = command.signature(leading)
    function.__signature__ = signature.replace(
        parameters=[p for p in signature.parameters.values() if p.name in leading or p.name not in left_out])
    function.__doc__ = (f"{summary}\n\nKeywords (None or left out: korvan-cli's default):\n"
                        f"{command.option_lines(left_out)}\n\n{returns}")


_describe(thermo, "thermo", ("path",), ("file", "json"),
          "Thermochemistry of every job with frequencies, as ``korvan-cli thermo --json``.",
          "Returns a list of dicts, one per job: its \"job\", energies in Hartree, a \"reason\" when it has none.")
_describe(thermo_arrays, "thermo", ("path",), ("file", "json"), thermo_arrays.__doc__,
          "Returns a dict of NumPy arrays, None as NaN.")
_describe(fractions, "fractions", (), ("json",),
          "Molar fractions of an acid's protonation states, as ``korvan-cli fractions --json``.",
          "pka is a list or a comma-separated text; ph a number or a range \"FROM:TO:STEP\". "
          "Returns a list, one dict per pH.")
_describe(run, "run", (), ("json",),
          "One pathway's free energies and rate constant, as ``korvan-cli run --json FILE`` writes them.",
          "Returns a dict: \"delta_g\", \"delta_g_act\" (kcal/mol), \"kappa\", \"rate\", \"units\", "
          "\"warnings\", \"reason\" and the rest of run's JSON.")
_describe(run_text, "run", (), ("json",), "The result texts of one pathway, as ``korvan-cli run`` prints them.",
          "Returns a str.")
_describe(scan, "scan", (), ("json",),
          "Rate constants over a range of temperatures and their fits, as ``korvan-cli scan --json FILE``.",
          "temperatures is a list or \"FROM:TO:STEP\". Returns a dict with \"rows\" and the fits.")
_describe(scan_arrays, "scan", (), ("json",), scan_arrays.__doc__, "Returns a dict of NumPy arrays, None as NaN.")
_describe(batch, "batch", ("table_path",), ("table", "json", "reactions"),
          "Every pathway of a CSV table, as ``korvan-cli batch`` writes its JSON summaries.",
          "Returns {\"rows\": the --json summary, \"reactions\": the --reactions summary}.")


_describe(simulate_arrays, "simulate", ("network",), ("json",), simulate_arrays.__doc__,
          "Returns a dict of NumPy arrays.")

# Every other command of korvan-cli (simulate, transfer, ...) is a function too, by the same rule.
for _name, _description in _korvan.commands():
    _keyword = _name.replace("-", "_")
    if _keyword not in globals():
        globals()[_keyword] = _function_of(_name)
        _leading = tuple(key for key, option in _command(_name).options.items() if option["positional"])
        _describe(globals()[_keyword], _name, _leading, ("json",),
                  f"{_description}, as ``korvan-cli {_name}`` gives it.",
                  "Returns the command's JSON (--json) as dicts and lists.")
        __all__.append(_keyword)
