# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT

"""End-to-end tests of the zorvelat program with a real screen reader: Orca beside the real
binary on its own Xvfb and the private session's buses, keys pressed with xdotool, and what
Orca says read from the file that the tests' speech-dispatcher writes it to.

    python3 test_orca.py --program PATH [unittest arguments]

The python3 must have pyatspi (Debian's python3-pyatspi), with which the tests count the
walk's steps. Exits with 77 (skipped) when no X server can be started or Orca will not start.
"""

import argparse
import os
import re
import sys
import tempfile
import unittest

import accessibility
import screenreader
import xsession
options = argparse.Namespace()

# Keys pressed (as xdotool names them) -> phrases Orca then speaks, each once and in this
# order; phrases it must not speak meanwhile; and how many steps the walk is to take before
# the next keys, so that a running walk has had its chance to speak. Each row waits for its
# phrases before the next is pressed, so that no key overtakes another.
WALK = [
    ((), ["Zorvelat frame", "step push button"], [], 0),
    (["F10"], ["Steps taken: 1. Walker's cell: column 1, row 1. Heading down and to the right."],
     ["Bounced"], 0),
    # Down the diagonal by hand to the right wall, and off it.
    (["F10"] * 37, ["Steps taken: 38. Walker's cell: column 38, row 38."], [], 0),
    (["F10"], ["Steps taken: 39. Walker's cell: column 37, row 39. Bounced off the right wall. "
               "Heading down and to the left."], [], 0),
    # The grid is the last tab stop: its name and figures, the heading and what the angle can
    # reach, again on Where Am I, and in flat review's current line.
    (["shift+Tab"], ["Grid image", "Steps taken: 39. Cells visited: 39 of 1560. Walker's cell: "
                                   "column 37, row 39. Heading down and to the left. Cells this "
                                   "angle reaches: 780 of 1560."], ["path repeats"], 0),
    (["KP_Enter"], ["Grid image Steps taken: 39."], [], 0),
    (["KP_Up"], ["Grid Steps taken: 39. Cells visited: 39 of 1560."], [], 0),
    # The arrow keys explore the picture from the walker's cell; Home goes back to it.
    (["Up"], ["Column 37, row 38: not visited."], [], 0),
    (["Up"], ["Column 37, row 37: visited."], [], 0),
    (["Home"], ["Column 37, row 39: the walker."], [], 0),
    # One key a row: Orca speaks only the newest of two focus changes that come at once.
    (["shift+Tab"], ["Angle panel"], [], 0),
    # The group's name once, as the group the focus enters.
    (["shift+Tab"], ["Speed panel. very fast. selected radio button"], ["Speed. "], 0),
    # The chosen speed sets the walk going while Start/Stop still reads start; no step of it
    # is spoken, and nor is a change of speed, at "slow" as at "very fast".
    (["space"], ["Walk running. very fast."], ["Steps taken", "Walker's cell"], 300),
    (["Up"], ["fast", "selected radio button"], ["Walk running", "Steps taken"], 20),
    (["Up"], ["slow", "selected radio button"], ["Walk running", "Steps taken"], 3),
    (["F5"], ["Walk running. slow."], ["Steps taken"], 0),
    # A step stops the walk: the figures, once.
    (["F10"], ["Walk stopped. Steps taken: ", "Cells visited: ", "Walker's cell: ", "Heading "],
     [], 0),
    # A speed chosen by an arrow key sets it going: the panel the key focuses comes first.
    (["Down"], ["fast. selected radio button", "Walk running. fast."], ["Steps taken"], 20),
    (["F10"], ["Walk stopped. Steps taken: "], [], 0),
    (["shift+Tab"], ["Visibility panel"], [], 0),
    # Stopped by a step, the walk is told as stopped, whatever the caption says.
    (["shift+Tab"], ["stop push button", "stopped"], [], 0),
    (["space"], ["Walk stopped. Steps taken: "], ["Walk running"], 0),
    (["Return"], ["Walk running. fast."], [], 0),
    (["F5"], ["Walk stopped. Steps taken: ", "Cells visited: "], [], 0),
    # The grid's menu opened by key starts on its first entry; its restart says so.
    (["shift+F10"], ["Copy picture"], [], 0),
    (["r"], ["Walk restarted. Walker's cell: column 0, row 0, where it starts."], [], 0),
    # The About box is a dialog, not an alert; the test closes it.
    (["shift+F10"], ["Copy picture"], [], 0),
    (["a"], ["About Zorvelat", "OK push button"], ["alert"], 0),
]

# The "45" walk closes its path after 2965 steps; the grid's description then gives its period.
PATH_CLOSED = [
    ((), ["Zorvelat frame", "step push button"], [], 0),
    (["F5"], ["Walk running. very fast."], [], 2965),
    (["F5"], ["Walk stopped. "], [], 0),
    (["shift+Tab"], ["Grid image", "Cells this angle reaches: 780 of 1560.",
                     "The path repeats every 2964 steps; all reachable cells are visited."],
     [], 0),
]

