# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT

"""The install step as root, as a user with sudo, and as a user without it, against stand-ins
for id, dpkg-query, sudo, apt-get and fc-cache that record what they were asked to do.

    python3 test_install_deps.py PATH/TO/install-deps.sh [unittest arguments]
"""

import os
import pty
import re
import subprocess
import sys
import tempfile
import unittest

SCRIPT = ""

# The stand-ins, driven by the environment of each case. sudo, like the real one, runs its
# command in a fresh environment. It is "nopasswd" (runs anything, even with -n), "password"
# (wants a password: -n fails, -v takes one) or "refuses" (the user is not in sudoers).
STUBS = {
    "id": 'echo "$STUB_UID"\n',
    "dpkg-query": 'for p; do :; done\n'
                  'case " $STUB_MISSING " in *" $p "*) echo not-installed ;; *) echo installed ;; esac\n',
    "sudo": 'echo "sudo $*" >>"$STUB_LOG"\n'
            'case "$STUB_SUDO,$1" in\n'
            'refuses,*) echo "user is not in the sudoers file" >&2; exit 1 ;;\n'
            'password,-n) echo "sudo: a password is required" >&2; exit 1 ;;\n'
            '*,-v) exit 0 ;;\n'
            'esac\n'
            '[ "$1" = -n ] && shift\n'
            '[ "$1" = -- ] && shift\n'
            'exec /usr/bin/env -i PATH="$PATH" STUB_LOG="$STUB_LOG" "$@"\n',
    "apt-get": 'echo "apt-get DEBIAN_FRONTEND=$DEBIAN_FRONTEND $*" >>"$STUB_LOG"\n'
               'exit "${STUB_APT_STATUS:-0}"\n',
    "fc-cache": 'echo "fc-cache $*" >>"$STUB_LOG"\n',
    "true": 'exit 0\n',
}


class InstallDepsTest(unittest.TestCase):
    def install(self, purpose, uid, sudo, missing, apt_status=0, terminal=False):
        """Runs install-deps.sh PURPOSE, its standard input a terminal or nothing; returns its
        exit code, standard error and the log of the stand-ins' calls. sudo is None (not
        installed) or one of the stand-in's kinds."""
        with tempfile.TemporaryDirectory(prefix="zorvelat-install-") as work:
            stubs = os.path.join(work, "bin")
            os.mkdir(stubs)
            for name, body in STUBS.items():
                if name == "sudo" and sudo is None:
                    continue
                with open(os.path.join(stubs, name), "w", encoding="utf-8") as stub:
                    stub.write("#!/bin/sh\n" + body)
                os.chmod(os.path.join(stubs, name), 0o755)
            os.symlink("/usr/bin/env", os.path.join(stubs, "env"))
            log = os.path.join(work, "log")
            environment = {"PATH": stubs, "STUB_UID": str(uid), "STUB_SUDO": sudo or "",
                           "STUB_MISSING": missing, "STUB_LOG": log,
                           "STUB_APT_STATUS": str(apt_status)}
            controller, stdin = pty.openpty() if terminal else (None, subprocess.DEVNULL)
            try:
                done = subprocess.run(["/bin/bash", SCRIPT, purpose], env=environment,
                                      stdin=stdin, stdout=subprocess.PIPE,
                                      stderr=subprocess.PIPE, text=True, timeout=60)
            finally:
                if terminal:
                    os.close(controller)
                    os.close(stdin)
            calls = []
            if os.path.exists(log):
                with open(log, encoding="utf-8") as recorded:
                    calls = recorded.read().splitlines()
        return done.returncode, done.stderr, calls

    def test_cases(self):
        line = "apt-get install --no-install-recommends xvfb lintian && fc-cache --system-only"
        ask = (r"install-deps\.sh: {reason}\. Ask an administrator to run:\n"
               r"    " + re.escape(line) + r"\n\Z")
        as_root = ["apt-get DEBIAN_FRONTEND=noninteractive update -q",
                   "apt-get DEBIAN_FRONTEND=noninteractive install -y -q "
                   "--no-install-recommends xvfb lintian", "fc-cache --system-only"]
        env = "env DEBIAN_FRONTEND=noninteractive "
        through_sudo = ["sudo -- " + env + "apt-get update -q", as_root[0],
                        "sudo -- " + env + "apt-get install -y -q --no-install-recommends "
                        "xvfb lintian", as_root[1],
                        "sudo -- " + env + "fc-cache --system-only", as_root[2]]
        # name: purpose, uid, sudo, standard input a terminal, missing packages, apt-get's exit
        #       code, then the expected exit code, standard error pattern and calls made
        cases = {
            "all there, as a user without sudo": ("test", 1000, None, False, "", 0,
                                                  0, r"\A\Z", []),
            "all there, as a user whom sudo refuses": ("test", 1000, "refuses", False, "", 0,
                                                        0, r"\A\Z", []),
            "missing, as root": ("test", 0, None, False, "xvfb lintian", 0, 0, r"\A\Z", as_root),
            "missing, as a user whom sudo lets in without a password": (
                "test", 1000, "nopasswd", False, "xvfb lintian", 0, 0, r"\A\Z",
                ["sudo -n true"] + through_sudo),
            "missing, as a user whose sudo asks for a password, in a terminal": (
                "test", 1000, "password", True, "xvfb lintian", 0, 0, r"\A\Z",
                ["sudo -n true", "sudo -v"] + through_sudo),
            "missing, as a user whose sudo asks for a password, with no terminal": (
                "test", 1000, "password", False, "xvfb lintian", 0, 1,
                ask.format(reason="installing packages needs root, and sudo wants a password, "
                           "which only a terminal can take"),
                ["sudo -n true"]),
            "missing, as a user without sudo": (
                "test", 1000, None, False, "xvfb lintian", 0, 1,
                ask.format(reason="installing packages needs root, and sudo is not installed"),
                []),
            "missing, as a user whom sudo refuses, in a terminal": (
                "test", 1000, "refuses", True, "xvfb lintian", 0, 1,
                ask.format(reason="installing packages needs root, and sudo refused"),
                ["sudo -n true", "sudo -v"]),
            "missing, and apt-get fails": (
                "test", 0, None, False, "xvfb lintian", 100, 1,
                ask.format(reason="apt-get update failed"), as_root[:1]),
        }
        for name, (purpose, uid, sudo, terminal, missing, apt_status,
                   code, stderr, calls) in cases.items():
            with self.subTest(name):
                got_code, got_stderr, got_calls = self.install(purpose, uid, sudo, missing,
                                                               apt_status, terminal)
                self.assertEqual(got_code, code, got_stderr)
                self.assertRegex(got_stderr, re.compile(stderr))
                self.assertEqual(got_calls, calls)

    def test_each_purpose_installs_what_it_needs_and_no_more(self):
        # With everything missing, each purpose installs its own tools and those before it.
        tools = {"run": ["cmake", "ninja-build", "g++", "qt6-base-dev", "appstream",
                         "fontconfig"],
                 "package": ["dpkg-dev", "file"],
                 "test": ["xvfb", "lintian", "clang", "reuse", "git"]}
        everything = " ".join(sum(tools.values(), []))
        wanted = []
        for purpose, own in tools.items():
            wanted += own
            with self.subTest(purpose):
                _, _, calls = self.install(purpose, 0, None, everything)
                install, = [call for call in calls if " install " in call]
                installed = set(install.split()) & set(everything.split())
                self.assertEqual(installed, set(wanted))


if __name__ == "__main__":
    SCRIPT = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
