# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT

"""End-to-end tests of the zorvelat program as a native Wayland client: the real binary on
its own weston, with a private session bus and the desktop's accessibility bus (AT-SPI),
found and driven by roles and names and checked there, on pictures of the screen and on
the pictures it saves. weston's headless backend has no keyboard or pointer, and nothing
can send it input: there the controls' accessible actions stand in for clicks. For keys,
weston runs in a window on a private Xvfb and takes its keyboard, which xdotool types on.

    python3 test_wayland.py --program PATH [unittest arguments]

The python3 must have pyatspi (Debian's python3-pyatspi). Exits with 77 (skipped) when no
Wayland compositor can be started on the machine at all.
"""

import argparse
import os
import re
import sys
import tempfile
import time
import unittest

import accessibility
import waylandsession
import xsession
from test_window import (CLIENT_SIZE, GRID_SIZE, OUTLINE, START_CHOICES, Walk, grid_mismatch,
                         panel_mismatch)

# "very fast" is one step every 5 ms. A machine that lets the program run for a few
# seconds at a time, as any does now and then, sees the walk keep nearly all of that pace;
# a walk held back by the window system (a step that waits for the compositor, say) does not.
VERY_FAST_STEPS_PER_SECOND = 200
PACE_KEPT = 0.9
PACE_SECONDS = 4

# The grid's description in the C locale, as its tooltip words the walk's figures.
STEPS_TAKEN = re.compile(r"(?:No steps yet|Steps taken: (\d+))\. Cells visited: ")

options = argparse.Namespace()


def steps_taken(description):
    """The steps taken, as the grid's description tells them."""
    found = STEPS_TAKEN.match(description)
    if found is None:
        raise AssertionError(f"the grid's description is {description!r}")
    return int(found.group(1) or 0)


