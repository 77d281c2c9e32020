# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT

"""The install step as root, as a user with sudo, and as a user without it, against stand-ins
for id, dpkg-query, sudo and apt-get that record what they were asked to do.

    python3 test_install_deps.py PATH/TO/install-deps.sh [unittest arguments]
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

SCRIPT = ""

# The stand-ins, driven by the environment of each case. sudo, like the real one, runs its
# command in a fresh environment.
STUBS = {
    "id": 'echo "$STUB_UID"\n',
    "dpkg-query": 'for p; do :; done\n'
                  'case " $STUB_MISSING " in *" $p "*) echo not-installed ;; *) echo installed ;; esac\n',
    "sudo": 'echo "sudo $*" >>"$STUB_LOG"\n'
            '[ "$STUB_SUDO" = accepts ] || { echo "sudo: a password is required" >&2; exit 1; }\n'
            '[ "$1" = -v ] && exit 0\n'
            '[ "$1" = -- ] && shift\n'
            'exec /usr/bin/env -i PATH="$PATH" STUB_LOG="$STUB_LOG" "$@"\n',
    "apt-get": 'echo "apt-get DEBIAN_FRONTEND=$DEBIAN_FRONTEND $*" >>"$STUB_LOG"\n'
               'exit "${STUB_APT_STATUS:-0}"\n',
}


class InstallDepsTest(unittest.TestCase):
    def install(self, purpose, uid, sudo, missing, apt_status=0):
        """Runs install-deps.sh PURPOSE; returns its exit code, standard error and the log of
        sudo and apt-get calls. sudo is None (not installed), "accepts" or "refuses"."""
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
            done = subprocess.run(["/bin/bash", SCRIPT, purpose], env=environment,
                                  stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, text=True, timeout=60)
            calls = []
            if os.path.exists(log):
                with open(log, encoding="utf-8") as recorded:
                    calls = recorded.read().splitlines()
        return done.returncode, done.stderr, calls

    def test_cases(self):
        ask = (r"install-deps\.sh: {reason}\. Ask an administrator to run:\n"
               r"    apt-get install --no-install-recommends xvfb lintian\n\Z")
        installs = ["apt-get DEBIAN_FRONTEND=noninteractive update -q",
                    "apt-get DEBIAN_FRONTEND=noninteractive install -y -q "
                    "--no-install-recommends xvfb lintian"]
        # name: purpose, uid, sudo, missing packages, apt-get's exit code,
        #       expected exit code, standard error pattern, calls made
        cases = {
            "all there, as a user without sudo": ("test", 1000, None, "", 0, 0, r"\A\Z", []),
            "all there, as a user whom sudo refuses": ("test", 1000, "refuses", "", 0,
                                                        0, r"\A\Z", []),
            "missing, as root": ("test", 0, None, "xvfb lintian", 0, 0, r"\A\Z", installs),
            "missing, as a user with sudo": (
                "test", 1000, "accepts", "xvfb lintian", 0, 0, r"\A\Z",
                ["sudo -v",
                 "sudo -- env DEBIAN_FRONTEND=noninteractive apt-get update -q", installs[0],
                 "sudo -- env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "
                 "--no-install-recommends xvfb lintian", installs[1]]),
            "missing, as a user without sudo": (
                "test", 1000, None, "xvfb lintian", 0, 1,
                ask.format(reason="installing packages needs root, and sudo is not installed"),
                []),
            "missing, as a user whom sudo refuses": (
                "test", 1000, "refuses", "xvfb lintian", 0, 1,
                ask.format(reason="installing packages needs root, and sudo refused"),
                ["sudo -v"]),
            "missing, and apt-get fails": (
                "test", 0, None, "xvfb lintian", 100, 1,
                ask.format(reason="apt-get update failed"), installs[:1]),
        }
        for name, (purpose, uid, sudo, missing, apt_status, code, stderr, calls) in cases.items():
            with self.subTest(name):
                got_code, got_stderr, got_calls = self.install(purpose, uid, sudo, missing,
                                                               apt_status)
                self.assertEqual(got_code, code, got_stderr)
                self.assertRegex(got_stderr, re.compile(stderr))
                self.assertEqual(got_calls, calls)

    def test_each_purpose_installs_what_it_needs_and_no_more(self):
        # With everything missing, each purpose installs its own tools and those before it.
        tools = {"run": ["cmake", "ninja-build", "g++", "qt6-base-dev"],
                 "package": ["dpkg-dev", "file"],
                 "test": ["xvfb", "lintian", "clang", "reuse", "appstream"]}
        everything = " ".join(sum(tools.values(), []))
        wanted = []
        for purpose, own in tools.items():
            wanted += own
            with self.subTest(purpose):
                _, _, calls = self.install(purpose, 0, None, everything)
                installed = set(calls[-1].split()) & set(everything.split())
                self.assertEqual(installed, set(wanted))


if __name__ == "__main__":
    SCRIPT = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
