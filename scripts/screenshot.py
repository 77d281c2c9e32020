# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT

"""Takes the README's picture of the real program on a private Xvfb: the "30" angle in the
history view after a few hundred steps, with the controls clicked where the program's
accessibility tree says they are.

    python3 screenshot.py --program PATH --output PNG

The python3 must have pyatspi (Debian's python3-pyatspi); scripts/screenshot.sh picks one.
"""

import argparse
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import accessibility  # noqa: E402 (found through the path above)
import xsession  # noqa: E402

STEPS = 300
# The clicks are queued; the picture is final once two grabs this far apart agree.
SETTLE_SECONDS = 0.2


def main():
    accessibility.run_on_private_session_bus()
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--output", required=True)
    arguments = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="zorvelat-screenshot-") as workdir, \
            xsession.XServer(workdir) as server:
        desktop = accessibility.Desktop()
        # The picture shows the English captions, whatever the locale of whoever runs this.
        with xsession.Program(server, [os.path.abspath(arguments.program)], "zorvelat",
                              workdir, accessible=True) as program:
            window = program.window()
            app = desktop.application(program.process)
            roles = desktop.pyatspi

            def click(role, name, count=1):
                x, y, width, height = desktop.client_rect(window, desktop.find(app, role, name))
                window.click(x + width // 2, y + height // 2, count=count)

            click(roles.ROLE_RADIO_BUTTON, "30")
            click(roles.ROLE_RADIO_BUTTON, "history")
            click(roles.ROLE_PUSH_BUTTON, "step", STEPS)
            # Off the window, so that no button is drawn under the pointer.
            left, _, width, _ = window.geometry()
            window.xdotool("mousemove", left + width + 20, 0)

            previous = None
            deadline = time.monotonic() + xsession.WAIT_SECONDS
            while True:
                time.sleep(SETTLE_SECONDS)
                current = window.screenshot().pixels
                if current == previous or time.monotonic() > deadline:
                    break
                previous = current
            xsession.run_tool(["import", "-window", str(window.id), "-strip", "-define",
                               "png:exclude-chunks=date,time", f"PNG24:{arguments.output}"],
                              window.env)

            window.close()
            code = program.wait_for_exit()
            if code != 0:
                sys.exit(f"zorvelat exited with {code}{program.describe()}")
        desktop.close()
    print(f"wrote {arguments.output}")


if __name__ == "__main__":
    main()
