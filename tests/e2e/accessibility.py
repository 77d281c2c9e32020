# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT

"""A program's accessibility tree as a screen reader reads it: AT-SPI through pyatspi, on a
session bus of the test's own, with the accessibility bus that at-spi2-core starts on it.

pyatspi is Debian's python3-pyatspi, built for the system's /usr/bin/python3; the tests'
CMake file picks an interpreter that has it.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import warnings

# Waits end as soon as their condition holds; the limits are for a slow machine running a
# sanitizer build under load.
WAIT_SECONDS = 60
POLL_SECONDS = 0.05

_PRIVATE_BUS = "ZORVELAT_PRIVATE_SESSION_BUS"

# What the buses print about themselves on every run: as root without the right to raise its
# limit of open files, each dbus-daemon says so; each notes the services it starts, and the
# registry announces itself. None of it is about the program, so a failing test's output
# leaves it out.
_BUS_CHATTER = re.compile(
    rb"dbus-daemon\[\d+\]: [^\n]*(Failed to set fd limit|Activating service name=|"
    rb"Successfully activated service)|SpiRegistry daemon is running with well-known name")


def run_on_private_session_bus():
    """Runs this script again inside dbus-run-session, and exits with its exit code, unless it
    already runs there; so neither the tests nor the program reach the desktop bus of whoever
    runs them, and the buses end with the script. Call before anything touches D-Bus."""
    if os.environ.get(_PRIVATE_BUS) == "1":
        return
    launcher = shutil.which("dbus-run-session")
    if launcher is None:
        sys.exit("dbus-run-session is not installed (see scripts/install-deps.sh)")
    # The accessibility bus puts its socket in the runtime directory: one of its own keeps
    # tests that run side by side on their own buses.
    with tempfile.TemporaryDirectory(prefix="zorvelat-bus-") as runtime:
        environment = dict(os.environ, XDG_RUNTIME_DIR=runtime, **{_PRIVATE_BUS: "1"})
        environment.pop("DBUS_SESSION_BUS_ADDRESS", None)
        # The buses write to the standard output and error they inherit, as the tests do.
        session = subprocess.Popen([launcher, "--", sys.executable, *sys.argv], env=environment,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE)
        forwards = [threading.Thread(target=_forward_without_chatter, args=(source, target))
                    for source, target in ((session.stdout, sys.stdout.buffer),
                                           (session.stderr, sys.stderr.buffer))]
        for forward in forwards:
            forward.start()
        code = session.wait()
        for forward in forwards:
            forward.join()
    sys.exit(code)


def _forward_without_chatter(source, target):
    for line in source:
        # A message of the buses may end a line that a test had begun ("test_x ... ").
        chatter = _BUS_CHATTER.search(line)
        if chatter:
            line = line[:chatter.start()]
        target.write(line)
        target.flush()


class SlowRegistry:
    """Holds back the accessibility registry of this private session, which every key of a
    program passes while a client listens to its events: stopped for 15 ms of every 20 ms, it
    answers late, as on a loaded machine, but always answers."""

    STOPPED_SECONDS = 0.015
    RUNNING_SECONDS = 0.005

    def __init__(self):
        self.pid = self._find()
        self._done = threading.Event()
        self._thread = threading.Thread(target=self._hold_back)

    @staticmethod
    def _find():
        # The registry that this session's bus started has this session's runtime directory.
        runtime = f"XDG_RUNTIME_DIR={os.environ.get('XDG_RUNTIME_DIR', '')}".encode()
        for entry in os.listdir("/proc"):
            try:
                with open(f"/proc/{entry}/comm", "rb") as comm:
                    if not comm.read().startswith(b"at-spi2-registr"):
                        continue
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    if runtime in environ.read().split(b"\0"):
                        return int(entry)
            except (OSError, ValueError):  # not a process, or one that has ended
                continue
        raise AssertionError("this session's accessibility registry is not running")

    def _hold_back(self):
        while not self._done.is_set():
            os.kill(self.pid, signal.SIGSTOP)
            time.sleep(self.STOPPED_SECONDS)
            os.kill(self.pid, signal.SIGCONT)
            self._done.wait(self.RUNNING_SECONDS)

    def __enter__(self):
        self._thread.start()
        return self

    def __exit__(self, *exc):
        self._done.set()
        self._thread.join()
        return False


def _pyatspi():
    # Called once a test runs, after unittest has set its own filters: GObject's importer and
    # pyatspi's use of the deprecated calls of its own library warn on every run.
    warnings.filterwarnings("ignore", category=ImportWarning,
                            message=r"DynamicImporter\.exec_module\(\) not found")
    warnings.filterwarnings("ignore", category=DeprecationWarning, module=r"pyatspi(\.|$)")
    try:
        import pyatspi
    except ImportError as error:
        raise RuntimeError(f"pyatspi is missing for {sys.executable} ({error}); "
                           "see python3-pyatspi in scripts/install-deps.sh") from error
    return pyatspi


class Desktop:
    """The accessibility bus of the private session, and the events it carries."""

    def __init__(self):
        self.pyatspi = _pyatspi()
        from gi.repository import GLib
        self._GLib = GLib
        self._context = GLib.MainContext.default()
        # Asking for the desktop starts the accessibility bus and its registry, so a program
        # started afterwards finds them and registers itself.
        self.desktop = self.pyatspi.Registry.getDesktop(0)
        self.events = []
        self.pyatspi.Registry.registerEventListener(self._record, "object", "window")

    def close(self):
        self.pyatspi.Registry.deregisterEventListener(self._record, "object", "window")

    def _record(self, event):
        try:
            source = event.source.name if event.source else None
        except self._GLib.GError:  # from a program that has ended meanwhile
            source = None
        self.events.append((event.type, source, event.detail1))

    def pump(self):
        """Delivers the events that have arrived."""
        while self._context.iteration(False):
            pass

    def wait_until(self, what, condition, timeout=WAIT_SECONDS):
        """Delivers events until condition() returns a true value, and returns it."""
        deadline = time.monotonic() + timeout
        while True:
            self.pump()
            result = condition()
            if result:
                return result
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out waiting for {what}")
            time.sleep(POLL_SECONDS)

    def application(self, process):
        """Waits for the application that process (a Popen) runs to register, and returns it."""
        def registered():
            if process.poll() is not None:
                raise AssertionError(f"the program ended with {process.returncode} before "
                                     "it registered for accessibility")
            for app in self.desktop:
                try:
                    if app is not None and app.get_process_id() == process.pid:
                        return app
                except self._GLib.GError:  # an earlier program, just ended
                    continue
            return None
        return self.wait_until(f"process {process.pid} to register", registered)

    def find(self, root, role, name):
        """The accessible below root with that role (a pyatspi.ROLE_ constant) and name."""
        found = self.pyatspi.findDescendant(
            root, lambda accessible: accessible.getRole() == role and accessible.name == name)
        if found is None:
            raise AssertionError(f"no {getattr(role, 'value_nick', role)} named {name!r}")
        return found

    def find_all(self, root, role):
        """Every accessible below root with that role."""
        return self.pyatspi.findAllDescendants(
            root, lambda accessible: accessible.getRole() == role)

    def find_any(self, root, role, matches):
        """The first accessible below root with that role whose name matches, or None."""
        return self.pyatspi.findDescendant(
            root, lambda accessible: accessible.getRole() == role and matches(accessible.name))

    def do_action(self, accessible, action_name):
        action = accessible.queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        if action_name not in names:
            raise AssertionError(f"{accessible.name!r} has no action {action_name!r}: {names}")
        action.doAction(names.index(action_name))

    def has_state(self, accessible, state):
        return accessible.getState().contains(state)

    def screen_rect(self, accessible):
        """(x, y, width, height) of the accessible on the screen."""
        extents = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return extents.x, extents.y, extents.width, extents.height

    def rect_in(self, outer, accessible):
        """(x, y, width, height) of the accessible measured from the top-left corner of outer,
        another accessible, both as the tree places them on the screen."""
        x, y, width, height = self.screen_rect(accessible)
        left, top, _, _ = self.screen_rect(outer)
        return x - left, y - top, width, height

    def client_rect(self, window, accessible):
        """(x, y, width, height) of the accessible in the client coordinates of window, an
        xsession.Window."""
        x, y, width, height = self.screen_rect(accessible)
        left, top, _, _ = window.geometry()
        return x - left, y - top, width, height
