# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT

"""A real screen reader for the end-to-end tests: Orca on a test's X server and on the
accessibility bus of the test's private session (see accessibility.py), speaking through a
speech-dispatcher of the test's own that writes every phrase it is given to a file instead of
playing it. Both keep everything in the test's folder, so neither reaches the user's own
speech-dispatcher or Orca settings. Standard library only.
"""

import os
import re
import shutil
import subprocess
import time

import xsession


class OrcaCannotStart(Exception):
    """Orca would not start beside the tests; the message says why."""


def _require(tool):
    path = shutil.which(tool)
    if path is None:
        raise RuntimeError(f"{tool} is not installed (see scripts/install-deps.sh)")
    return path


def _normal(text):
    return " ".join(text.split())


class SpeechDispatcher:
    """speech-dispatcher on a socket in the folder, with one output module, speechd's generic
    one, which appends each piece it is to speak to a file as a line, and ALSA's null device
    where speech-dispatcher asks for sound. It runs in C.UTF-8: it refuses to start in a
    locale that is not installed."""

    def __init__(self, workdir):
        self.folder = os.path.join(workdir, "speechd")
        self.socket = os.path.join(self.folder, "socket")
        self.spoken_path = os.path.join(self.folder, "spoken.txt")
        self.process = None

    @property
    def address(self):
        """What speech-dispatcher's clients take from SPEECHD_ADDRESS."""
        return f"unix_socket:{self.socket}"

    def _configure(self):
        modules = os.path.join(self.folder, "modules")
        os.makedirs(modules)
        os.makedirs(os.path.join(self.folder, "log"))
        with open(os.path.join(self.folder, "speechd.conf"), "w", encoding="utf-8") as conf:
            conf.write('AddModule "file" "sd_generic" "file.conf"\n'
                       'DefaultModule file\n'
                       'AudioOutputMethod "alsa"\n'
                       'AudioALSADevice "null"\n')
        with open(os.path.join(modules, "file.conf"), "w", encoding="utf-8") as conf:
            # The module puts the text, with its quotes escaped, where $DATA stands.
            conf.write(f"GenericExecuteSynth \"printf '%s\\\\n' '$DATA' >>{self.spoken_path}\"\n")
            for language in ("en", "de", "fr"):
                conf.write(f'GenericLanguage "{language}" "{language}" "utf-8"\n'
                           f'AddVoice "{language}" "MALE1" "{language}"\n')

    def __enter__(self):
        binary = _require("speech-dispatcher")
        self._configure()
        env = dict(os.environ, LC_ALL="C.UTF-8")
        env.pop("LANGUAGE", None)
        log = open(os.path.join(self.folder, "speech-dispatcher.out"), "wb")
        try:
            self.process = subprocess.Popen(
                [binary, "--run-single", "--timeout", "0", "--config-dir", self.folder,
                 "--communication-method", "unix_socket", "--socket-path", self.socket,
                 "--pid-file", os.path.join(self.folder, "pid"),
                 "--log-dir", os.path.join(self.folder, "log")],
                env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        finally:
            log.close()
        try:
            xsession.wait_until("speech-dispatcher to listen", self._listening,
                                xsession.STARTUP_SECONDS)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _listening(self):
        if self.process.poll() is not None:
            raise RuntimeError(f"speech-dispatcher ended with {self.process.returncode}:\n"
                               f"{self.output()}")
        return "" if os.path.exists(self.socket) else "no socket yet"

    def output(self):
        with open(os.path.join(self.folder, "speech-dispatcher.out"), "rb") as out:
            return out.read().decode(errors="replace").strip()

    def __exit__(self, *exc):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        return False

    def spoken(self):
        """Everything spoken so far, as one text. The module gets a long phrase sentence by
        sentence, so lines are joined and runs of white space made one space."""
        try:
            with open(self.spoken_path, encoding="utf-8", errors="replace") as spoken:
                return _normal(spoken.read())
        except FileNotFoundError:
            return ""


# Read before Orca's settings: key echo would speak every key the tests press, and the debug
# log is written in blocks unless it is made to write line by line.
_CUSTOMIZATIONS = """\
import orca.debug
import orca.settings

orca.settings.enableKeyEcho = False
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
"""


class Orca:
    """Orca with settings of its own in the folder, its home and XDG folders there too, and
    GSettings kept in memory, on the X server and the private session's buses; its debug log
    is orca-debug.log. It is never started with --replace, which would end the user's own
    Orca: beside another Orca of the same user it refuses to start, and OrcaCannotStart says
    so."""

    def __init__(self, server, speech, workdir):
        self.server = server
        self.speech = speech
        self.home = os.path.join(workdir, "orca-home")
        self.prefs = os.path.join(self.home, "prefs")
        self.log_path = os.path.join(workdir, "orca-debug.log")
        self.output_path = os.path.join(workdir, "orca.out")
        self.process = None

    def __enter__(self):
        binary = _require("orca")
        os.makedirs(self.prefs, exist_ok=True)
        self.spoken_before = len(self.speech.spoken())
        with open(os.path.join(self.prefs, "orca-customizations.py"), "w",
                  encoding="utf-8") as customizations:
            customizations.write(_CUSTOMIZATIONS)
        env = self.server.environment()
        env.update(HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                   XDG_DATA_HOME=os.path.join(self.home, "data"),
                   XDG_CACHE_HOME=os.path.join(self.home, "cache"), GSETTINGS_BACKEND="memory",
                   SPEECHD_ADDRESS=self.speech.address, LC_ALL="C.UTF-8",
                   PYTHONDONTWRITEBYTECODE="1")
        env.pop("LANGUAGE", None)
        with open(self.output_path, "wb") as output:
            self.process = subprocess.Popen(
                [binary, "--user-prefs", self.prefs, "--debug-file", self.log_path], env=env,
                stdin=subprocess.DEVNULL, stdout=output, stderr=output)
        try:
            # Its first words on start tell that its speech reaches speech-dispatcher.
            xsession.wait_until("Orca to speak", self._speaking, xsession.STARTUP_SECONDS)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _speaking(self):
        if self.process.poll() is not None:
            raise OrcaCannotStart(f"Orca ended with {self.process.returncode}: "
                                  f"{self.output() or 'no message'}")
        return "" if len(self.speech.spoken()) > self.spoken_before else "nothing spoken yet"

    def output(self):
        with open(self.output_path, "rb") as output:
            text = output.read().decode(errors="replace")
        # Without a braille display, brlapi's complaint is no news.
        return re.sub(r"(?s)Traceback.*?Is BRLTTY really running\?\n?", "", text).strip()

    def log_tail(self, lines=60):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return "".join(log.readlines()[-lines:])
        except FileNotFoundError:
            return ""

    def __exit__(self, *exc):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        return False


def wait_for_phrases(speech, start, phrases, timeout=xsession.WAIT_SECONDS):
    """Waits until each of phrases has been spoken, in that order, after the first start
    characters of speech.spoken(), and returns what was spoken since; fails with that when the
    time is up."""
    wanted = [_normal(phrase) for phrase in phrases]
    deadline = time.monotonic() + timeout
    while True:
        heard = speech.spoken()[start:]
        position = 0
        for phrase in wanted:
            found = heard.find(phrase, position)
            if found < 0:
                break
            position = found + len(phrase)
        else:
            return heard
        if time.monotonic() > deadline:
            raise AssertionError(f"not spoken: {phrase!r}; spoken: {heard!r}")
        time.sleep(xsession.POLL_SECONDS)
