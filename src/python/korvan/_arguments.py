"""Keyword arguments to korvan-cli arguments, by the options each command defines."""

import inspect as _inspect
import keyword
import re

from . import _korvan

# "(default 100)", "(default eckart)": a default of one word in an option's help.
_STATED_DEFAULT = re.compile(r"\(default ([^\s:;()]+)\)")


def keyword_name(option):
    """The keyword of a command-line option: "--react1-job" is react1_job, "FILE" is file."""
    name = option.lstrip("-").replace("-", "_").lower()
    return name + "_" if keyword.iskeyword(name) else name


def _text(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, float):
        return repr(value)
    return str(value)


def _values(value):
    """One option's value as texts: a list or tuple is one value per item."""
    if isinstance(value, (list, tuple)):
        return [_text(item) for item in value]
    return [_text(value)]


class Command:
    """One korvan-cli command: its options and how keywords become its arguments."""

    def __init__(self, name):
        self.name = name
        self.options = {keyword_name(option["name"]): option for option in _korvan.describe(name)}
        self.defaults = {key: self._stated_default(key) for key in self.options}

    def arguments(self, keywords):
        """korvan-cli's arguments for these keywords; TypeError for a keyword the command lacks.

        None and False leave an option out; True gives a flag; a list gives a
        repeatable option once per item and any other option its items
        joined by commas (--pka 2.15,7.20)."""
        arguments = [self.name]
        positionals = []
        for key, value in keywords.items():
            option = self.options.get(key)
            if option is None:
                raise TypeError(f"{self.name}() got an unexpected keyword argument '{key}'")
            if value is None or value is False or (not option["positional"] and value == self.default(key)):
                continue
            if option["positional"]:
                positionals.append(_text(value))
            elif option["flag"]:
                arguments.append(option["name"])
            elif option["repeatable"]:
                for item in _values(value):
                    arguments += [option["name"], item]
            else:
                arguments += [option["name"], ",".join(_values(value))]
        # A relative path that starts with "-" is written "./-x.log", so that it is not an option.
        return [arguments[0]] + ["./" + text if text.startswith("-") else text for text in positionals] + arguments[1:]

    def files(self, keywords):
        """The texts given to options that name files, for telling which file a read error is about."""
        texts = []
        for key, value in keywords.items():
            option = self.options.get(key)
            if option is None or value is None or isinstance(value, bool):
                continue
            texts += _values(value)
        return texts

    def default(self, key):
        """korvan-cli's default of an option (see _stated_default)."""
        return self.defaults[key]

    def _stated_default(self, key):
        """korvan-cli's default of an option, as its help states it ("(default 1)"), or None.

        A default in words ("(default: the last)") is None: the command chooses it."""
        option = self.options[key]
        if option["flag"]:
            return False
        text = option["default"]
        if not text:
            match = _STATED_DEFAULT.search(option["help"])
            text = match.group(1) if match else ""
        if not text:
            return None
        try:
            return int(text) if option["value_name"] == "N" else float(text)
        except ValueError:
            return text

    def signature(self, leading=()):
        """Positional ``leading`` parameters, then every option as a keyword with korvan-cli's default."""
        parameters = [_inspect.Parameter(name, _inspect.Parameter.POSITIONAL_OR_KEYWORD) for name in leading]
        for key in self.options:
            if key not in leading:
                parameters.append(_inspect.Parameter(key, _inspect.Parameter.KEYWORD_ONLY, default=self.default(key)))
        return _inspect.Signature(parameters)

    def option_lines(self, leaving_out=()):
        """One line per keyword: its name, value name and korvan-cli's help, for a docstring."""
        lines = []
        for key, option in self.options.items():
            if key in leaving_out:
                continue
            kind = "flag" if option["flag"] else (option["value_name"] or "value")
            if option["repeatable"]:
                kind += ", or a list"
            lines.append(f"    {key} ({kind}): {option['help']}")
        return "\n".join(lines)