# What the program itself says is in the language of its locale; Orca's own words stay
# English, in speech-dispatcher's C.UTF-8.
LANGUAGES = {
    "de_DE.UTF-8": [
        ((), ["Schritt"], [], 0),
        (["F10"], ["Zurückgelegt: 1 Schritt. Zelle des Wanderers: Spalte 1, Zeile 1."], [], 0),
        (["F5"], ["Wanderung läuft. sehr schnell."], [], 0),
        (["F5"], ["Wanderung angehalten. Zurückgelegt: ", "Besuchte Zellen: "], [], 0),
    ],
    "fr_FR.UTF-8": [
        ((), ["avancer"], [], 0),
        (["F10"], ["1 pas effectué. Case du marcheur : colonne 1, ligne 1."], [], 0),
        (["F5"], ["Marche en cours. très rapide."], [], 0),
        # One step or more by then: the counts may take either form. A voice reads grouped
        # digits as two numbers: none reach it.
        (["F5"], ["Marche arrêtée. ", " pas effectu", " sur 1560."], ["1 560"], 0),
    ],
    "ru_RU.UTF-8": [
        ((), ["шагнуть"], [], 0),
        (["F10"], ["Сделан 1 шаг. Клетка путника: столбец 1, строка 1."], [], 0),
        (["F5"], ["Движение запущено. мгновенно."], [], 0),
        (["F5"], ["Движение остановлено. ", " из 1560."], ["1 560"], 0),
    ],
}


class OrcaTest(unittest.TestCase):
    """Each test starts its own X server, speech-dispatcher, Orca and program, and ends by
    closing the window, which must end the program with exit code 0."""

    def setUp(self):
        self.workdir = self.enterContext(tempfile.TemporaryDirectory(prefix="zorvelat-orca-"))
        try:
            self.server = self.enterContext(xsession.XServer(self.workdir))
        except xsession.NoXServer as error:
            self.skipTest(f"no X server can be started: {error}")
        # Asked for first, it starts the accessibility bus that Orca and the program join.
        self.desktop = accessibility.Desktop()
        self.addCleanup(self.desktop.close)
        self.speech = self.enterContext(screenreader.SpeechDispatcher(self.workdir))

    def start(self, environment=None):
        """Starts Orca, then the program beside it."""
        try:
            self.orca = self.enterContext(
                screenreader.Orca(self.server, self.speech, self.workdir))
        except screenreader.OrcaCannotStart as error:
            self.skipTest(f"Orca cannot start: {error}")
        self.program = self.enterContext(xsession.Program(
            self.server, [options.program], "zorvelat", self.workdir, environment,
            accessible=True))
        self.window = self.program.window()
        self.app = self.desktop.application(self.program.process)
        self.window.focus()

    def steps_taken(self):
        grid = self.desktop.find(self.app, self.desktop.pyatspi.ROLE_IMAGE, "Grid")
        match = re.match(r"Steps taken: (\d+)\.", grid.description)
        return int(match.group(1)) if match else 0

    def speak(self, table):
        for keys, says, never, steps in table:
            with self.subTest(keys=keys):
                start = len(self.speech.spoken())
                if keys:
                    self.window.key(*keys)
                try:
                    heard = screenreader.wait_for_phrases(self.speech, start, says)
                    if steps:
                        before = self.steps_taken()
                        self.desktop.wait_until(f"{steps} steps of the walk", lambda:
                                                self.steps_taken() >= before + steps)
                        heard = self.speech.spoken()[start:]
                except AssertionError as error:
                    raise AssertionError(f"after {keys}: {error}\n--- Orca's log, last lines "
                                         f"---\n{self.orca.log_tail()}") from None
                for phrase in says:
                    self.assertEqual(heard.count(" ".join(phrase.split())), 1,
                                     f"{phrase!r} not once after {keys}: {heard!r}")
                for phrase in never:
                    self.assertNotIn(phrase, heard, f"after {keys}")

    def close_and_expect_clean_exit(self):
        # Orca goes first: while it runs, it asks the program about its objects and answers
        # for each of the program's keys, and a message that is still on its way when the
        # program ends is left allocated in the D-Bus library.
        self.orca.__exit__(None, None, None)
        self.window.close()
        code = self.program.wait_for_exit()
        self.assertEqual(code, 0, f"exit code after closing{self.program.describe()}")
        for marker in ("Sanitizer", "runtime error:"):
            self.assertNotIn(marker, self.program.output())

    def test_walk(self):
        self.start()
        self.speak(WALK)
        # No window manager hands the keyboard back once the About box has gone: the walk's
        # table ends with it open.
        self.window.key("Escape")
        self.desktop.wait_until("the About box closed", lambda: self.program.visible_windows()
                                == [self.window.id])
        self.close_and_expect_clean_exit()

    def test_path_closed(self):
        self.start()
        self.speak(PATH_CLOSED)
        self.close_and_expect_clean_exit()

    def test_languages(self):
        for locale, table in LANGUAGES.items():
            with self.subTest(locale=locale):
                self.start({"LC_ALL": locale})
                self.speak(table)
                self.close_and_expect_clean_exit()


def main():
    accessibility.run_on_private_session_bus()
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    global options
    options, rest = parser.parse_known_args()
    options.program = os.path.abspath(options.program)
    return xsession.run_unittests(rest, "no X server", "Orca cannot start")


if __name__ == "__main__":
    sys.exit(main())