def client_area(picture):
    """The program's client area in a picture of the whole screen, or None: found by the
    grid's top edge, the first row of outline pixels as wide as the grid, which is the top
    left of the client area."""
    edge = bytes(OUTLINE) * GRID_SIZE[0]
    for y in range(picture.height - CLIENT_SIZE[1] + 1):
        row = picture.row(y, 0, picture.width)
        at = row.find(edge)
        while at >= 0 and at % 3:
            at = row.find(edge, at + 1)
        if at >= 0 and at // 3 + CLIENT_SIZE[0] <= picture.width:
            return picture.crop(at // 3, y, *CLIENT_SIZE)
    return None


class WaylandTest(unittest.TestCase):
    """Each test starts its own compositor and program. Without input nothing can close the
    window, so a test without keys ends the program, which must still be running then, with
    no sanitizer report; with keys, the desktop's Quit key ends it, with exit code 0."""

    def setUp(self):
        self.workdir = self.enterContext(tempfile.TemporaryDirectory(prefix="zorvelat-wl-"))
        self.desktop = accessibility.Desktop()
        self.addCleanup(self.desktop.close)
        self.pyatspi = self.desktop.pyatspi
        self.ended = False

    def start(self, keys=False, environment=None):
        """Starts a compositor, with a keyboard if asked, and the program on it; waits for
        the program's window in the accessibility tree."""
        try:
            server = self.enterContext(xsession.XServer(self.workdir)) if keys else None
            self.compositor = self.enterContext(
                waylandsession.Compositor(self.workdir, server))
        except (xsession.NoXServer, waylandsession.NoCompositor) as error:
            self.skipTest(f"no Wayland compositor can be started: {error}")
        # Qt 6.4's Wayland platform leaves what it made of the compositor's globals (outputs,
        # seat, shared memory), its keyboard's compose state and Mesa's EGL display allocated
        # at exit, none of it the program's: a sanitizer build looks for the program's leaks
        # on X11, where the same code runs, and here for every other fault.
        asan = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        self.program = self.enterContext(xsession.Program(
            self.compositor, [options.program], "zorvelat", self.workdir,
            {"ASAN_OPTIONS": asan, **(environment or {})}, accessible=True))
        self.app = self.desktop.application(self.program.process)
        self.assertEqual(self.app.name, "zorvelat")
        self.frame = self.desktop.wait_until("the window", lambda: self.showing(
            self.pyatspi.ROLE_FRAME))
        self.addCleanup(self.expect_running_cleanly)

    def expect_running_cleanly(self):
        if self.ended:
            return
        self.assertIsNone(self.program.process.poll(),
                          f"the program ended{self.program.describe()}")
        self.expect_no_sanitizer_report()

    def expect_clean_exit(self):
        code = self.program.wait_for_exit()
        self.ended = True
        self.assertEqual(code, 0, f"exit code{self.program.describe()}")
        self.expect_no_sanitizer_report()

    def expect_no_sanitizer_report(self):
        for marker in ("Sanitizer", "runtime error:"):
            self.assertNotIn(marker, self.program.output())

    def showing(self, role):
        """The program's top-level window of that role that is showing, or None."""
        for child in self.app:
            if child.getRole() == role and \
                    self.desktop.has_state(child, self.pyatspi.STATE_SHOWING):
                return child
        return None

    def wait_for_keyboard(self, window):
        """Waits until the compositor has made window, a top-level accessible, the active
        one, which keys go to."""
        self.desktop.wait_until(f"{window.name!r} active", lambda: self.desktop.has_state(
            window, self.pyatspi.STATE_ACTIVE))

    def control(self, role, name):
        return self.desktop.find(self.app, role, name)

    def press(self, role, name):
        self.desktop.do_action(self.control(role, name), "Press")

    def grid_description(self):
        return self.control(self.pyatspi.ROLE_IMAGE, "Grid").description

    def wait_for_description(self, wanted):
        """Waits for the description to start with the figures wanted; the heading and the
        rest follow them."""
        self.desktop.wait_until(repr(wanted),
                                lambda: self.grid_description().startswith(wanted + " "))

    def wait_for_screen(self, what, mismatch):
        """Takes pictures of the screen until mismatch(client area) returns an empty
        description."""
        def screen_mismatch():
            window = client_area(self.compositor.screenshot())
            return mismatch(window) if window else "the grid is nowhere on the screen"
        xsession.wait_until(what, screen_mismatch)

    def panels(self):
        """Every option panel's caption and (x, y, width, height) in the window, as the
        accessibility tree gives them."""
        return {panel.name: self.desktop.rect_in(self.frame, panel) for panel in
                self.desktop.find_all(self.app, self.pyatspi.ROLE_RADIO_BUTTON)}

    def test_window_with_its_controls(self):
        self.start()
        self.assertEqual(self.frame.name, "Zorvelat")
        x, y, width, height = self.desktop.screen_rect(self.frame)
        self.assertEqual((width, height), CLIENT_SIZE)

        def place(role, name):
            left, top, width, height = self.desktop.screen_rect(self.control(role, name))
            return (left - x, top - y, width, height)

        self.assertEqual(place(self.pyatspi.ROLE_IMAGE, "Grid"), (0, 0, *GRID_SIZE))
        # Every control lies in the window, beside the grid.
        panels = self.panels()
        for role, name in [(self.pyatspi.ROLE_PUSH_BUTTON, "step"),
                           (self.pyatspi.ROLE_PUSH_BUTTON, "start"),
                           *((self.pyatspi.ROLE_RADIO_BUTTON, caption) for caption in panels)]:
            with self.subTest(name):
                left, top, width, height = place(role, name)
                self.assertTrue(0 <= left and left + width <= CLIENT_SIZE[0] and
                                0 <= top and top + height <= CLIENT_SIZE[1], (left, top))
                self.assertTrue(left >= GRID_SIZE[0] or top >= GRID_SIZE[1], (left, top))
        for caption in panels:
            with self.subTest(caption):
                checked = self.desktop.has_state(
                    self.control(self.pyatspi.ROLE_RADIO_BUTTON, caption),
                    self.pyatspi.STATE_CHECKED)
                self.assertEqual(checked, caption in START_CHOICES)

        # On the screen, once a step has painted the grid.
        self.press(self.pyatspi.ROLE_PUSH_BUTTON, "step")
        self.wait_for_description(
            "Steps taken: 1. Cells visited: 1 of 1560. Walker's cell: column 1, row 1.")
        self.wait_for_screen("the window after one step", lambda window: grid_mismatch(
            window, {(1, 1)}) or panel_mismatch(window, START_CHOICES, panels))

    def test_controls_by_their_actions(self):
        self.start()
        self.press(self.pyatspi.ROLE_RADIO_BUTTON, "history")
        self.press(self.pyatspi.ROLE_RADIO_BUTTON, "30")
        walk = Walk("30")
        for steps in (1, 2, 3):
            self.press(self.pyatspi.ROLE_PUSH_BUTTON, "step")
            col, row = walk.step()
            self.wait_for_description(f"Steps taken: {steps}. Cells visited: {steps} of 1560. "
                                      f"Walker's cell: column {col}, row {row}.")
        panels = self.panels()
        self.wait_for_screen("history of three steps at 30", lambda window: grid_mismatch(
            window, walk.visited) or panel_mismatch(window, {"history", "very fast", "30"},
                                                    panels))

        # Start sets the walk going at the chosen speed and becomes Stop.
        self.press(self.pyatspi.ROLE_PUSH_BUTTON, "start")
        self.desktop.wait_until("the walk going on by itself",
                                lambda: steps_taken(self.grid_description()) > 3)
        self.press(self.pyatspi.ROLE_PUSH_BUTTON, "stop")
        self.desktop.wait_until("Stop become Start again", lambda: self.pyatspi.findDescendant(
            self.app, lambda accessible: accessible.getRole() == self.pyatspi.ROLE_PUSH_BUTTON
            and accessible.name == "start"))

    def test_keys_save_and_quit(self):
        home = os.path.join(self.workdir, "home")
        pictures = os.path.join(home, "Pictures")
        os.makedirs(pictures)
        self.start(keys=True, environment={"HOME": home,
                                           "XDG_CONFIG_HOME": os.path.join(home, ".config")})
        self.wait_for_keyboard(self.frame)
        # Tab to Button_start, to "one cell"; Down chooses "history"; F10 steps twice.
        self.compositor.key("Tab", "Tab", "Down")
        history = self.control(self.pyatspi.ROLE_RADIO_BUTTON, "history")
        self.desktop.wait_until("history chosen by keys", lambda: self.desktop.has_state(
            history, self.pyatspi.STATE_CHECKED))
        self.compositor.key("F10", "F10")
        self.wait_for_description(
            "Steps taken: 2. Cells visited: 2 of 1560. Walker's cell: column 2, row 2.")

        self.compositor.key("ctrl+s")
        dialog = self.desktop.wait_until("the file dialog", lambda: self.showing(
            self.pyatspi.ROLE_DIALOG))
        self.assertTrue(dialog.name.startswith("Save picture"), dialog.name)
        # The file name field has the focus, with the offered name selected.
        self.wait_for_keyboard(dialog)
        self.compositor.type("walk")
        self.compositor.key("Return")
        self.desktop.wait_until("the file dialog closed", lambda: not self.showing(
            self.pyatspi.ROLE_DIALOG))
        path = os.path.join(pictures, "walk.png")
        self.assertTrue(os.path.isfile(path), f"the folder has {sorted(os.listdir(pictures))}")
        picture = xsession.Picture(xsession.run_tool(
            ["convert", path, "-depth", "8", "ppm:-"], None))
        self.assertEqual((picture.width, picture.height), GRID_SIZE)
        self.assertEqual(grid_mismatch(picture, {(1, 1), (2, 2)}), "")

        # The desktop's Quit ends the program as the close button does, once the compositor
        # has given the keyboard back to the window.
        self.wait_for_keyboard(self.frame)
        self.compositor.key("ctrl+q")
        self.expect_clean_exit()

    def test_very_fast_keeps_its_pace(self):
        self.start()
        self.assertEqual(steps_taken(self.grid_description()), 0)
        # Choosing the chosen speed sets the walk going.
        self.press(self.pyatspi.ROLE_RADIO_BUTTON, "very fast")

        wanted = PACE_KEPT * VERY_FAST_STEPS_PER_SECOND
        # Each reading: the time before the program was asked, the time after it answered,
        # and the steps it had taken in between.
        readings = []
        best = 0.0
        deadline = time.monotonic() + xsession.WAIT_SECONDS
        while True:
            asked = time.monotonic()
            description = self.grid_description()
            answered = time.monotonic()
            readings.append((asked, answered, steps_taken(description)))
            # The pace since the last reading at least PACE_SECONDS before, taken over the
            # longest time the steps between the two could have had.
            earlier = [reading for reading in readings if asked - reading[1] >= PACE_SECONDS]
            if earlier:
                since, _, steps_then = earlier[-1]
                best = max(best, (readings[-1][2] - steps_then) / (answered - since))
                if best >= wanted:
                    return
            if answered > deadline:
                self.fail(f'the walk at "very fast" never kept {wanted:.0f} steps a second for '
                          f"{PACE_SECONDS} s; {best:.0f} at best")
            time.sleep(accessibility.POLL_SECONDS)


def main():
    accessibility.run_on_private_session_bus()
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    global options
    options, rest = parser.parse_known_args()
    options.program = os.path.abspath(options.program)
    return xsession.run_unittests(rest, "no Wayland compositor")


if __name__ == "__main__":
    sys.exit(main())
