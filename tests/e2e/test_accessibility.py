# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT

"""End-to-end tests of the zorvelat program as a screen reader meets it: the real binary on
its own Xvfb, with a private session bus and the desktop's accessibility bus (AT-SPI), found
and driven by roles and names and checked both there and on screenshots.

    python3 test_accessibility.py --program PATH [unittest arguments]

The python3 must have pyatspi (Debian's python3-pyatspi). Exits with 77 (skipped) when no X
server can be started on the machine at all.
"""

import argparse
import os
import re
import sys
import tempfile
import unittest

import accessibility
import xsession
from test_window import grid_mismatch

options = argparse.Namespace()


class AccessibilityTest(unittest.TestCase):
    """Each test starts its own X server and program; the program must end with exit code 0
    when its window is closed (a sanitizer report makes it fail)."""

    def setUp(self):
        self.workdir = self.enterContext(tempfile.TemporaryDirectory(prefix="zorvelat-a11y-"))
        try:
            self.server = self.enterContext(xsession.XServer(self.workdir))
        except xsession.NoXServer as error:
            self.skipTest(f"no X server can be started: {error}")
        self.desktop = accessibility.Desktop()
        self.addCleanup(self.desktop.close)
        self.pyatspi = self.desktop.pyatspi

    def start(self, environment=None):
        """Starts the program and returns its application's accessible."""
        self.program = xsession.Program(self.server, [options.program], "zorvelat",
                                        self.workdir, accessible=True, environment=environment)
        self.enterContext(self.program)
        self.window = self.program.window()
        app = self.desktop.application(self.program.process)
        self.assertEqual(app.name, "zorvelat")
        return app

    def close_and_expect_clean_exit(self):
        self.window.close()
        code = self.program.wait_for_exit()
        self.assertEqual(code, 0, f"exit code after closing{self.program.describe()}")
        for marker in ("Sanitizer", "runtime error:"):
            self.assertNotIn(marker, self.program.output())

    def radio(self, app, name):
        return self.desktop.find(app, self.pyatspi.ROLE_RADIO_BUTTON, name)

    def grid_description(self, app):
        return self.desktop.find(app, self.pyatspi.ROLE_IMAGE, "Grid").description

    def test_history_chosen_by_its_press_action(self):
        app = self.start()
        history = self.radio(app, "history")
        one_cell = self.radio(app, "one cell")
        checked = self.pyatspi.STATE_CHECKED
        self.assertTrue(self.desktop.has_state(one_cell, checked))
        self.assertFalse(self.desktop.has_state(history, checked))
        self.desktop.events.clear()

        self.desktop.do_action(history, "Press")

        self.desktop.wait_until("history checked", lambda:
                                self.desktop.has_state(history, checked))
        self.assertFalse(self.desktop.has_state(one_cell, checked))
        # A screen reader hears of the change without asking.
        announced = self.desktop.wait_until("the state-change events", lambda: {
            (name, value) for kind, name, value in self.desktop.events
            if kind == "object:state-changed:checked"} >= {("history", 1), ("one cell", 0)})
        self.assertTrue(announced)

        # The program shows history from now on: two steps leave two red cells.
        step = self.desktop.find(app, self.pyatspi.ROLE_PUSH_BUTTON, "step")
        for steps, cell in ((1, 1), (2, 2)):
            self.desktop.do_action(step, "Press")
            wanted = (f"Steps taken: {steps}. Cells visited: {steps} of 1560. "
                      f"Walker's cell: column {cell}, row {cell}.")
            self.desktop.wait_until(
                wanted, lambda: self.grid_description(app).startswith(wanted + " Heading "))
        self.window.wait_for("history after two steps", lambda picture:
                             grid_mismatch(picture, {(1, 1), (2, 2)}))
        self.close_and_expect_clean_exit()

    def steps_taken(self, app):
        match = re.match(r"Steps taken: (\d+)\.", self.grid_description(app))
        return int(match.group(1)) if match else 0

    def test_walking_sends_no_events(self):
        app = self.start()
        start = self.desktop.find(app, self.pyatspi.ROLE_PUSH_BUTTON, "start")
        checked = self.pyatspi.STATE_CHECKED
        self.assertFalse(self.desktop.has_state(start, checked))
        self.assertEqual(start.queryAction().getKeyBinding(0), "F5")
        # The grid is the window's only picture: the logo, which tells nothing, is left out.
        self.assertEqual([image.name for image in
                          self.desktop.find_all(app, self.pyatspi.ROLE_IMAGE)], ["Grid"])
        self.desktop.pump()
        self.desktop.events.clear()

        # Choosing the chosen speed changes no panel's state but sets the walk going, which
        # Start/Stop reads as checked while its caption still says start, and which the
        # notification tells.
        self.desktop.do_action(self.radio(app, "very fast"), "Press")
        self.desktop.wait_until("forty steps", lambda: self.steps_taken(app) >= 40)
        self.assertTrue(self.desktop.has_state(start, checked))
        # Events arrive in order: whatever the steps sent comes before this choice's own.
        self.desktop.do_action(self.radio(app, "history"), "Press")
        self.desktop.wait_until("the choice's events", lambda: len(self.desktop.events) >= 7)

        # The notification tells twice, the run and then the view chosen; its name may have
        # changed again by the time an event is read.
        self.assertEqual(sorted(event for event in self.desktop.events
                                if event[0] == "object:state-changed:checked"),
                         [("object:state-changed:checked", "history", 1),
                          ("object:state-changed:checked", "one cell", 0),
                          ("object:state-changed:checked", "start", 1)])
        self.assertEqual(sorted(kind for kind, _, _ in self.desktop.events
                                if kind != "object:state-changed:checked"),
                         ["object:property-change:accessible-name"] * 2 +
                         ["object:state-changed:showing"] * 2)
        told = "History: every visited cell is shown from the next step."
        self.desktop.wait_until(told, lambda: self.desktop.find_any(
            app, self.pyatspi.ROLE_NOTIFICATION, lambda name: name == told))
        self.close_and_expect_clean_exit()

    def test_languages(self):
        # The locale's variables, the names they give, the caption of the step button.
        cases = [
            ({"LC_ALL": "de_DE.UTF-8"}, "Verlauf", "Schritt"),
            ({"LC_ALL": None, "LANG": "fr_FR.UTF-8"}, "historique", "avancer"),
            ({"LC_ALL": None, "LANG": "en_GB.UTF-8", "LC_MESSAGES": "de_AT.UTF-8"}, "Verlauf",
             "Schritt"),
            ({"LC_ALL": None, "LANG": "de_DE.UTF-8", "LANGUAGE": "fr:de"}, "historique",
             "avancer"),
            ({"LC_ALL": "C", "LANGUAGE": "de"}, "history", "step"),
            ({"LC_ALL": "en_US.UTF-8"}, "history", "step"),
        ]
        for environment, history, step in cases:
            with self.subTest(environment=environment):
                app = self.start(environment)
                self.radio(app, history)
                self.desktop.find(app, self.pyatspi.ROLE_PUSH_BUTTON, step)
                self.close_and_expect_clean_exit()


def main():
    accessibility.run_on_private_session_bus()
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    global options
    options, rest = parser.parse_known_args()
    options.program = os.path.abspath(options.program)
    return xsession.run_unittests(rest, "no X server")


if __name__ == "__main__":
    sys.exit(main())
