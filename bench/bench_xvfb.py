# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT

"""Zorvelat against a bare Qt window, both real programs on a private Xvfb, measured from
outside: the CPU of each program and of the X server at "very fast", the time from exec to the
first painted frame, the X requests each frame costs, and the steps per second on screen.

    python3 bench/bench_xvfb.py [--build-dir build] [--rounds 5] [--cpu-seconds 4]

Every round starts fresh processes one after the other, in an order that rotates from round
to round: the reference window (bench/referencewindow.cpp), Zorvelat in the "one cell" view,
and Zorvelat in the "history" view at "14.48" while that still finds new cells. Each figure is
a ratio against the reference of the same round, or against the rate asked for. Nothing runs
inside the programs: CPU comes from /proc, and the X server's RECORD extension shows every
request that a program sends, when the server receives it.
"""

import argparse
import contextlib
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import xrecord  # noqa: E402  (the e2e tests' X request recording)
import xsession  # noqa: E402  (the e2e tests' private Xvfb and xdotool driving)

CLIENT_SIZE = (658, 629)
GRID_SIZE = (390, 400)
WARM_UP_SECONDS = 0.5
RECORD_SECONDS = 1.0
STEPS_PER_SECOND = {"slow": 1, "fast": 20, "very fast": 200}
# How many steps each speed's rate is measured over, from the first one seen.
RATE_INTERVALS = {"slow": 5, "fast": 60, "very fast": 400}

# Panel centres in client coordinates: group box corner + panel corner + half the panel's
# 160 x 50 size, from ui/formlayout.h.
PANEL_CENTRES = {
    "history": (21 + 10 + 80, 424 + 70 + 25),
    "slow": (229 + 10 + 80, 424 + 20 + 25),
    "fast": (229 + 10 + 80, 424 + 70 + 25),
    "very fast": (229 + 10 + 80, 424 + 120 + 25),
    "14.48": (437 + 10 + 80, 192 + 170 + 25),
}


def cpu_nanoseconds(pid):
    """CPU time of every thread of a process so far, from the scheduler's own nanosecond
    account (/proc/PID/task/*/schedstat); /proc/PID/stat counts only whole clock ticks."""
    total = 0
    task_dir = f"/proc/{pid}/task"
    for task in os.listdir(task_dir):
        try:
            with open(os.path.join(task_dir, task, "schedstat")) as schedstat:
                total += int(schedstat.read().split()[0])
        except FileNotFoundError:
            pass  # a thread that ended while we looked
    return total


def load_average():
    with open("/proc/loadavg") as loadavg:
        return float(loadavg.read().split()[0])


class Subject:
    """A program as the benchmark runs it, and the panels that set it going."""

    def __init__(self, name, command, window_class, clicks):
        self.name = name
        self.command = command
        self.window_class = window_class
        self.clicks = clicks  # panels clicked, in order, once the first frame is on screen


class Sample:
    """What one fresh run of a subject gave."""

    def __init__(self):
        self.startup_ms = 0.0
        self.program_share = 0.0
        self.server_share = 0.0
        self.frames_per_second = 0.0
        self.requests_per_frame = {}

    def together(self):
        return self.program_share + self.server_share


def is_whole_frame(request):
    return request.is_frame() and request.covers(CLIENT_SIZE)


def is_grid_frame(request):
    return request.is_frame() and request.inside(GRID_SIZE)


@contextlib.contextmanager
def started_and_shown(server, recorder, subject, workdir):
    """A fresh process of the subject, once its first whole frame is on the window: yields
    the program, its X client, and the milliseconds from exec to that frame."""
    recorder.start(uploads=False)
    started = xrecord.monotonic_ms()
    with xsession.Program(server, subject.command, subject.window_class, workdir) as program:
        first = recorder.first(is_whole_frame, xsession.STARTUP_SECONDS)
        recorder.stop()
        if first is None:
            raise RuntimeError(f"{subject.name}: no whole frame reached the window"
                               f"{program.describe()}")
        yield program, first.client, (first.server_ms - started) % (1 << 32)


