# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT

"""Runs a program on a private Xvfb and drives its window from outside, as a person would:
pointer clicks and keys through xdotool, screenshots through ImageMagick's import, and the
close request a window manager sends; with a real window manager (openbox) when a test asks
for one. Standard library only.

Run as `python3 xsession.py close WINDOW` it sends that close request to a window of
$DISPLAY, for shell scripts that have no other way to close a window without a manager.
"""

import ctypes
import os
import re
import resource
import select
import shutil
import signal
import subprocess
import sys
import time
import unittest

# Waits end as soon as their condition holds; the limits are for a slow machine running a
# sanitizer build under load, not a measure of speed.
STARTUP_SECONDS = 60
WAIT_SECONDS = 60
POLL_SECONDS = 0.1
# CTest's code for a test that was skipped.
SKIPPED = 77


class NoXServer(Exception):
    """No X server could be started on this machine at all."""


class Picture:
    """A screenshot: width, height and 8-bit RGB rows, read from a binary PPM."""

    def __init__(self, ppm):
        fields = []
        position = 0
        # Header: magic, width, height, maxval, each followed by whitespace.
        while len(fields) < 4:
            while ppm[position:position + 1].isspace():
                position += 1
            end = position
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[position:end])
            position = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise ValueError(f"not an 8-bit binary PPM: {fields}")
        self.width = int(fields[1])
        self.height = int(fields[2])
        self.pixels = ppm[position + 1:]
        if len(self.pixels) != 3 * self.width * self.height:
            raise ValueError("truncated PPM")

    def pixel(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self.pixels[offset:offset + 3])

    def row(self, y, x0, x1):
        """The bytes of pixels x0 to x1 - 1 of row y."""
        start = 3 * (y * self.width)
        return self.pixels[start + 3 * x0:start + 3 * x1]

    def crop(self, x, y, width, height):
        """The part of the picture with its top left corner at (x, y)."""
        rows = b"".join(self.row(y + dy, x, x + width) for dy in range(height))
        return Picture(b"P6\n%d %d\n255\n" % (width, height) + rows)


def wait_until(what, mismatch, timeout=WAIT_SECONDS):
    """Polls until mismatch() returns an empty description; fails with the last description
    when the time is up."""
    deadline = time.monotonic() + timeout
    while True:
        problem = mismatch()
        if not problem:
            return
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: {problem}")
        time.sleep(POLL_SECONDS)


def end_process(process):
    """Asks a server that the tests started to end, and makes it end if it does not."""
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def run_unittests(arguments, *no_server_reasons):
    """Runs the tests that the unittest arguments name and returns the exit code for CTest:
    1 when one failed, SKIPPED when every one skipped because a server it needs could not
    start (its reason begins with one of no_server_reasons), 0 otherwise."""
    result = unittest.main(argv=[sys.argv[0], *arguments], exit=False, verbosity=2).result
    if not result.wasSuccessful():
        return 1
    no_server = [reason for _, reason in result.skipped if reason.startswith(no_server_reasons)]
    if no_server and len(result.skipped) == result.testsRun:
        print(f"SKIPPED: {no_server[0]}")
        return SKIPPED
    return 0


def run_tool(args, env, timeout=WAIT_SECONDS, cwd=None):
    """Runs one of the X tools and returns its standard output; fails on a non-zero exit."""
    if shutil.which(args[0]) is None:
        raise RuntimeError(f"{args[0]} is not installed (see scripts/install-deps.sh)")
    done = subprocess.run(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          stdin=subprocess.DEVNULL, timeout=timeout, cwd=cwd)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(args)} failed ({done.returncode}): "
                           f"{done.stderr.decode(errors='replace').strip()}")
    return done.stdout


