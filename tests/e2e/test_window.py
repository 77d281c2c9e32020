# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT

"""End-to-end tests of the zorvelat program: the real binary on its own Xvfb, driven only by
pointer clicks and keys, and checked on screenshots of its window and on the pictures it
saves, pixel by pixel where it matters. The controls it clicks are found by role and name in
the program's accessibility tree, on a session bus of the tests' own.

    python3 test_window.py --program PATH --build-dir DIR --app-id ID --program-version VERSION
                           [--cmake CMAKE] [unittest arguments]

The python3 must have pyatspi (Debian's python3-pyatspi). Exits with 77 (skipped) when no X
server can be started on the machine at all.
"""

import argparse
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
import time
import unittest

import accessibility
import xrecord
import xsession

CLIENT_SIZE = (658, 629)
# The grid as the user sees it, which the screenshots are checked against.
COLS, ROWS, CELL = 39, 40, 10
GRID_SIZE = (COLS * CELL, ROWS * CELL)

BACKGROUND = (240, 240, 240)
OUTLINE = (0, 0, 0)
RED = (255, 0, 0)
NAVY = (0, 0, 128)
GRAY = (128, 128, 128)

START_CHOICES = {"one cell", "very fast", "45"}

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# The sizes the window carries: the theme's up to 128.
WINDOW_ICON_SIZES = tuple(size for size in ICON_SIZES if size <= 128)

# Smaller than any picture of the grid, larger than what the program writes otherwise.
FILE_SIZE_LIMIT = 512

# Each round gives a late answer from the accessibility registry one more chance to come
# after a dialog is gone: with the registry held back, three runs in five found a leak when
# the program still made a new dialog each time.
DIALOG_ROUNDS = 25

ANGLE_PATTERNS = {
    "45": [(1, 1)],
    "30": [(1, 0), (1, 1)],
    "19.47": [(1, 0), (1, 0), (1, 1)],
    "14.48": [(1, 0), (1, 0), (1, 0), (1, 1)],
}

options = argparse.Namespace()


class Walk:
    """The walk counted independently of the program: a move that would leave the grid flips
    the direction of every wall it crosses and is tried again from where the walker stood."""

    def __init__(self, angle):
        self.col, self.row = 0, 0
        self.dir_col, self.dir_row = 1, 1
        self.pattern = ANGLE_PATTERNS[angle]
        self.index = 0
        self.visited = set()  # the start cell is not counted

    def step(self):
        move_col, move_row = self.pattern[self.index]
        while True:
            col = self.col + move_col * self.dir_col
            row = self.row + move_row * self.dir_row
            crossed = False
            if not 0 <= col < COLS:
                self.dir_col = -self.dir_col
                crossed = True
            if not 0 <= row < ROWS:
                self.dir_row = -self.dir_row
                crossed = True
            if not crossed:
                break
        self.col, self.row = col, row
        self.index = (self.index + 1) % len(self.pattern)
        self.visited.add((col, row))
        return col, row


def cell_rows(red):
    """The grid as it must look, row by row as RGB bytes: every cell outlined in black on all
    four sides, filled red when listed, else the background colour."""
    outline = bytes(OUTLINE)
    rows = []
    for y in range(ROWS * CELL):
        row, inside_y = divmod(y, CELL)
        line = bytearray()
        for col in range(COLS):
            if inside_y in (0, CELL - 1):
                line += outline * CELL
            else:
                fill = bytes(RED if (col, row) in red else BACKGROUND)
                line += outline + fill * (CELL - 2) + outline
        rows.append(bytes(line))
    return rows


