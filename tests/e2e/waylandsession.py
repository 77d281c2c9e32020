# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT

"""A private Wayland compositor for a program under test, as xsession.XServer is a private
X server: weston, with a runtime directory of its own. Standard library only.

weston 10's headless backend has no seat: it offers no keyboard or pointer, and nothing can
send it input, so a program on it is driven through its accessibility tree alone. Given an
X server, weston runs in a window of it instead and takes that server's keyboard: keys that
xdotool sends there reach the program as a Wayland compositor's key events.
"""

import os
import shutil
import socket
import subprocess
import tempfile
import time

from xsession import POLL_SECONDS, STARTUP_SECONDS, Picture, end_process, run_tool

SOCKET_NAME = "wayland-zorvelat"
SCREEN_SIZE = (1280, 1024)

CONFIGURATION = """\
[core]
# Never idle, so the screen is never blanked or locked while a test waits.
idle-time=0

[keyboard]
# No key repeat: a key whose release comes late, as when xdotool waits for a busy processor
# between the two, must not arrive as several presses.
repeat-rate=0
"""


class NoCompositor(Exception):
    """No Wayland compositor could be started on this machine at all."""


class Compositor:
    """weston with its desktop shell, on a socket in a runtime directory of its own, gone
    again on exit: headless, or in a window filling the screen of `server`, an XServer."""

    def __init__(self, workdir, server=None):
        self.workdir = workdir
        self.server = server
        # Every test has its own runtime directory, so one socket name serves them all.
        self.runtime = os.path.join(workdir, "wayland-runtime")
        self.socket_path = os.path.join(self.runtime, SOCKET_NAME)
        self.log_path = os.path.join(workdir, "weston.log")
        self.process = None

    def __enter__(self):
        weston = shutil.which("weston")
        if weston is None:
            raise NoCompositor("weston is not installed")
        # libwayland refuses a runtime directory that others may enter.
        os.makedirs(self.runtime, mode=0o700)
        # Its own configuration, and nothing of the user's weston.ini.
        configuration = os.path.join(self.workdir, "weston.ini")
        with open(configuration, "w", encoding="utf-8") as ini:
            ini.write(CONFIGURATION)
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"):
            env.pop(name, None)
        if self.server is None:
            backend = "headless-backend.so"
        else:
            backend = "x11-backend.so"
            env["DISPLAY"] = self.server.display
        width, height = SCREEN_SIZE
        self.process = subprocess.Popen(
            [weston, f"--backend={backend}", f"--socket={SOCKET_NAME}",
             # The headless backend draws nothing unless it is given a renderer, and the
             # machine may have no GPU.
             "--use-pixman", f"--width={width}", f"--height={height}",
             # Lets weston-screenshooter take pictures of the screen.
             "--debug",
             f"--config={configuration}", f"--log={self.log_path}"],
            env=env, cwd=self.workdir, stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        try:
            self._wait_until_listening()
            if self.server is not None:
                # The X server gives the keyboard to the window under the pointer, as it does
                # without a window manager: weston's, in a corner where the shell puts no
                # window of its own.
                run_tool(["xdotool", "mousemove", str(width - 1), str(height - 1)],
                         self.server.environment())
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _wait_until_listening(self):
        # weston listens once its backend runs; it takes its first client's requests only
        # after its shell is loaded, so a client that connects early waits, and never
        # finds the shell missing.
        deadline = time.monotonic() + STARTUP_SECONDS
        while True:
            if self.process.poll() is not None:
                raise NoCompositor(f"weston could not start ({self.process.returncode}): "
                                   f"{self.log().strip()}")
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
                try:
                    probe.connect(self.socket_path)
                    return
                except OSError:
                    pass
            if time.monotonic() > deadline:
                raise NoCompositor(f"weston did not listen on {self.socket_path}: "
                                   f"{self.log().strip()}")
            time.sleep(POLL_SECONDS)

    def __exit__(self, *exc):
        end_process(self.process)
        return False

    def log(self):
        try:
            with open(self.log_path, "rb") as log:
                return log.read().decode(errors="replace")
        except FileNotFoundError:
            return ""

    def screenshot(self):
        """A picture of the whole screen."""
        folder = tempfile.mkdtemp(prefix="screenshot-", dir=self.workdir)
        try:
            # It writes the picture into its working directory, under a name of its own.
            run_tool(["weston-screenshooter"], self.client_environment(), cwd=folder)
            taken, = os.listdir(folder)
            return Picture(run_tool(["convert", os.path.join(folder, taken), "-depth", "8",
                                     "ppm:-"], None))
        finally:
            shutil.rmtree(folder)

    def key(self, *keys):
        """Presses keys, such as "ctrl+s", on whichever window weston gives the keyboard."""
        run_tool(["xdotool", "key", "--delay", "30", *keys], self.server.environment())

    def type(self, text):
        run_tool(["xdotool", "type", "--delay", "30", text], self.server.environment())

    def client_environment(self):
        """The environment of a Qt program that is to show its windows here, and only here:
        a Wayland display and no X display, as in a Wayland session without XWayland, and
        nothing else that says which platform to choose. Qt chooses Wayland on its own."""
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=SOCKET_NAME)
        for name in ("DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"):
            env.pop(name, None)
        return env