class XServer:
    """A private Xvfb on the first free display number, gone again on exit; its screen is `size`,
    written WIDTHxHEIGHT."""

    def __init__(self, workdir, size="1280x1024"):
        self.workdir = workdir
        self.size = size
        self.process = None
        self.display = None

    def __enter__(self):
        xvfb = shutil.which("Xvfb")
        if xvfb is None:
            raise NoXServer("Xvfb is not installed")
        reader, writer = os.pipe()
        log = open(os.path.join(self.workdir, "xvfb.log"), "wb")
        try:
            # -displayfd makes Xvfb pick a free display itself, so parallel tests never meet.
            self.process = subprocess.Popen(
                [xvfb, "-displayfd", str(writer), "-screen", "0", f"{self.size}x24",
                 "-nolisten", "tcp",
                 # A server resets when its last client leaves, and drops connections while it
                 # does; a short-lived tool (xdotool, import, the program's own display check)
                 # is often that last client, and the program connecting next would fail.
                 "-noreset",
                 # No auto-repeat: a key whose release comes late, as when xdotool waits for
                 # a busy processor between the two, must not arrive as several presses.
                 "-r"],
                pass_fds=(writer,), stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        finally:
            os.close(writer)
            log.close()
        try:
            number = b""
            deadline = time.monotonic() + STARTUP_SECONDS
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([reader], [], [], left)[0]:
                    raise NoXServer("Xvfb did not report a display")
                chunk = os.read(reader, 16)
                if not chunk:
                    with open(os.path.join(self.workdir, "xvfb.log"), "rb") as failed:
                        reason = failed.read().decode(errors="replace").strip()
                    raise NoXServer(f"Xvfb could not start: {reason}")
                number += chunk
        except BaseException:
            self.__exit__(None, None, None)
            raise
        finally:
            os.close(reader)
        self.display = f":{number.decode().strip()}"
        return self

    def __exit__(self, *exc):
        end_process(self.process)
        return False

    def environment(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        return env

    def client_environment(self):
        """The environment of a Qt program that is to show its windows here."""
        env = self.environment()
        env["QT_QPA_PLATFORM"] = "xcb"
        runtime = os.path.join(self.workdir, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env["XDG_RUNTIME_DIR"] = runtime
        return env

    def screenshot(self):
        """A picture of the whole screen."""
        return Picture(run_tool(["import", "-window", "root", "-depth", "8", "ppm:-"],
                                self.environment()))

    def root_cardinals(self, atom):
        """The numbers of a CARDINAL property of the root window, or None if it is not set."""
        return cardinals(run_tool(["xprop", "-root", atom], self.environment()).decode())

    def work_area(self):
        """(x, y, width, height) of the screen's area for windows: the window manager's
        _NET_WORKAREA, else the whole screen."""
        area = self.root_cardinals("_NET_WORKAREA")
        if area:
            return tuple(area[:4])
        shell = run_tool(["xdotool", "getdisplaygeometry"], self.environment()).split()
        return (0, 0, int(shell[0]), int(shell[1]))


def cardinals(xprop_output):
    """The numbers of one property as xprop prints it ("NAME(CARDINAL) = 1, 2"), or None."""
    if "=" not in xprop_output:
        return None
    return [int(value) for value in xprop_output.split("=", 1)[1].split(",")]


class WindowManager:
    """openbox on the server, with its own empty configuration folders, gone again on exit."""

    def __init__(self, server, workdir):
        self.server = server
        self.workdir = workdir
        self.process = None

    def __enter__(self):
        openbox = shutil.which("openbox")
        if openbox is None:
            raise RuntimeError("openbox is not installed (see scripts/install-deps.sh)")
        env = self.server.environment()
        home = os.path.join(self.workdir, "openbox-home")
        os.makedirs(home, exist_ok=True)
        env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"))
        log = open(os.path.join(self.workdir, "openbox.log"), "wb")
        try:
            self.process = subprocess.Popen([openbox, "--sm-disable"], env=env,
                                            stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        finally:
            log.close()
        try:
            # Running once it has claimed the screen and published what it supports.
            wait_until("openbox starting", lambda: "" if self.server.root_cardinals(
                "_NET_WORKAREA") else "no _NET_WORKAREA yet", STARTUP_SECONDS)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        end_process(self.process)
        return False


class Program:
    """The program under test on an X server, or on a Wayland compositor
    (waylandsession.Compositor), killed on exit if it is still running. Its windows are
    looked for on an X server only.

    It runs in the C locale unless `environment` says otherwise. With `accessible` it keeps
    the session bus it was given, which must be a private one (see accessibility.py), and
    offers its accessibility tree there as if a screen reader were running."""

    def __init__(self, server, command, window_class, workdir, environment=None,
                 accessible=False, file_size_limit=None):
        self.server = server
        # The largest file, in bytes, the program may write, as under a quota.
        self.file_size_limit = file_size_limit
        self.command = command
        self.window_class = window_class
        self.workdir = workdir
        # Variables to set, or with None to remove, over the X session's.
        self.environment = {"LC_ALL": "C.UTF-8", "LANGUAGE": None, **(environment or {})}
        self.accessible = accessible
        self.process = None
        self.stderr_path = os.path.join(workdir, "program.stderr")

    def __enter__(self):
        env = self.server.client_environment()
        for name, value in self.environment.items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        if self.accessible:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        else:
            # A session bus that nobody listens on: the program must not reach the desktop bus
            # of whoever runs the tests, and without any address libdbus autolaunches a bus
            # and, when that fails, leaks its read buffer (a leak inside libdbus that fails
            # sanitizer runs).
            env["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={os.path.join(self.workdir, 'no-bus')}"
        with open(self.stderr_path, "wb") as stderr:
            self.process = subprocess.Popen(self.command, env=env, cwd=self.workdir,
                                            stdin=subprocess.DEVNULL,
                                            stdout=stderr, stderr=stderr,
                                            preexec_fn=self._limit_file_size)
        return self

    def _limit_file_size(self):
        if self.file_size_limit is not None:
            resource.setrlimit(resource.RLIMIT_FSIZE, (self.file_size_limit,) * 2)

    def __exit__(self, *exc):
        if self.process is not None and self.process.poll() is None:
            self.process.send_signal(signal.SIGCONT)
            self.process.kill()
            self.process.wait()
        return False

    def output(self):
        with open(self.stderr_path, "rb") as stderr:
            return stderr.read().decode(errors="replace")

    def describe(self):
        text = self.output().strip()
        return f"\n--- program output ---\n{text}" if text else ""

    def visible_windows(self):
        """The ids of the program's visible windows: its main window, and any menu or dialog
        it shows."""
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--class", self.window_class],
            env=self.server.environment(), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            stdin=subprocess.DEVNULL).stdout.split()
        return [int(window_id) for window_id in found]

    def window(self):
        """Waits for the program's visible top-level window."""
        env = self.server.environment()
        deadline = time.monotonic() + STARTUP_SECONDS
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended with {self.process.returncode} "
                                     f"before showing a window{self.describe()}")
            found = self.visible_windows()
            if len(found) == 1:
                return Window(found[0], env)
            if len(found) > 1:
                raise AssertionError(f"expected one visible window, found {len(found)}")
            time.sleep(POLL_SECONDS)
        raise AssertionError(f"no window appeared{self.describe()}")

    def wait_for_exit(self):
        try:
            return self.process.wait(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end after its window was closed")

    def pause(self):
        self.process.send_signal(signal.SIGSTOP)

    def resume(self):
        self.process.send_signal(signal.SIGCONT)


class Window:
    """A top-level window, addressed in its own client coordinates. Without a window
    manager there is no frame, so the X window is exactly the client area."""

    def __init__(self, window_id, env):
        self.id = window_id
        self.env = env

    def xdotool(self, *args):
        return run_tool(["xdotool", *map(str, args)], self.env).decode()

    def title(self):
        return self.xdotool("getwindowname", self.id).strip()

    def property(self, name):
        """What xprop shows of one property of the window, after the "=" or ":"."""
        shown = run_tool(["xprop", "-len", "100000000", "-id", str(self.id), name],
                         self.env).decode()
        return shown.split("=" if "=" in shown.splitlines()[0] else ":", 1)[1].strip()

    def geometry(self):
        """(x, y, width, height) of the window on the screen."""
        shell = dict(line.split("=", 1)
                     for line in self.xdotool("getwindowgeometry", "--shell", self.id).split())
        return tuple(int(shell[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def screen_rect(self):
        """(x, y, width, height) of the window's client area on the screen, where a window
        manager has put it."""
        info = dict(line.strip().split(":", 1) for line in
                    run_tool(["xwininfo", "-id", str(self.id)], self.env).decode().splitlines()
                    if ":" in line)
        return tuple(int(info[key]) for key in ("Absolute upper-left X", "Absolute upper-left Y",
                                                "Width", "Height"))

    def frame(self):
        """(x, y, width, height) of the window on the screen with the frame a window manager
        put around it (_NET_FRAME_EXTENTS); without one, the window itself."""
        x, y, width, height = self.screen_rect()
        extents = cardinals(run_tool(["xprop", "-id", str(self.id), "_NET_FRAME_EXTENTS"],
                                     self.env).decode()) or [0, 0, 0, 0]
        left, right, top, bottom = extents
        return (x - left, y - top, width + left + right, height + top + bottom)

    def click(self, x, y, count=1, button=1):
        """Clicks at client point (x, y), with the left button unless told. Repeated clicks
        come 30 ms apart, so the toolkit pairs them into double clicks, which a button still
        counts as two clicks."""
        left, top, _, _ = self.geometry()
        self.xdotool("mousemove", left + x, top + y,
                     "click", "--repeat", count, "--delay", 30, button)

    def wait_for_focus(self, timeout=WAIT_SECONDS):
        """Waits until this window has the keyboard focus, so that keys typed next reach it
        rather than the window that had it before."""
        deadline = time.monotonic() + timeout
        while True:
            focused = self.xdotool("getwindowfocus", "-f").strip()
            if focused == str(self.id):
                return
            if time.monotonic() > deadline:
                raise AssertionError(f"window {self.id} never got the keyboard focus "
                                     f"(window {focused} has it)")
            time.sleep(POLL_SECONDS)

    def key(self, *keys):
        """Presses keys, such as "shift+F10", on whichever window has the keyboard focus."""
        self.xdotool("key", "--delay", 30, *keys)

    def type(self, text):
        self.xdotool("type", "--delay", 30, text)

    def focus(self):
        """Gives the window the keyboard focus, as a window manager would."""
        self.xdotool("windowfocus", "--sync", self.id)

    def screenshot(self):
        return Picture(run_tool(["import", "-window", str(self.id), "-depth", "8", "ppm:-"],
                                self.env))

    def unmap(self):
        self.xdotool("windowunmap", "--sync", self.id)

    def map(self):
        self.xdotool("windowmap", "--sync", self.id)

    def close(self):
        send_close_request(self.env["DISPLAY"], self.id)

    def wait_for(self, what, mismatch, timeout=WAIT_SECONDS):
        """Takes screenshots until mismatch(picture) returns an empty description, and returns
        that picture; fails with the last description when the time is up."""
        deadline = time.monotonic() + timeout
        while True:
            picture = self.screenshot()
            problem = mismatch(picture)
            if not problem:
                return picture
            if time.monotonic() > deadline:
                raise AssertionError(f"{what}: {problem}")
            time.sleep(POLL_SECONDS)


# --- Client messages through Xlib ---------------------------------------------------------

class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", _XClientMessageEvent),
                ("pad", ctypes.c_long * 24)]


_CLIENT_MESSAGE = 33
_NO_EVENT_MASK = 0
_PROPERTY_CHANGE_MASK = 1 << 22
_CURRENT_TIME = 0


def _xlib():
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(_XEvent)]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]
    xlib.XPending.argtypes = [ctypes.c_void_p]
    xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_XEvent)]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return xlib


def _open_display(xlib, display_name):
    display = xlib.XOpenDisplay(display_name.encode())
    if not display:
        raise RuntimeError(f"cannot open display {display_name}")
    return display


# xdotool 3.20160805 can only destroy a window, which is not how a person closes one; a
# window manager asks the client with a WM_PROTOCOLS message instead, and so do we.
def send_close_request(display_name, window_id):
    xlib = _xlib()
    display = _open_display(xlib, display_name)
    try:
        event = _XEvent()
        event.xclient.type = _CLIENT_MESSAGE
        event.xclient.window = window_id
        event.xclient.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", False)
        event.xclient.format = 32
        event.xclient.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", False)
        event.xclient.data[1] = _CURRENT_TIME
        if not xlib.XSendEvent(display, window_id, False, _NO_EVENT_MASK, ctypes.byref(event)):
            raise RuntimeError("XSendEvent failed")
    finally:
        # Closing the connection flushes the request.
        xlib.XCloseDisplay(display)


class StartupMessages:
    """The startup notification messages that clients send to the root window, received as
    a launcher receives them: each comes in pieces of 20 bytes, in client messages of type
    _NET_STARTUP_INFO_BEGIN and then _NET_STARTUP_INFO, and ends with a NUL byte."""

    def __init__(self, display_name):
        self._xlib = _xlib()
        self._display = _open_display(self._xlib, display_name)
        self._begin = self._xlib.XInternAtom(self._display, b"_NET_STARTUP_INFO_BEGIN", False)
        self._more = self._xlib.XInternAtom(self._display, b"_NET_STARTUP_INFO", False)
        self._xlib.XSelectInput(self._display, self._xlib.XDefaultRootWindow(self._display),
                                _PROPERTY_CHANGE_MASK)
        # Listening once the server has the selection: a message sent after this is seen.
        self._xlib.XSync(self._display, False)
        self._pieces = {}
        self.messages = []

    def close(self):
        self._xlib.XCloseDisplay(self._display)

    def _receive(self):
        event = _XEvent()
        while self._xlib.XPending(self._display):
            self._xlib.XNextEvent(self._display, ctypes.byref(event))
            message = event.xclient
            if event.type != _CLIENT_MESSAGE or message.format != 8 or \
                    message.message_type not in (self._begin, self._more):
                continue
            # Pieces of one message come from one window; a new beginning drops an old one.
            if message.message_type == self._begin:
                self._pieces[message.window] = b""
            elif message.window not in self._pieces:
                continue
            piece = ctypes.string_at(ctypes.addressof(message.data), 20)
            text = self._pieces[message.window] + piece.split(b"\0", 1)[0]
            if b"\0" in piece:
                del self._pieces[message.window]
                self.messages.append(text.decode(errors="replace"))
            else:
                self._pieces[message.window] = text

    def wait_for(self, what, found, timeout=WAIT_SECONDS):
        """Receives messages until found(messages) holds; fails with those received when the
        time is up."""
        deadline = time.monotonic() + timeout
        connection = self._xlib.XConnectionNumber(self._display)
        while True:
            self._receive()
            if found(self.messages):
                return
            left = deadline - time.monotonic()
            if left <= 0:
                raise AssertionError(f"{what}: the messages were {self.messages}")
            select.select([connection], [], [], min(left, POLL_SECONDS))


def startup_message_fields(message):
    """The type and the fields of a startup notification message, as in
    ("remove", {"ID": "..."}) for 'remove: ID=...'. Values may be quoted, with backslashes
    before quotes and backslashes inside."""
    kind, _, rest = message.partition(":")
    fields = {}
    for key, quoted, plain in re.findall(r'(\w+)=(?:"((?:[^"\\]|\\.)*)"|(\S*))', rest):
        fields[key] = re.sub(r"\\(.)", r"\1", quoted) if quoted else plain
    return kind, fields


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] != "close":
        sys.exit("usage: xsession.py close WINDOW")
    send_close_request(os.environ["DISPLAY"], int(sys.argv[2], 0))