def grid_mismatch(picture, red):
    """Empty when the grid area shows exactly the cells in red as red and every other cell
    plain, each outlined; otherwise which cells are wrong."""
    expected = cell_rows(red)
    if all(picture.row(y, 0, COLS * CELL) == line for y, line in enumerate(expected)):
        return ""
    wrong = []
    for row in range(ROWS):
        for col in range(COLS):
            x, y = col * CELL, row * CELL
            if any(picture.row(y + dy, x, x + CELL) != expected[y + dy][3 * x:3 * (x + CELL)]
                   for dy in range(CELL)):
                inside = picture.pixel(x + CELL // 2, y + CELL // 2)
                want = "red" if (col, row) in red else "plain"
                wrong.append(f"({col}, {row}) should be {want}, has {inside} inside")
    shown = "; ".join(wrong[:12]) + (f"; and {len(wrong) - 12} more" if len(wrong) > 12 else "")
    return f"{len(wrong)} cells differ: {shown}"


def empty_grid_mismatch(picture):
    """Empty when nothing of the grid is painted: the whole area is the background."""
    line = bytes(BACKGROUND) * (COLS * CELL)
    for y in range(ROWS * CELL):
        if picture.row(y, 0, COLS * CELL) != line:
            return f"row {y} of the grid area is not plain background"
    return ""


def red_cells(picture):
    return {(col, row) for row in range(ROWS) for col in range(COLS)
            if picture.pixel(col * CELL + CELL // 2, row * CELL + CELL // 2) == RED}


def panel_mismatch(picture, chosen, panels):
    """Empty when exactly the chosen panels are navy and pressed in, the others gray and
    raised. panels maps every panel's caption to its (x, y, width, height) in the window.
    Colours are read beside the centred caption, inside the bevel."""
    problems = [f'no panel reads "{caption}"' for caption in sorted(chosen - panels.keys())]
    for caption, (left, top, width, height) in panels.items():
        selected = caption in chosen
        color = picture.pixel(left + 8, top + height // 2)
        if color != (NAVY if selected else GRAY):
            problems.append(f'"{caption}" is {color}')
        # A pressed-in bevel is dark at the top left and light at the bottom right.
        top_left = sum(picture.pixel(left + 1, top + 1))
        bottom_right = sum(picture.pixel(left + width - 2, top + height - 2))
        if (top_left < bottom_right) != selected:
            problems.append(f'"{caption}" is {"raised" if selected else "pressed in"}')
    return "; ".join(problems)


def free_display():
    """An X display that no server holds: neither its socket nor its lock file exists."""
    for number in range(90, 1000):
        if not any(os.path.exists(path) for path in
                   (f"/tmp/.X11-unix/X{number}", f"/tmp/.X{number}-lock")):
            return f":{number}"
    raise AssertionError("no free X display number")


def device(length, ratio):
    """Where logical length falls in device pixels: the nearest one, as Qt rounds."""
    return math.floor(length * ratio + 0.5)


def outline_mismatch(runs, count, ratio):
    """Empty when the outline runs along one line across the grid are as they must be at this
    ratio: one outline wide at the borders, two between cells, the cells' pitches at most one
    device pixel apart, each edge on the device pixel nearest to it."""
    width = max(1, device(1, ratio))
    if len(runs) != count + 1:
        return f"{len(runs)} outlines instead of {count + 1}"
    edges = []
    for edge, (start, end) in enumerate(runs):
        wanted = width if edge in (0, count) else 2 * width
        if end - start != wanted:
            return f"outline {edge} is {end - start} device pixels wide instead of {wanted}"
        edges.append(start if edge == 0 else end if edge == count else start + width)
    pitches = [after - before for before, after in zip(edges, edges[1:])]
    if max(pitches) - min(pitches) > 1:
        return f"cells from {min(pitches)} to {max(pitches)} device pixels apart"
    for edge, at in enumerate(edges):
        if at != device(edge * CELL, ratio):
            return f"edge {edge} at {at} instead of {device(edge * CELL, ratio)}"
    return ""


def scaled_grid_mismatch(picture, ratio, red):
    """Empty when the grid area, in the device pixels of a screen at this ratio, holds only the
    grid's three colours, crisp outlines in the right places, and exactly the cells in red red;
    otherwise what is wrong."""
    width, height = device(COLS * CELL, ratio), device(ROWS * CELL, ratio)
    colors = {bytes(OUTLINE), bytes(RED), bytes(BACKGROUND)}
    for y in range(height):
        line = picture.row(y, 0, width)
        found = {line[x:x + 3] for x in range(0, len(line), 3)}
        if not found <= colors:
            return f"row {y} has other colours: {sorted(tuple(c) for c in found - colors)[:3]}"

    def runs(pixels):
        found = []
        for at, pixel in enumerate(pixels):
            if pixel != OUTLINE:
                continue
            if found and found[-1][1] == at:
                found[-1][1] = at + 1
            else:
                found.append([at, at + 1])
        return [tuple(run) for run in found]

    def middle(index):
        return (device(index * CELL, ratio) + device((index + 1) * CELL, ratio)) // 2

    for row in range(ROWS):
        y = middle(row)
        problem = outline_mismatch(runs(picture.pixel(x, y) for x in range(width)), COLS, ratio)
        if problem:
            return f"across row {row}: {problem}"
    for col in range(COLS):
        x = middle(col)
        problem = outline_mismatch(runs(picture.pixel(x, y) for y in range(height)), ROWS, ratio)
        if problem:
            return f"down column {col}: {problem}"
    wrong = [(col, row) for row in range(ROWS) for col in range(COLS)
             if (picture.pixel(middle(col), middle(row)) == RED) != ((col, row) in red)]
    return f"cells {wrong[:12]} are the wrong colour" if wrong else ""


def overlap(first, second):
    """Whether two rectangles (x, y, width, height) share a pixel."""
    (x1, y1, w1, h1), (x2, y2, w2, h2) = first, second
    return x1 < x2 + w2 and x2 < x1 + w1 and y1 < y2 + h2 and y2 < y1 + h1


def inside(inner, outer):
    """Whether the rectangle inner (x, y, width, height) lies wholly within outer."""
    (x1, y1, w1, h1), (x2, y2, w2, h2) = inner, outer
    return x2 <= x1 and x1 + w1 <= x2 + w2 and y2 <= y1 and y1 + h1 <= y2 + h2


def centre(rect):
    """The centre of (x, y, width, height), rounded down as Qt does."""
    x, y, width, height = rect
    return (x + (width - 1) // 2, y + (height - 1) // 2)


def png_size(path):
    with open(path, "rb") as png:
        header = png.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError(f"{path} is not a PNG")
    return struct.unpack(">II", header[16:24])


def luminance(color):
    """Relative luminance of an 8-bit sRGB colour, as the web's accessibility guidelines
    measure it."""
    def channel(value):
        c = value / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    red, green, blue = (channel(value) for value in color)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(a, b):
    """The contrast ratio of two colours, 1 to 21."""
    lighter, darker = sorted((luminance(a), luminance(b)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def focus_mark_mismatch(marked, unmarked, y, left, right, line=2):
    """Empty when the pixels a focus mark changed along row y, between left and right, hold a
    run at least `line` pixels wide, and against each colour around that run a part of it at
    least `line` wide stands out 3 : 1; otherwise what is wrong."""
    changed = [marked.pixel(x, y) != unmarked.pixel(x, y) for x in range(left, right)]
    begin = end = 0
    x = 0
    while x < len(changed):
        run_end = x
        while run_end < len(changed) and changed[run_end]:
            run_end += 1
        if run_end - x > end - begin:
            begin, end = x, run_end
        x = run_end + 1
    if end - begin < line:
        return f"a mark {end - begin} pixels wide"
    for at in range(begin - 1, end + 1):
        around = unmarked.pixel(left + at, y)
        widest = run = 0
        for x in range(begin, end):
            run = run + 1 if contrast(marked.pixel(left + x, y), around) >= 3 else 0
            widest = max(widest, run)
        if widest < line:
            return f"the mark hardly stands out against {around}"
    return ""


class WindowTest(unittest.TestCase):
    """Each test starts its own X server and program and ends by closing the window, which
    must end the program with exit code 0 (a sanitizer report makes it fail)."""

    def setUp(self):
        self.workdir = self.enterContext(tempfile.TemporaryDirectory(prefix="zorvelat-e2e-"))
        try:
            self.server = self.enterContext(xsession.XServer(self.workdir))
        except xsession.NoXServer as error:
            self.skipTest(f"no X server can be started: {error}")
        self.desktop = accessibility.Desktop()
        self.addCleanup(self.desktop.close)

    def start(self, program=None, environment=None, file_size_limit=None):
        self.program = self.enterContext(xsession.Program(
            self.server, [program or options.program], "zorvelat", self.workdir, environment,
            accessible=True, file_size_limit=file_size_limit))
        self.window = self.program.window()
        self.app = self.desktop.application(self.program.process)
        self.control_rects = {}
        self.panels = self.panel_rects()
        # Until it has mapped and painted once, the window may still be blank.
        self.window.wait_for("the panels at start", lambda picture:
                             panel_mismatch(picture, START_CHOICES, self.panels))
        return self.window

    def layout(self):
        """Starts the program, reads where its controls are and ends it again: the option
        panels as panel_rects() gives them, and the step button."""
        self.start()
        step = self.control_rect(self.desktop.pyatspi.ROLE_PUSH_BUTTON, "step")
        panels = self.panels
        self.close_and_expect_clean_exit()
        return panels, step

    def panel_rects(self):
        """Every option panel's caption and (x, y, width, height) in client coordinates, as
        the accessibility tree gives them, measured from the window's own place in the tree
        so that the window may move meanwhile."""
        roles = self.desktop.pyatspi
        window = self.desktop.find(self.app, roles.ROLE_FRAME, "Zorvelat")
        return {panel.name: self.desktop.rect_in(window, panel)
                for panel in self.desktop.find_all(self.app, roles.ROLE_RADIO_BUTTON)}

    def control_rect(self, role, name):
        """(x, y, width, height) in client coordinates of the control that the accessibility
        tree names so."""
        key = (role, name)
        if key not in self.control_rects:
            self.control_rects[key] = self.desktop.client_rect(
                self.window, self.desktop.find(self.app, role, name))
        return self.control_rects[key]

    def click_control(self, role, name, count=1):
        x, y, width, height = self.control_rect(role, name)
        self.window.click(x + width // 2, y + height // 2, count=count)

    def close_and_expect_clean_exit(self):
        self.window.close()
        self.expect_clean_exit()

    def expect_clean_exit(self):
        code = self.program.wait_for_exit()
        self.assertEqual(code, 0, f"exit code after closing{self.program.describe()}")
        output = self.program.output()
        for marker in ("Sanitizer", "runtime error:"):
            self.assertNotIn(marker, output)

    def step(self, count=1):
        self.click_control(self.desktop.pyatspi.ROLE_PUSH_BUTTON, "step", count)

    def click_panel(self, caption):
        self.click_control(self.desktop.pyatspi.ROLE_RADIO_BUTTON, caption)

    def test_start_look(self):
        window = self.start()
        self.assertEqual(window.title(), "Zorvelat")
        self.assertEqual(window.geometry()[2:], CLIENT_SIZE)
        picture = window.screenshot()
        self.assertEqual((picture.width, picture.height), CLIENT_SIZE)
        self.assertEqual(panel_mismatch(picture, START_CHOICES, self.panels), "")
        self.assertEqual(empty_grid_mismatch(picture), "")
        # The controls the tests click by name: the tree places them on the screen where it
        # places them in the window, inside the window, beside the grid and apart.
        roles = self.desktop.pyatspi
        window = self.desktop.find(self.app, roles.ROLE_FRAME, "Zorvelat")
        controls = [(roles.ROLE_PUSH_BUTTON, "step")]
        controls += [(roles.ROLE_RADIO_BUTTON, caption) for caption in self.panels]
        placed = {}
        for role, name in controls:
            rect = self.control_rect(role, name)
            self.assertEqual(rect, self.desktop.rect_in(window, self.desktop.find(
                self.app, role, name)), name)
            x, y, width, height = rect
            self.assertTrue(0 <= x and x + width <= CLIENT_SIZE[0] and 0 <= y and
                            y + height <= CLIENT_SIZE[1], f"{name} at {rect}")
            self.assertFalse(overlap(rect, (0, 0, *GRID_SIZE)), f"{name} lies on the grid")
            for other, other_rect in placed.items():
                self.assertFalse(overlap(rect, other_rect), f"{name} overlaps {other}")
            placed[name] = rect
        self.close_and_expect_clean_exit()

    def test_first_step_paints_cell_1_1(self):
        self.start()
        self.step()
        self.window.wait_for("after one step", lambda picture: grid_mismatch(picture, {(1, 1)}))
        self.close_and_expect_clean_exit()

    def test_history_shows_every_visited_cell(self):
        self.start()
        self.click_panel("history")
        self.window.wait_for("history chosen", lambda picture:
                             panel_mismatch(picture, {"history", "very fast", "45"}, self.panels))
        walk = Walk("45")
        # Checkpoints: the first cell, the last before the right wall, the mirrors at the
        # right and the bottom wall, and on up the other diagonal.
        taken = 0
        for steps in (1, 38, 39, 40, 64):
            self.step(steps - taken)
            while taken < steps:
                walk.step()
                taken += 1
            self.window.wait_for(f"history after {steps} steps", lambda picture:
                                 grid_mismatch(picture, walk.visited))
        self.close_and_expect_clean_exit()

    def test_angle_30_first_cells(self):
        self.start()
        self.click_panel("30")
        self.window.wait_for('"30" chosen', lambda picture:
                             panel_mismatch(picture, {"one cell", "very fast", "30"}, self.panels))
        for number, cell in enumerate([(1, 0), (2, 1), (3, 1), (4, 2), (5, 2)], start=1):
            self.step()
            self.window.wait_for(f"step {number} at 30", lambda picture:
                                 grid_mismatch(picture, {cell}))
        self.close_and_expect_clean_exit()

    def test_speed_click_starts_the_walk(self):
        self.start()
        self.click_panel("fast")
        self.window.wait_for('"fast" chosen', lambda picture:
                             panel_mismatch(picture, {"one cell", "fast", "45"}, self.panels))
        first = self.window.wait_for("a first step without Step clicks", lambda picture:
                                     "" if red_cells(picture) else "no red cell")
        self.window.wait_for("the walker moving on", lambda picture:
                             "" if red_cells(picture) - red_cells(first) else
                             f"still at {sorted(red_cells(first))}")
        # Closing while the timer runs must end the program just as cleanly.
        self.close_and_expect_clean_exit()

    def test_hide_and_show_keeps_grid(self):
        self.start()
        self.step(3)
        painted = {(3, 3)}
        self.window.wait_for("after three steps", lambda picture:
                             grid_mismatch(picture, painted))
        # Held still, the program cannot repaint: the server's own copy of the window shows.
        self.program.pause()
        try:
            self.window.unmap()
            self.window.map()
            lost = self.window.screenshot()
            self.assertNotEqual(grid_mismatch(lost, painted), "",
                                "the X server kept the window's contents, so the repaint "
                                "after showing it again cannot be seen")
        finally:
            self.program.resume()
        self.window.wait_for("the grid painted again after showing the window",
                             lambda picture: grid_mismatch(picture, painted))
        self.close_and_expect_clean_exit()

    def wait_for_windows(self, what, found):
        """Polls the program's other visible windows (beside the main one) until found(ids)
        holds, and returns them."""
        deadline = time.monotonic() + xsession.WAIT_SECONDS
        while True:
            others = [window_id for window_id in self.program.visible_windows()
                      if window_id != self.window.id]
            if found(others):
                return others
            if time.monotonic() > deadline:
                raise AssertionError(f"{what}: the other windows are {others}"
                                     f"{self.program.describe()}")
            time.sleep(xsession.POLL_SECONDS)

    def wait_for_menu(self, how):
        """Waits for the grid's menu, and only it, to be shown; returns it."""
        menu_id, = self.wait_for_windows(f"the menu opened by {how}",
                                         lambda others: len(others) == 1)
        return xsession.Window(menu_id, self.window.env)

    def save_through_the_menu(self, folder, typed, written, red):
        """Chooses Save picture... in the open menu by its access key, types a file name into
        the dialog (or takes the name it offers) and checks the file it writes."""
        self.window.key("s")
        dialog_id, = self.wait_for_windows("the file dialog", lambda others: len(others) == 1)
        dialog = xsession.Window(dialog_id, self.window.env)
        self.assertTrue(dialog.title().startswith("Save picture"), dialog.title())
        # The file name field has the focus, with the offered name selected, once the dialog
        # has the keyboard.
        dialog.wait_for_focus()
        if typed:
            dialog.type(typed)
        dialog.key("Return")
        self.wait_for_windows("the file dialog closed", lambda others: not others)
        path = os.path.join(folder, written)
        deadline = time.monotonic() + xsession.WAIT_SECONDS
        while not os.path.isfile(path):
            if time.monotonic() > deadline:
                raise AssertionError(f"{written} was not written; the folder has "
                                     f"{sorted(os.listdir(folder))}{self.program.describe()}")
            time.sleep(xsession.POLL_SECONDS)
        # Written in one step: once it is there, it is whole.
        picture = xsession.Picture(xsession.run_tool(
            ["convert", path, "-depth", "8", "ppm:-"], self.window.env))
        self.assertEqual((picture.width, picture.height), (COLS * CELL, ROWS * CELL))
        self.assertEqual(grid_mismatch(picture, red), "", f"the picture saved as {written}")

    def test_grid_menu_saves_the_picture(self):
        # A home of its own, whose Pictures folder the desktop's settings put elsewhere.
        home = os.path.join(self.workdir, "home")
        config = os.path.join(home, ".config")
        pictures = os.path.join(home, "Walks")
        os.makedirs(config)
        os.makedirs(pictures)
        with open(os.path.join(config, "user-dirs.dirs"), "w", encoding="utf-8") as dirs:
            dirs.write('XDG_PICTURES_DIR="$HOME/Walks"\n')
        self.start(environment={"HOME": home, "XDG_CONFIG_HOME": config})
        self.step(5)
        self.window.wait_for("after five steps", lambda picture:
                             grid_mismatch(picture, {(5, 5)}))

        # A right-click on the grid opens the menu where the pointer is.
        self.window.click(100, 120, button=3)
        menu = self.wait_for_menu("a right-click")
        left, top, _, _ = self.window.geometry()
        self.assertEqual(menu.geometry()[:2], (left + 100, top + 120))
        self.save_through_the_menu(pictures, "", "zorvelat-45-step-5.png", {(5, 5)})

        # Shift+F10 opens it from the keyboard, Escape closes it again.
        self.step(3)
        self.window.wait_for("after eight steps", lambda picture:
                             grid_mismatch(picture, {(8, 8)}))
        # The window has the keyboard again once the dialog is gone.
        self.window.wait_for_focus()
        self.window.key("shift+F10")
        self.wait_for_menu("Shift+F10")
        self.window.key("Escape")
        self.wait_for_windows("the menu closed by Escape", lambda others: not others)
        self.window.wait_for_focus()

        # So does the Menu key; a name typed without its suffix gets ".png".
        self.window.key("Menu")
        self.wait_for_menu("the Menu key")
        self.save_through_the_menu(pictures, "walk at 45", "walk at 45.png", {(8, 8)})
        self.assertEqual(sorted(os.listdir(pictures)),
                         ["walk at 45.png", "zorvelat-45-step-5.png"])
        self.window.wait_for("the grid after saving", lambda picture:
                             grid_mismatch(picture, {(8, 8)}))
        self.close_and_expect_clean_exit()
        # Nothing is kept between runs, the save dialog's recent folders included.
        self.assertEqual(sorted(os.listdir(config)), ["user-dirs.dirs"])

    def test_print_dialog_by_keys(self):
        """Print picture... is reached by keyboard, by the menu's access key and by Ctrl+P, and
        opens Qt's print dialog, which Escape closes; the walk goes on after it."""
        self.start(environment={"HOME": self.workdir})
        self.step(5)
        self.window.wait_for("after five steps", lambda picture:
                             grid_mismatch(picture, {(5, 5)}))
        for how in ("the menu's access key", "Ctrl+P"):
            self.window.focus()
            if how == "Ctrl+P":
                self.window.key("ctrl+p")
            else:
                self.window.key("shift+F10")
                self.wait_for_menu("Shift+F10")
                self.window.key("p")
            dialog_id, = self.wait_for_windows(f"the print dialog by {how}",
                                               lambda others: len(others) == 1)
            dialog = xsession.Window(dialog_id, self.window.env)
            self.assertTrue(dialog.title().startswith("Print"), dialog.title())
            dialog.wait_for_focus()
            dialog.key("Escape")
            self.wait_for_windows(f"the print dialog closed, opened by {how}",
                                  lambda others: not others)
        self.window.focus()
        self.step()
        self.window.wait_for("a step after printing", lambda picture:
                             grid_mismatch(picture, {(6, 6)}))
        self.close_and_expect_clean_exit()

    def test_save_beyond_a_file_size_limit(self):
        """Under a quota's file-size limit the kernel ends a program whose write goes past it,
        unless the program ignores the signal; then the save fails with its reason and the
        walk goes on."""
        self.start(environment={"HOME": self.workdir}, file_size_limit=FILE_SIZE_LIMIT)
        self.step(5)
        self.window.wait_for("after five steps", lambda picture:
                             grid_mismatch(picture, {(5, 5)}))
        self.window.focus()
        self.window.key("ctrl+s")
        dialog_id, = self.wait_for_windows("the file dialog", lambda others: len(others) == 1)
        dialog = xsession.Window(dialog_id, self.window.env)
        dialog.wait_for_focus()
        dialog.key("Return")
        # The dialog goes and the message comes, naming the file and the reason.
        box_id, = self.wait_for_windows("the message", lambda others: len(others) == 1 and
                                        others[0] != dialog_id)
        label = self.desktop.wait_until("the message's text", lambda: self.desktop.find_any(
            self.app, self.desktop.pyatspi.ROLE_LABEL, lambda name: "could not be saved" in name))
        self.assertIn("zorvelat-45-step-5.png", label.name)
        self.assertTrue(label.name.endswith("File too large"), label.name)
        box = xsession.Window(box_id, self.window.env)
        box.wait_for_focus()
        box.key("Return")
        self.wait_for_windows("the message closed", lambda others: not others)
        self.step()
        self.window.wait_for("a step after the failed save", lambda picture:
                             grid_mismatch(picture, {(6, 6)}))
        self.assertNotIn("zorvelat-45-step-5.png", os.listdir(self.workdir))
        self.close_and_expect_clean_exit()

    def test_dialogs_closed_by_keys_again_and_again(self):
        """A screen reader's bridge holds each key until the accessibility registry has seen
        it, then hands it on to the window it was meant for; a dialog closed by a key and
        destroyed before the registry answers for the key's release leaks that release. With
        the registry held back, as on a busy machine, the sanitizer build finds any such leak;
        the program keeps its dialogs for its lifetime instead, Qt's About Qt box too."""
        # With a home that does not exist, the program makes no folders of its own accord.
        nowhere = os.path.join(self.workdir, "nowhere")
        self.start(environment={"HOME": nowhere, "XDG_CONFIG_HOME": None})
        self.window.focus()

        def open_save_dialog():
            self.window.key("ctrl+s")

        def open_about_qt():
            self.window.key("shift+F10")
            menu = self.wait_for_menu("Shift+F10")
            menu.key("q")
            self.wait_for_windows("the menu closed", lambda others: menu.id not in others)

        with accessibility.SlowRegistry():
            for dialog, open_dialog in (("the file dialog", open_save_dialog),
                                        ("About Qt", open_about_qt)):
                for attempt in range(DIALOG_ROUNDS):
                    open_dialog()
                    dialog_id, = self.wait_for_windows(f"{dialog}, round {attempt + 1}",
                                                       lambda others: len(others) == 1)
                    xsession.Window(dialog_id, self.window.env).wait_for_focus()
                    self.window.key("Escape")
                    self.wait_for_windows(f"{dialog} closed, round {attempt + 1}",
                                          lambda others: not others)
                    # There is no window manager to hand the keyboard back.
                    self.window.focus()
        self.close_and_expect_clean_exit()
        written = sorted(os.path.relpath(os.path.join(folder, name), nowhere)
                         for folder, folders, files in os.walk(nowhere)
                         for name in folders + files)
        self.assertFalse(os.path.exists(nowhere),
                         f"the missing home {nowhere} was made, holding {written or 'nothing'}")

    def test_command_line(self):
        """One row per command line and environment: its arguments, the variables set, and
        what must come of it: an exit code and what is printed on standard output or error,
        or the window. Help and the version run with no display at all, so a program that
        tried to open one would end with the no-display error instead."""
        usage = r"\AUsage: zorvelat \[options\]\n(.*\n)*  -v, --version  "
        version = rf"\Azorvelat {re.escape(options.version)}\nReleased under the MIT licence\.\n\Z"
        hint = r" Try 'zorvelat --help' for more information\.\n\Z"
        no_display = r"\Azorvelat: cannot open a display \({}\); it needs a graphical desktop\n\Z"
        no_plugin = no_display.format(r'Could not find the Qt platform plugin "{}" in ""')
        scale = r"\Azorvelat: cannot draw the window at this scale \({}\): [^\n]+\n\Z"
        dead = free_display()
        live = {"DISPLAY": self.server.display}
        visual = re.search(r"default visual id:\s*(\S+)", xsession.run_tool(
            ["xdpyinfo"], self.server.environment()).decode()).group(1)
        # Where the panels are, from the accessibility tree of a plain start; the rows below
        # run without the tree.
        panels, _ = self.layout()
        # Window rows say how the window must look: like the plain start, or in another style.
        same, other = "the start look", "another style"
        rows = [
            # name, arguments, environment, then exit code, stream and pattern, or the window
            ("--help", ["--help"], {}, 0, "stdout", usage),
            ("-h", ["-h"], {}, 0, "stdout", usage),
            ("--help after Qt's -platform", ["-platform", "xcb", "--help"], {},
             0, "stdout", usage),
            ("--version", ["--version"], {}, 0, "stdout", version),
            # The user's language before the window system starts, Qt's in the help too.
            ("--help in French", ["--help"], {"LC_ALL": "fr_FR.UTF-8", "LANGUAGE": ""}, 0,
             "stdout", "\\AUtilisation\u00a0: zorvelat \\[options\\]\n(.*\n)*Options :\n"),
            ("no display, in German", [], {"LC_ALL": "de_DE.UTF-8", "LANGUAGE": ""}, 1,
             "stderr", r"\Azorvelat: kann keine Anzeige öffnen \(DISPLAY ist nicht gesetzt\); "
             r"das Programm braucht eine grafische Arbeitsumgebung\n\Z"),
            # Told before any display is looked for.
            ("an unknown option, no display", ["--frobnicate"], {},
             2, "stderr", r"\Azorvelat: Unknown option 'frobnicate'\." + hint),
            # Qt's note on a missing runtime folder comes before no one line, and the canvas's
            # reason is in the user's language too.
            ("a scale failure without XDG_RUNTIME_DIR, in German", [],
             live | {"QT_SCALE_FACTOR": "0", "XDG_RUNTIME_DIR": None, "LC_ALL": "de_DE.UTF-8",
                     "LANGUAGE": ""}, 1, "stderr",
             r"\Azorvelat: kann das Fenster in dieser Skalierung nicht zeichnen "
             r"\(QT_SCALE_FACTOR=0\): ein Gerätepixelverhältnis muss eine positive Zahl sein\n\Z"),
            ("-v", ["-v"], {}, 0, "stdout", version),
            ("an unknown option", ["--frobnicate"], live,
             2, "stderr", r"\Azorvelat: Unknown option 'frobnicate'\." + hint),
            ("an argument", ["walk.txt"], live,
             2, "stderr", r"\Azorvelat: Unexpected argument 'walk\.txt'\." + hint),
            ("no display", [], {}, 1, "stderr", no_display.format("DISPLAY is not set")),
            ("a display that nobody answers", ["-display", dead], {}, 1, "stderr",
             no_display.format(f"could not connect to display {re.escape(dead)}")),
            ("an unknown platform", ["-platform", "bogus"], live,
             1, "stderr", no_plugin.format("bogus")),
            ("an unknown platform from the environment", [], {"QT_QPA_PLATFORM": "bogus"},
             1, "stderr", no_plugin.format("bogus")),
            ("a blank platform", [], {"QT_QPA_PLATFORM": " "}, 1, "stderr",
             no_plugin.format(" ")),
            ("an empty list of platforms", [], {"QT_QPA_PLATFORM": ";"}, 1, "stderr",
             no_display.format("This application failed to start because no Qt platform "
                               "plugin could be initialized")),
            # On a machine with a graphics device these would start on it.
            *([("eglfs without a device", [], {"QT_QPA_PLATFORM": "eglfs"}, 1, "stderr",
                no_display.format("Could not find DRM device!"))]
              if not os.path.exists("/dev/dri") else []),
            *([("linuxfb without a device", [], {"QT_QPA_PLATFORM": "linuxfb"}, 1, "stderr",
                no_display.format(r"Unable to figure out framebuffer device\. Specify it "
                                  "manually"))]
              if not os.path.exists("/dev/fb0") else []),
            *((f"QT_SCALE_FACTOR={factor}", [], live | {"QT_SCALE_FACTOR": factor}, 1, "stderr",
               scale.format(f"QT_SCALE_FACTOR={re.escape(factor)}"))
              for factor in ("0", "-1", "nan", "inf", "1e-300", "50")),
            ("QT_FONT_DPI=1000000", [], live | {"QT_FONT_DPI": "1000000"}, 1, "stderr",
             scale.format("QT_FONT_DPI=1000000")),
            ("no arguments", [], live, same),
            ("Qt's -display", ["-display", self.server.display], {}, same),
            ("Qt's -platform before QT_QPA_PLATFORM", ["-platform", "xcb"],
             live | {"QT_QPA_PLATFORM": "offscreen"}, same),
            ("Qt's options for X11 and for debugging",
             ["-sync", "-nograb", "-visual", visual, "-testability",
              "-qmljsdebugger=port:39871"], live, same),
            ("a Qt option without its value", ["-style"], live, same),
            ("Qt's -style", ["-style", "Windows"], live, other),
        ]
        cleared = {name: None for name in
                   ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE")}
        looks = {}
        for name, arguments, environment, *outcome in rows:
            with self.subTest(name):
                command = [options.program, *arguments]
                if len(outcome) == 1:
                    self.program = self.enterContext(xsession.Program(
                        self.server, command, "zorvelat", self.workdir,
                        environment=cleared | environment))
                    self.window = self.program.window()
                    picture = self.window.wait_for("the panels at start", lambda picture:
                                                   panel_mismatch(picture, START_CHOICES,
                                                                  panels))
                    looks.setdefault(outcome[0], []).append((name, picture.pixels))
                    self.close_and_expect_clean_exit()
                    continue
                code, stream, pattern = outcome
                # None unsets a variable.
                env = {key: value for key, value in os.environ.items() if key not in cleared}
                env = {key: value for key, value in (env | environment).items()
                       if value is not None}
                done = subprocess.run(command, env=env, cwd=self.workdir, text=True,
                                      stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                      stderr=subprocess.PIPE, timeout=xsession.STARTUP_SECONDS)
                printed = {"stdout": done.stdout, "stderr": done.stderr}
                self.assertEqual(done.returncode, code, printed)
                self.assertRegex(printed[stream], re.compile(pattern))
                silent = "stderr" if stream == "stdout" else "stdout"
                self.assertEqual(printed[silent], "", f"{silent} of {arguments}")
        # Help and the version that cannot be written are failures, told on standard error.
        for name, redirection, reason in [
                ("--help into a full disk", "--help >/dev/full", "No space left on device"),
                ("--version with standard output closed", "--version >&-",
                 "Bad file descriptor")]:
            with self.subTest(name):
                done = subprocess.run(["bash", "-c", f'exec "$0" {redirection}', options.program],
                                      cwd=self.workdir, text=True, stdin=subprocess.DEVNULL,
                                      stderr=subprocess.PIPE, timeout=xsession.STARTUP_SECONDS)
                self.assertEqual(done.returncode, 1, done.stderr)
                self.assertEqual(done.stderr,
                                 f"zorvelat: cannot write to standard output: {reason}\n")
        (first, start_look), *more = looks[same]
        for name, look in more:
            self.assertEqual(look, start_look, f"{name} looks unlike {first}")
        for name, look in looks[other]:
            self.assertNotEqual(look, start_look, f"{name} looks like {first}")

    def frame_mismatch(self):
        """Empty when the window's frame is centred on the screen's work area, within a
        pixel."""
        frame, area = self.window.frame(), self.server.work_area()
        (fx, fy), (ax, ay) = centre(frame), centre(area)
        if abs(fx - ax) <= 1 and abs(fy - ay) <= 1:
            return ""
        return f"the frame {frame} is centred at {(fx, fy)}, the work area {area} at {(ax, ay)}"

    def test_centred_without_a_window_manager(self):
        self.start()
        self.assertEqual(self.frame_mismatch(), "")
        self.close_and_expect_clean_exit()

    def test_centred_under_a_window_manager(self):
        self.enterContext(xsession.WindowManager(self.server, self.workdir))
        self.start()
        # The manager frames the window after it is shown; the program centres it again then.
        xsession.wait_until("the framed window centred", self.frame_mismatch)
        frame = self.window.frame()
        self.assertGreater(frame[3], CLIENT_SIZE[1], "openbox put no frame around the window")
        self.close_and_expect_clean_exit()

    def test_desktop_palettes(self):
        """One row per desktop palette a user gets: Qt's own, where the desktop sets none,
        keeps the standard colours; a dark theme or style gives the window, the plain cells
        and the captions its colours. Measured on screenshots: the background, the plain
        cells' fill, the group captions' contrast, and the grid's and the step button's focus
        mark, brought up by keys."""
        qt6ct = os.path.join(self.workdir, "config")
        os.makedirs(os.path.join(qt6ct, "qt6ct"))
        with open(os.path.join(qt6ct, "qt6ct", "qt6ct.conf"), "w", encoding="utf-8") as conf:
            conf.write("[Appearance]\ncustom_palette=true\n"
                       "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n")
        rows = [
            ("Qt's own palette", [], {}, BACKGROUND),
            ("the Adwaita-Dark style", ["-style", "Adwaita-Dark"], {}, None),
            ("qt6ct's darker scheme", [], {"QT_QPA_PLATFORMTHEME": "qt6ct",
                                           "XDG_CONFIG_HOME": qt6ct}, None),
        ]
        # Where the layout puts them: the group boxes' captions, and the step button.
        captions = {"Visibility": (21, 424), "Speed": (229, 424), "Angle": (437, 192)}
        step = (437, 24, 190, 60)
        beside_grid, plain_cell = (GRID_SIZE[0] + 20, 10), (5 * CELL + 5, 5 * CELL + 5)
        for name, arguments, environment, background in rows:
            # Each row's program ends with its row, whatever the row found.
            with self.subTest(name), xsession.Program(
                    self.server, [options.program, *arguments], "zorvelat", self.workdir,
                    environment=environment) as self.program:
                self.window = self.program.window()
                self.window.focus()
                self.window.key("F10")
                picture = self.window.wait_for("the first step", lambda picture: "" if (
                    picture.pixel(CELL + 5, CELL + 5) == RED) else "not yet")
                shown = picture.pixel(*beside_grid)
                if background is None:
                    self.assertLess(luminance(shown), 0.2, f"a light window, {shown}")
                else:
                    self.assertEqual(shown, background)
                self.assertEqual(picture.pixel(*plain_cell), shown, "the plain cells' fill")
                for caption, (left, top) in captions.items():
                    ink = max(contrast(picture.pixel(x, y), shown)
                              for x in range(left + 10, left + 100) for y in range(top, top + 18))
                    self.assertGreaterEqual(ink, 4.5, f"the caption {caption}")
                # From the step button, where the focus starts, back to the grid and forth.
                self.window.key("shift+Tab")
                marked = self.window.wait_for("the grid's focus mark", lambda marked: "" if (
                    marked.pixel(2, 205) != picture.pixel(2, 205)) else "not yet")
                self.assertEqual(focus_mark_mismatch(marked, picture, 205, 0, 100), "")
                self.window.key("Tab")
                x, y, width, height = step
                marked = self.window.wait_for("the step button's focus mark", lambda marked: (
                    "" if marked.pixel(x + 4, y + height // 2) != picture.pixel(
                        x + 4, y + height // 2) else "not yet"))
                self.assertEqual(focus_mark_mismatch(marked, picture, y + height // 2, x,
                                                     x + width // 2), "")
                self.close_and_expect_clean_exit()

    def test_every_control_on_a_small_screen(self):
        """One row per screen that the framed window does not fit at the desktop's scale: the
        program shows it in a window that fits, title bar included, and that scrolls the
        control the keyboard reaches onto the screen, where a click works. "very fast", at
        the bottom, is clicked there, and the walk starts: its first step draws the grid's
        outlines where the grid is in view. The window closes as the form's own does."""
        roles = self.desktop.pyatspi
        rows = [
            # name, screen, environment, device pixels per logical pixel, how it is closed
            ("1366 x 768 at 150 %", "1366x768", {"QT_SCALE_FACTOR": "1.5"}, 1.5, "button"),
            ("1366 x 768 at 200 %", "1366x768", {"QT_SCALE_FACTOR": "2"}, 2, "ctrl+q"),
            ("1280 x 1024 at 192 dpi", "1280x1024", {"QT_FONT_DPI": "192"}, 2, "button"),
            ("800 x 600 at 100 %", "800x600", {}, 1, "ctrl+q"),
        ]
        for name, size, environment, ratio, closing in rows:
            # Each row's server, window manager and program end with its row.
            with self.subTest(name), xsession.XServer(self.workdir, size) as server, \
                    xsession.WindowManager(server, self.workdir), xsession.Program(
                        server, [options.program], "zorvelat", self.workdir, environment,
                        accessible=True) as self.program:
                screen = (0, 0, *map(int, size.split("x")))
                self.window = self.program.window()

                def framed_on_screen():
                    frame = self.window.frame()
                    if frame[3] == self.window.screen_rect()[3]:
                        return "not framed yet"
                    return "" if inside(frame, screen) else f"the frame at {frame}"
                xsession.wait_until("the framed window on the screen", framed_on_screen)
                app = self.desktop.application(self.program.process)
                very_fast = self.desktop.find(app, roles.ROLE_RADIO_BUTTON, "very fast")

                # The tree places controls in logical pixels; a logical pixel in from each
                # side, for the rounding of their edges.
                def on_screen(accessible, inset=0):
                    x, y, width, height = self.desktop.screen_rect(accessible)
                    return tuple(round(length * ratio) for length in (
                        x + inset, y + inset, width - 2 * inset, height - 2 * inset))

                def shown(accessible):
                    rect = on_screen(accessible, inset=1)
                    return "" if inside(rect, self.window.screen_rect()) else f"at {rect}"

                self.window.focus()
                # From the step button, where the focus starts, by the start button and the
                # chosen view to the chosen speed.
                self.window.key("Tab", "Tab", "Tab")
                self.desktop.wait_until('"very fast" focused by keys', lambda: (
                    self.desktop.has_state(very_fast, roles.STATE_FOCUSED)))
                xsession.wait_until('"very fast" in view', lambda: shown(very_fast))

                # The grid's outlines, anywhere the screen shows the grid, beside the window's
                # scroll bars; none before the first step.
                def outlines_in_view():
                    grid = on_screen(self.desktop.find(app, roles.ROLE_IMAGE, "Grid"))
                    bars = [on_screen(bar) for bar in self.desktop.find_all(
                        app, roles.ROLE_SCROLL_BAR)]
                    left, top, width, height = self.window.screen_rect()
                    x0, y0 = max(grid[0], left), max(grid[1], top)
                    x1 = min(grid[0] + grid[2], left + width)
                    y1 = min(grid[1] + grid[3], top + height)
                    self.assertTrue(x0 < x1 and y0 < y1, f"the grid at {grid} is out of view")
                    picture = server.screenshot()
                    return any(picture.pixel(x, y) == OUTLINE and
                               not any(inside((x, y, 1, 1), bar) for bar in bars)
                               for y in range(y0, y1) for x in range(x0, x1))
                xsession.wait_until("the blank grid in view", lambda: (
                    "outlines" if outlines_in_view() else ""))
                x, y, width, height = on_screen(very_fast)
                self.window.xdotool("mousemove", x + width // 2, y + height // 2, "click", 1)
                xsession.wait_until("the walk's first step in view", lambda: (
                    "" if outlines_in_view() else "no outlines"))
                if closing == "button":
                    self.window.close()
                else:
                    self.window.key(closing)
                self.expect_clean_exit()

    def test_fixed_size_on_two_monitors(self):
        """Moved between a monitor at 100 % and one at 200 % of one X screen, over and over,
        the window keeps its size in its own pixels: 658 x 629 on the first, twice that on
        the second."""
        server = self.enterContext(xsession.XServer(self.workdir, "2560x1024"))
        for name, left in (("LEFT", 0), ("RIGHT", 1280)):
            xsession.run_tool(["xrandr", "--setmonitor", name, f"1280/338x1024/270+{left}+0",
                               "none"], server.environment())
        program = self.enterContext(xsession.Program(
            server, [options.program], "zorvelat", self.workdir,
            environment={"QT_SCREEN_SCALE_FACTORS": "LEFT=1;RIGHT=2"}))
        window = program.window()
        sizes = {100: CLIENT_SIZE, 1500: tuple(2 * length for length in CLIENT_SIZE)}
        for _ in range(3):
            for left, size in sizes.items():
                window.xdotool("windowmove", "--sync", window.id, left, 100)
                xsession.wait_until(f"the window's size at x = {left}", lambda: "" if (
                    window.geometry()[2:] == size) else f"{window.geometry()[2:]}, not {size}")
        window.close()
        self.assertEqual(program.wait_for_exit(), 0, program.describe())

    def test_crisp_grid_at_150_percent(self):
        # Where the controls are at 100 %, from the accessibility tree; at 150 % the program
        # runs without it.
        panels, (left, top, width, height) = self.layout()
        ratio = 1.5
        self.program = self.enterContext(xsession.Program(
            self.server, [options.program], "zorvelat", self.workdir,
            environment={"QT_SCALE_FACTOR": str(ratio)}))
        self.window = self.program.window()
        size = tuple(device(length, ratio) for length in CLIENT_SIZE)
        xsession.wait_until("the window at 150 %", lambda: "" if self.window.geometry()[2:] ==
                            size else f"{self.window.geometry()[2:]} instead of {size}")
        # Until it has mapped and painted once, the window may still be blank.
        chosen_left, chosen_top, _, chosen_height = panels["45"]
        self.window.wait_for("the panels painted", lambda picture: "" if picture.pixel(
            device(chosen_left + 8, ratio), device(chosen_top + chosen_height // 2, ratio)) ==
            NAVY else "not yet")
        step = (device(left + width // 2, ratio), device(top + height // 2, ratio))
        walk = Walk("45")
        for _ in range(3):
            self.window.click(*step)
            cell = walk.step()
        self.window.wait_for("three steps at 150 %", lambda picture:
                             scaled_grid_mismatch(picture, ratio, {cell}))
        self.close_and_expect_clean_exit()

    def test_keyboard(self):
        self.start()
        self.window.focus()
        # Tab to Button_start, to "one cell"; Down chooses "history"; F10 steps twice.
        self.window.key("Tab", "Tab", "Down")
        # Shortcuts act as their key arrives, while the accessibility bridge holds other keys
        # until the registry has seen them: F10 pressed now could step before Down chooses.
        self.window.wait_for("history chosen by keys", lambda picture: panel_mismatch(
            picture, {"history", "very fast", "45"}, self.panels))
        self.window.key("F10", "F10")
        self.window.wait_for("two steps by keys", lambda picture:
                             grid_mismatch(picture, {(1, 1), (2, 2)}))
        # The desktop's Quit ends the program as the close button does.
        self.window.key("ctrl+q")
        self.expect_clean_exit()

    def test_steps_wait_for_no_round_trip(self):
        """Every step of "one cell" repaints the cell that the step before painted. Qt's
        shared-memory backing store would first wait for a round trip to the X server (a
        GetInputFocus request) on each of them; the program paints without shared memory."""
        recorder = xrecord.RequestRecorder(self.server.display)
        self.addCleanup(recorder.close)
        recorder.start()
        self.start()
        first = recorder.first(lambda request: request.is_frame() and
                               request.covers(CLIENT_SIZE), xsession.WAIT_SECONDS)
        recorder.stop()
        self.assertIsNotNone(first, "no whole frame of the window was recorded")

        def is_step(request):
            return request.is_frame() and request.inside(GRID_SIZE)

        steps = 100
        recorder.start(first.client)
        self.click_panel("very fast")
        recorder.count(is_step, steps, xsession.WAIT_SECONDS)
        recorder.stop()
        frames = [index for index, request in enumerate(recorder.requests) if is_step(request)]
        self.assertGreaterEqual(len(frames), steps, "the walk did not run at \"very fast\"")
        round_trips = sum(request.kind == "GetInputFocus"
                          for request in recorder.requests[frames[0]:])
        # With shared memory there is one for every frame; a rare one of Qt's own is no fault.
        self.assertLess(round_trips, len(frames) // 10,
                        f"{round_trips} round trips in {len(frames)} steps")
        self.close_and_expect_clean_exit()

    def test_startup_notification(self):
        """A launcher that starts the program from its desktop entry (StartupNotify=true)
        shows that it is starting until the program says, once its window is up, that the
        launch with the id it was given is complete."""
        messages = xsession.StartupMessages(self.server.display)
        self.addCleanup(messages.close)
        launch = "launcher/zorvelat/1-localhost_TIME0"

        self.start(environment={"DESKTOP_STARTUP_ID": launch})
        messages.wait_for("the launch completed", lambda found: (
            "remove", {"ID": launch}) in map(xsession.startup_message_fields, found))
        self.close_and_expect_clean_exit()

    def test_installed_program(self):
        prefix = os.path.join(self.workdir, "prefix")
        xsession.run_tool([options.cmake, "--install", options.build_dir, "--prefix", prefix],
                          None, timeout=xsession.STARTUP_SECONDS)
        share = os.path.join(prefix, "share")
        app_id = options.app_id
        entry_path = os.path.join(share, "applications", f"{app_id}.desktop")
        with open(entry_path, encoding="utf-8") as entry_file:
            entry = dict(line.split("=", 1) for line in entry_file.read().splitlines()
                         if "=" in line and not line.startswith("#"))
        self.assertEqual(entry.get("Exec", "").split()[0], "zorvelat")
        self.assertEqual(entry.get("Icon"), app_id)
        for size in ICON_SIZES:
            icon = os.path.join(share, "icons", "hicolor", f"{size}x{size}", "apps",
                                f"{app_id}.png")
            self.assertTrue(os.path.isfile(icon), f"{icon} is missing")
            self.assertEqual(png_size(icon), (size, size), icon)
        for path in (f"icons/hicolor/scalable/apps/{app_id}.svg",
                     f"metainfo/{app_id}.metainfo.xml", "man/man1/zorvelat.1.gz",
                     "doc/zorvelat/copyright", "doc/zorvelat/changelog.gz"):
            self.assertTrue(os.path.isfile(os.path.join(share, path)), f"{path} is missing")

        window = self.start(os.path.join(prefix, "bin", "zorvelat"))
        self.assertEqual(window.title(), "Zorvelat")
        # X11 docks find the entry by the window's class, and show the icon the window
        # carries: every size drawn up to 128, none scaled.
        window_class = re.findall(r'"([^"]*)"', window.property("WM_CLASS"))[-1]
        self.assertEqual(window_class, entry.get("StartupWMClass"))
        # The icon follows the first frame.
        def icon_mismatch():
            icon_sizes = re.findall(r"Icon \((\d+) x (\d+)\)", window.property("_NET_WM_ICON"))
            sizes = sorted(int(width) for width, height in icon_sizes if width == height)
            return "" if sizes == sorted(WINDOW_ICON_SIZES) else (
                f"the window's icon has sizes {sizes}")
        xsession.wait_until("the window's icon in its sizes", icon_mismatch)
        self.step()
        window.wait_for("the installed program's first step", lambda picture:
                        grid_mismatch(picture, {(1, 1)}))
        self.close_and_expect_clean_exit()


def main():
    accessibility.run_on_private_session_bus()
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--build-dir", required=True, help="the build to install")
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--app-id", required=True, help="the desktop's name for the program")
    parser.add_argument("--program-version", dest="version", required=True)
    global options
    options, rest = parser.parse_known_args()
    # The program runs in its own scratch directory.
    options.program = os.path.abspath(options.program)
    options.build_dir = os.path.abspath(options.build_dir)
    return xsession.run_unittests(rest, "no X server")


if __name__ == "__main__":
    sys.exit(main())