def run_subject(server, recorder, subject, workdir, cpu_seconds):
    sample = Sample()
    with started_and_shown(server, recorder, subject, workdir) as (program, client, startup):
        sample.startup_ms = startup
        window = program.window()
        for caption in subject.clicks:
            window.click(*PANEL_CENTRES[caption])
        time.sleep(WARM_UP_SECONDS)

        recorder.start(client)
        recorder.pump(RECORD_SECONDS)
        recorder.stop()
        frames = sum(map(is_grid_frame, recorder.requests))
        sample.frames_per_second = frames / RECORD_SECONDS
        sample.requests_per_frame = {
            kind: sum(request.kind == kind for request in recorder.requests) / max(1, frames)
            for kind in xrecord.REQUEST_KINDS}

        pid, server_pid = program.process.pid, server.process.pid
        program_before, server_before = cpu_nanoseconds(pid), cpu_nanoseconds(server_pid)
        wall_before = time.monotonic_ns()
        time.sleep(cpu_seconds)
        program_after, server_after = cpu_nanoseconds(pid), cpu_nanoseconds(server_pid)
        wall = time.monotonic_ns() - wall_before
        sample.program_share = (program_after - program_before) / wall
        sample.server_share = (server_after - server_before) / wall
    return sample


def measure_rates(server, recorder, subject, workdir):
    """Steps per second on screen at each speed, in the "one cell" view, where every step
    repaints the grid: (frames - 1) / the time from the first to the last, / steps asked for."""
    rates = {}
    with started_and_shown(server, recorder, subject, workdir) as (program, client, _):
        window = program.window()
        for speed in ("slow", "fast", "very fast"):
            recorder.start(client)
            window.click(*PANEL_CENTRES[speed])
            # The click itself repaints only panels, outside the grid. The first frame on the
            # grid may still be a step of the speed before, so it is left out.
            wanted = RATE_INTERVALS[speed] + 2
            recorder.count(is_grid_frame, wanted,
                           2 * wanted / STEPS_PER_SECOND[speed] + xsession.WAIT_SECONDS)
            recorder.stop()
            frames = [request for request in recorder.requests if is_grid_frame(request)]
            frames = frames[1:wanted]
            span_ms = (frames[-1].server_ms - frames[0].server_ms) if len(frames) > 1 else 0
            rates[speed] = ((len(frames) - 1) * 1000.0 / span_ms / STEPS_PER_SECOND[speed]
                            if span_ms > 0 else 0.0)
    return rates


