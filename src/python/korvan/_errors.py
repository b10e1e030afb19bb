"""The exceptions of the korvan package: korvan-cli's failures, by kind."""

import re


class Error(Exception):
    """A failed korvan call. ``str(error)`` is korvan-cli's message, without its prefix."""

    def __init__(self, message):
        super().__init__(message)
        self.message = message


class UsageError(Error):
    """An option or value that korvan-cli refuses with exit code 2."""


class ReadError(Error):
    """A file that could not be read: ``file`` (as given), ``line`` (1-based, or None) and ``reason``."""

    def __init__(self, message, file, line, reason):
        super().__init__(message)
        self.file = file
        self.line = line
        self.reason = reason


class RunError(Error):
    """A check, a calculation or a save that failed (korvan-cli's exit code 1)."""


class Note(UserWarning):
    """A note that korvan-cli prints on stderr beside a result (a job that did not end normally, say)."""


_LINE_AND_REASON = re.compile(r"line (\d+): (.*)", re.DOTALL)
# The reasons, without a line, of a file that could not be read at all.
_UNREADABLE = ("cannot ", "not recognised", "not a ")


def _read_error(message, files):
    """The ReadError that ``message`` reports for one of ``files``, or None.

    korvan-cli writes a failed read as "[ROLE: ]FILE: [line N: ]REASON"."""
    for file in sorted(files, key=len, reverse=True):
        at = message.find(file + ": ")
        if at < 0 or (at > 0 and not message[:at].endswith(": ")):
            continue
        rest = message[at + len(file) + 2:]
        match = _LINE_AND_REASON.fullmatch(rest)
        if match:
            return ReadError(message, file, int(match.group(1)), match.group(2))
        if rest.startswith(_UNREADABLE):
            return ReadError(message, file, None, rest)
    return None


def error_of(code, stderr, files):
    """The exception for korvan-cli's exit ``code`` and its ``stderr`` text."""
    lines = [line[len("korvan-cli: "):] if line.startswith("korvan-cli: ") else line
             for line in stderr.splitlines()]
    message = "\n".join(line for line in lines if line)
    if code == 2:
        return UsageError(message)
    for line in lines:
        error = _read_error(line, files)
        if error:
            return error
    return RunError(message)