def spread(values):
    return f"{min(values):.2f}-{max(values):.2f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    parser.add_argument("--build-dir", default=os.path.join(root, "build"))
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--cpu-seconds", type=float, default=4.0)
    options = parser.parse_args()
    if options.rounds < 1 or options.cpu_seconds <= 0:
        parser.error("--rounds must be at least 1 and --cpu-seconds above 0")
    build = os.path.abspath(options.build_dir)
    zorvelat = os.path.join(build, "ui", "zorvelat")
    reference = os.path.join(build, "bench", "bench_reference_window")
    for path in (zorvelat, reference):
        if not os.access(path, os.X_OK):
            sys.exit(f"{path} is missing: build first (bash scripts/build.sh build)")

    subjects = [
        Subject("reference window", [reference], "bench_reference_window", []),
        Subject('"one cell"', [zorvelat], "zorvelat", ["very fast"]),
        Subject('"history" at "14.48"', [zorvelat], "zorvelat",
                ["history", "14.48", "very fast"]),
    ]
    samples = {subject.name: [] for subject in subjects}

    with tempfile.TemporaryDirectory(prefix="zorvelat-bench-") as workdir, \
            xsession.XServer(workdir) as server:
        recorder = xrecord.RequestRecorder(server.display)
        recorder.check_clock()
        try:
            print("Zorvelat against the bare Qt window bench_reference_window, on a private "
                  "Xvfb, measured from outside")
            print(f"machine: {os.cpu_count()} cores, load average {load_average():.2f} at start "
                  "(other work on the machine skews the figures)")
            print(f"{options.rounds} rounds; in each, fresh processes one after the other in a "
                  f"rotating order: {WARM_UP_SECONDS} s warm-up at \"very fast\", "
                  f"{RECORD_SECONDS} s of X requests recorded, {options.cpu_seconds} s of CPU")
            for round_number in range(options.rounds):
                turn = round_number % len(subjects)
                for subject in subjects[turn:] + subjects[:turn]:
                    samples[subject.name].append(
                        run_subject(server, recorder, subject, workdir, options.cpu_seconds))
            rates = measure_rates(server, recorder, subjects[1], workdir)
        finally:
            recorder.close()
        print(f"load average {load_average():.2f} at the end")

    reference_samples = samples[subjects[0].name]
    print("\nCPU at \"very fast\" of the program and of the X server, each round's figure "
          "divided by the reference window's in the same round (median, lowest-highest):")
    unit = statistics.median(sample.together() for sample in reference_samples)
    print(f"  (the reference window: {100 * unit:.1f} % of one core together, the median)")
    print(f"  {'':24} {'program':>16} {'X server':>16} {'together':>16}   target")
    for subject in subjects[1:]:
        cells = []
        for share in (lambda s: s.program_share, lambda s: s.server_share, Sample.together):
            ratios = [share(mine) / share(theirs) for mine, theirs in
                      zip(samples[subject.name], reference_samples)]
            cells.append(f"{statistics.median(ratios):5.2f} ({spread(ratios)})")
        together = statistics.median(mine.together() / theirs.together() for mine, theirs in
                                     zip(samples[subject.name], reference_samples))
        verdict = "met" if together <= 1.3 else "MISSED"
        print(f"  {subject.name:24} {cells[0]:>16} {cells[1]:>16} {cells[2]:>16}   "
              f"<= 1.3: {verdict}")

    print("\nX requests per frame on the grid (recorded over "
          f"{RECORD_SECONDS} s after the warm-up), and frames per step asked for:")
    kinds = xrecord.REQUEST_KINDS
    print(f"  {'':24} " + " ".join(f"{kind:>13}" for kind in kinds) + f" {'frames/step':>12}")
    for subject in subjects:
        runs = samples[subject.name]
        averages = [statistics.mean(run.requests_per_frame[kind] for run in runs)
                    for kind in kinds]
        per_step = statistics.mean(run.frames_per_second for run in runs) / \
            STEPS_PER_SECOND["very fast"]
        print(f"  {subject.name:24} " + " ".join(f"{value:13.2f}" for value in averages) +
              f" {per_step:12.2f}")
    print("  (GetInputFocus is a synchronous round trip; in \"history\" only the steps that "
          "find a new cell change the picture)")

    reference_startup = statistics.median(sample.startup_ms for sample in reference_samples)
    zorvelat_startups = [sample.startup_ms for subject in subjects[1:]
                         for sample in samples[subject.name]]
    startup_ratio = statistics.median(zorvelat_startups) / reference_startup
    per_round = [statistics.mean((samples[subjects[1].name][index].startup_ms,
                                  samples[subjects[2].name][index].startup_ms)) /
                 reference_samples[index].startup_ms for index in range(options.rounds)]
    print("\nstart-up, exec to the first whole frame on the window (the reference window: "
          f"{reference_startup:.0f} ms, the median):")
    print(f"  Zorvelat / reference: {startup_ratio:.2f} (rounds {spread(per_round)})   "
          f"<= 1.3: {'met' if startup_ratio <= 1.3 else 'MISSED'}")

    print("\nsteps per second on screen in \"one cell\" / steps asked for (at least 0.99):")
    for speed, ratio in rates.items():
        print(f"  {speed:10} {ratio:.3f}   {'met' if ratio >= 0.99 else 'MISSED'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
