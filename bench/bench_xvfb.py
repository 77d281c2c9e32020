# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT

"""Zorvelat against the stock Qt window and a bare Qt window, all real programs on a private
Xvfb, measured from outside: the CPU of each program and of the X server at "very fast", the
time from exec to the first whole frame, the X requests each frame costs, resident memory,
and the steps per second on screen.

    python3 bench/bench_xvfb.py [--build-dir build] [--rounds 5] [--cpu-seconds 4]
                                [--scales 1,2] [--memory-seconds 10] [--cpus LIST]
                                [--against PROGRAM]

The stock window (bench/stockwindow.cpp) is the same window written the ordinary way, with
stock widgets and a grid widget that repaints its changed cells in paintEvent; the bare window
(bench/referencewindow.cpp) is the least a Qt window can do at "very fast". At each display
scale, every round starts fresh processes one after the other, in an order that rotates from
round to round: the bare window, and the stock window and Zorvelat each in "one cell" and in
"history", for start-up, X requests and memory. For CPU, each round then runs Zorvelat, the
stock window and the bare window at once, side by side, in one view after the other, and lets
one run at a time in turns of half a second while the others are stopped: all three see the
same phases of the machine, which programs run one after the other do not. "history" runs on
the "45" walk from step 1700 on, where no step finds a new cell: the views still make every
call, and the picture does not change. Each figure is a ratio against the other program in the
same round, or against the rate asked for. Nothing runs inside the programs: CPU comes from
/proc, and the X server's RECORD extension shows every request that a program sends, when the
server receives it.

With --against, another build of Zorvelat runs in the stock window's place, and every ratio
against "the other build" tells what a change between the two builds does, from outside.
"""

import argparse
import contextlib
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import xrecord  # noqa: E402  (the e2e tests' X request recording)
import xsession  # noqa: E402  (the e2e tests' private Xvfb and xdotool driving)

CLIENT_SIZE = (658, 629)
GRID_SIZE = (390, 400)
# Room for three windows side by side at 200 %.
SCREEN_SIZE = "4000x1600"
RECORD_SECONDS = 1.0
# CPU is measured in turns: a program runs for a turn while the others are stopped, and its
# first steps after it goes on again are left out.
TURN_SECONDS = 0.5
SETTLE_SECONDS = 0.05
STEPS_PER_SECOND = {"slow": 1, "fast": 20, "very fast": 200}
# How many steps each speed's rate is measured over, from the first one seen.
RATE_INTERVALS = {"slow": 5, "fast": 60, "very fast": 400}
# "history" measures from step 1700 of the "45" walk: it finds its 780 cells by step 1560 or
# so, and no further one until step 2800, after this benchmark's steps (--cpu-seconds up to 5).
WARM_UP_SECONDS = {"one cell": 0.5, "history": 8.5}

TARGETS = {  # Zorvelat / the stock window, at most
    "one cell": 0.8,
    "history": 1.25,
    "start-up": 1.0,
    "memory": 1.0,
}
REFERENCE_TARGET = 1.3  # Zorvelat's CPU / the bare window's, at most

VIEW_CLICKS = {"one cell": ["very fast"], "history": ["history", "very fast"]}
CPU_KINDS = ["zorvelat", "stock", "bare"]
CPU_NAMES = {"zorvelat": "Zorvelat", "stock": "the stock window", "bare": "the bare window"}


def device(length, scale):
    """A length in device pixels at that scale, as Qt rounds it."""
    return int(length * scale + 0.5)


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


def resident_kib(pid):
    """The process's resident memory in KiB, all of it and its anonymous part."""
    fields = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            name, _, value = line.partition(":")
            fields[name] = value.split()[0] if value.split() else "0"
    return int(fields["VmRSS"]), int(fields["RssAnon"])


def load_average():
    with open("/proc/loadavg") as loadavg:
        return float(loadavg.read().split()[0])


class Subject:
    """A program as the benchmark runs it, in one view, and the panels that set it going."""

    def __init__(self, name, command, window_class, view):
        self.name = name
        self.command = command
        self.window_class = window_class
        self.view = view  # None for the bare window, which has none
        self.clicks = VIEW_CLICKS[view] if view else []


class Sample:
    """What one fresh run of a subject gave."""

    def __init__(self):
        self.startup_ms = 0.0
        self.frames_per_second = 0.0
        self.requests_per_frame = {}
        self.resident_kib = 0
        self.anonymous_kib = 0


class CpuShare:
    """The CPU of a program and of the X server while it ran, each over the time it ran."""

    def __init__(self, program, server):
        self.program = program
        self.server = server

    def together(self):
        return self.program + self.server


class Screen:
    """What a display scale makes of the window: its size and its controls' places."""

    def __init__(self, scale, panel_centres):
        self.scale = scale
        self.panel_centres = panel_centres
        self.client = tuple(device(length, scale) for length in CLIENT_SIZE)
        self.grid = tuple(device(length, scale) for length in GRID_SIZE)
        self.environment = {"QT_SCALE_FACTOR": f"{scale:g}"}

    def centre(self, caption):
        return tuple(device(value, self.scale) for value in self.panel_centres[caption])

    def is_whole_frame(self, request):
        return request.is_frame() and request.covers(self.client)

    def is_grid_frame(self, request):
        return request.is_frame() and request.inside(self.grid)


@contextlib.contextmanager
def started_and_shown(server, recorder, subject, screen, workdir):
    """A fresh process of the subject, once its first whole frame is on the window: yields
    the program, its X client, the milliseconds from exec to that frame, and the monotonic
    time of the exec."""
    recorder.start(uploads=False)
    started = xrecord.monotonic_ms()
    exec_time = time.monotonic()
    with xsession.Program(server, subject.command, subject.window_class, workdir,
                          screen.environment) as program:
        first = recorder.first(screen.is_whole_frame, xsession.STARTUP_SECONDS)
        recorder.stop()
        if first is None:
            raise RuntimeError(f"{subject.name}: no whole frame reached the window"
                               f"{program.describe()}")
        yield program, first.client, (first.server_ms - started) % (1 << 32), exec_time


def run_subject(server, recorder, subject, screen, workdir, options):
    sample = Sample()
    with started_and_shown(server, recorder, subject, screen, workdir) as \
            (program, client, startup, exec_time):
        sample.startup_ms = startup
        window = program.window()
        for caption in subject.clicks:
            window.click(*screen.centre(caption))
        time.sleep(WARM_UP_SECONDS[subject.view or "one cell"])

        recorder.start(client)
        recorder.pump(RECORD_SECONDS)
        recorder.stop()
        frames = sum(map(screen.is_grid_frame, recorder.requests))
        sample.frames_per_second = frames / RECORD_SECONDS
        sample.requests_per_frame = {
            kind: sum(request.kind == kind for request in recorder.requests) / max(1, frames)
            for kind in xrecord.REQUEST_KINDS}

        time.sleep(max(0.0, exec_time + options.memory_seconds - time.monotonic()))
        sample.resident_kib, sample.anonymous_kib = resident_kib(program.process.pid)
    return sample


def new_window(program, taken):
    """The program's top-level window once it shows, among windows of its class that the
    others running (taken, their ids) show: two builds of one program share a class."""
    deadline = time.monotonic() + xsession.STARTUP_SECONDS
    while time.monotonic() < deadline:
        if program.process.poll() is not None:
            raise RuntimeError(f"the program ended before showing a window{program.describe()}")
        found = [window for window in program.visible_windows() if window not in taken]
        if found:
            return xsession.Window(found[0], program.server.environment())
        time.sleep(xsession.POLL_SECONDS)
    raise RuntimeError(f"no window appeared{program.describe()}")


def shares_in_turns(server, subjects, view, screen, workdir, options):
    """The CPU shares of subjects running at once, side by side, at "very fast" in the view:
    one runs for a turn while the others are stopped, in their order, until each has run for
    options.cpu_seconds. The X server works only for the one running."""
    with contextlib.ExitStack() as stack:
        processes, windows = [], set()
        for place, subject in enumerate(subjects):
            program = stack.enter_context(xsession.Program(
                server, subject.command, subject.window_class, workdir, screen.environment))
            window = new_window(program, windows)
            windows.add(window.id)
            left = place * (screen.client[0] + 16)
            window.xdotool("windowmove", window.id, left, 0)
            deadline = time.monotonic() + xsession.WAIT_SECONDS
            while window.geometry()[:2] != (left, 0):
                if time.monotonic() > deadline:
                    raise RuntimeError(f"{subject.name}: the window did not move")
                time.sleep(xsession.POLL_SECONDS)
            for caption in subject.clicks:
                window.click(*screen.centre(caption))
            # Stopped until all are going, so that each has walked as far when it is measured.
            program.process.send_signal(signal.SIGSTOP)
            processes.append(program.process)
        for process in processes:
            process.send_signal(signal.SIGCONT)
        time.sleep(WARM_UP_SECONDS[view])
        for process in processes:
            process.send_signal(signal.SIGSTOP)

        program_ns, server_ns, wall_ns = ([0] * len(subjects) for _ in range(3))
        turns = max(1, round(options.cpu_seconds / TURN_SECONDS))
        for turn in range(turns * len(subjects)):
            index = turn % len(subjects)
            pid, server_pid = processes[index].pid, server.process.pid
            processes[index].send_signal(signal.SIGCONT)
            time.sleep(SETTLE_SECONDS)
            program_before, server_before = cpu_nanoseconds(pid), cpu_nanoseconds(server_pid)
            wall_before = time.monotonic_ns()
            time.sleep(TURN_SECONDS)
            program_ns[index] += cpu_nanoseconds(pid) - program_before
            server_ns[index] += cpu_nanoseconds(server_pid) - server_before
            wall_ns[index] += time.monotonic_ns() - wall_before
            processes[index].send_signal(signal.SIGSTOP)
        return [CpuShare(program_ns[index] / wall_ns[index], server_ns[index] / wall_ns[index])
                for index in range(len(subjects))]


def measure_rates(server, recorder, subject, screen, workdir):
    """Steps per second on screen at each speed, in the "one cell" view, where every step
    repaints the grid: (frames - 1) / the time from the first to the last, / steps asked for."""
    rates = {}
    with started_and_shown(server, recorder, subject, screen, workdir) as (program, client, _, _):
        window = program.window()
        for speed in ("slow", "fast", "very fast"):
            recorder.start(client)
            window.click(*screen.centre(speed))
            # The click itself repaints only panels, outside the grid. The first frame on the
            # grid may still be a step of the speed before, so it is left out.
            wanted = RATE_INTERVALS[speed] + 2
            recorder.count(screen.is_grid_frame, wanted,
                           2 * wanted / STEPS_PER_SECOND[speed] + xsession.WAIT_SECONDS)
            recorder.stop()
            frames = [request for request in recorder.requests if screen.is_grid_frame(request)]
            frames = frames[1:wanted]
            span_ms = (frames[-1].server_ms - frames[0].server_ms) if len(frames) > 1 else 0
            rates[speed] = ((len(frames) - 1) * 1000.0 / span_ms / STEPS_PER_SECOND[speed]
                            if span_ms > 0 else 0.0)
    return rates


def panel_centres(stock_window, server):
    """Each option panel's centre in the window at 100 %, by caption, as the stock window
    reads it from the window's layout table."""
    output = subprocess.run([stock_window, "--panel-centres"], env=server.client_environment(),
                            capture_output=True, text=True, check=True,
                            timeout=xsession.WAIT_SECONDS).stdout
    centres = {}
    for line in output.splitlines():
        caption, x, y = line.split("\t")
        centres[caption] = (int(x), int(y))
    return centres


def spread(values):
    return f"{min(values):.2f}-{max(values):.2f}"


def figure(values):
    return f"{statistics.median(values):5.2f} ({spread(values)})"


def verdict(value, target):
    return f"<= {target:g}: {'met' if value <= target else 'MISSED'}"


def report_scale(screen, subjects, samples, shares, options):
    """Prints one display scale's figures; subjects are the bare window, then the stock
    window's and Zorvelat's for each view."""
    bare = samples[subjects["bare"].name]
    print(f"\n=== at {100 * screen.scale:g} % (QT_SCALE_FACTOR={screen.scale:g}), "
          f"window {screen.client[0]} x {screen.client[1]} device pixels")

    print("\nCPU at \"very fast\" of the program and of the X server, Zorvelat's divided by the "
          "other window's in the same turns (median, lowest-highest over the rounds):")
    for view in VIEW_CLICKS:
        for kind in CPU_KINDS:
            share = statistics.median(s.together() for s in shares[view][kind])
            print(f"  (\"{view}\": {CPU_NAMES[kind]} {100 * share:.2f} % of one core together, "
                  "the median)")
    print(f"  {'':36} {'program':>17} {'X server':>17} {'together':>17}   target")
    for view in VIEW_CLICKS:
        mine = shares[view]["zorvelat"]
        for other, target in (("stock", TARGETS[view]), ("bare", REFERENCE_TARGET)):
            theirs = shares[view][other]
            cells = []
            for share in (lambda s: s.program, lambda s: s.server, CpuShare.together):
                if not all(share(b) for b in theirs):
                    cells.append("(no CPU)")  # the X server, when the picture never changes
                    continue
                cells.append(figure([share(a) / share(b) for a, b in zip(mine, theirs)]))
            together = statistics.median(a.together() / b.together() for a, b in zip(mine, theirs))
            label = f"\"{view}\" / {CPU_NAMES[other]}"
            print(f"  {label:36} {cells[0]:>17} {cells[1]:>17} {cells[2]:>17}   "
                  f"{verdict(together, target)}")

    print(f"\nX requests per frame on the grid (recorded over {RECORD_SECONDS} s after the "
          "warm-up), and frames per step asked for:")
    kinds = xrecord.REQUEST_KINDS
    print(f"  {'':28} " + " ".join(f"{kind:>13}" for kind in kinds) + f" {'frames/step':>12}")
    for subject in subjects.values():
        runs = samples[subject.name]
        averages = [statistics.mean(run.requests_per_frame[kind] for run in runs)
                    for kind in kinds]
        per_step = statistics.mean(run.frames_per_second for run in runs) / \
            STEPS_PER_SECOND["very fast"]
        print(f"  {subject.name:28} " + " ".join(f"{value:13.2f}" for value in averages) +
              f" {per_step:12.2f}")
    print("  (GetInputFocus is a synchronous round trip; in \"history\" no step changes the "
          "picture)")

    def startups(kind):
        runs = [samples[subject.name] for key, subject in subjects.items()
                if key == kind or key[0] == kind]
        return [statistics.mean(run[index].startup_ms for run in runs)
                for index in range(options.rounds)]
    zorvelat, stock, bare_startup = startups("zorvelat"), startups("stock"), startups("bare")
    print("\nstart-up, exec to the first whole frame on the window (medians: Zorvelat "
          f"{statistics.median(zorvelat):.0f} ms, {CPU_NAMES['stock']} "
          f"{statistics.median(stock):.0f} ms, the bare window "
          f"{statistics.median(bare_startup):.0f} ms):")
    for name, theirs, target in ((CPU_NAMES["stock"], stock, TARGETS["start-up"]),
                                 ("the bare window", bare_startup, None)):
        ratios = [mine / other for mine, other in zip(zorvelat, theirs)]
        ratio = statistics.median(zorvelat) / statistics.median(theirs)
        print(f"  Zorvelat / {name + ':':18} {ratio:.2f} (rounds {spread(ratios)})" +
              (f"   {verdict(ratio, target)}" if target else ""))

    print("\nresident memory at the end of each run, at least "
          f"{options.memory_seconds:g} s after the start (medians; Zorvelat / "
          f"{CPU_NAMES['stock']} per round):")
    for view in VIEW_CLICKS:
        mine = samples[subjects[("zorvelat", view)].name]
        theirs = samples[subjects[("stock", view)].name]
        ratios = [a.resident_kib / b.resident_kib for a, b in zip(mine, theirs)]
        print(f"  \"{view}\": Zorvelat {statistics.median(s.resident_kib for s in mine):.0f} KiB "
              f"({statistics.median(s.anonymous_kib for s in mine):.0f} anonymous), "
              f"{CPU_NAMES['stock']} {statistics.median(s.resident_kib for s in theirs):.0f} KiB "
              f"({statistics.median(s.anonymous_kib for s in theirs):.0f} anonymous): "
              f"{figure(ratios)}   {verdict(statistics.median(ratios), TARGETS['memory'])}")
    print(f"  (the bare window: {statistics.median(s.resident_kib for s in bare):.0f} KiB)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    parser.add_argument("--build-dir", default=os.path.join(root, "build"))
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--cpu-seconds", type=float, default=4.0)
    parser.add_argument("--memory-seconds", type=float, default=10.0,
                        help="resident memory is read no earlier than this after the start")
    parser.add_argument("--scales", default="1,2",
                        help="display scales, as QT_SCALE_FACTOR takes them, comma-separated")
    allowed = sorted(os.sched_getaffinity(0))
    parser.add_argument("--cpus", default=",".join(map(str, allowed[-2:])),
                        help="the processors that the X server, the programs and this script "
                             "share, comma-separated (default: the last two this script may "
                             "use), or 'any'")
    parser.add_argument("--against",
                        help="another build's zorvelat, run in the stock window's place")
    options = parser.parse_args()
    if options.cpus != "any":
        # A few processors for all: a program woken on another processor than the one its
        # last step ran on finds its memory in none of that processor's caches, which would
        # make every figure depend on where the scheduler put it among many. Two leave the
        # program's start-up a second one, as a small desktop has.
        cpus = {int(cpu) for cpu in options.cpus.split(",") if cpu.isdigit()}
        if not cpus or len(cpus) != len(options.cpus.split(",")) or not cpus <= set(allowed):
            parser.error(f"--cpus must be 'any' or some of the processors {allowed}")
        os.sched_setaffinity(0, cpus)
    try:
        scales = [float(scale) for scale in options.scales.split(",")]
    except ValueError:
        scales = []
    if options.rounds < 1 or not 0 < options.cpu_seconds <= 5 or not scales or \
            any(scale <= 0 or scale > 2 for scale in scales):
        # Past 5 s of CPU the "history" walk would find new cells while it is measured.
        parser.error("--rounds must be at least 1, --cpu-seconds above 0 and at most 5, and "
                     "--scales numbers above 0 and at most 2")
    build = os.path.abspath(options.build_dir)
    programs = {
        "zorvelat": (os.path.join(build, "ui", "zorvelat"), "zorvelat"),
        "stock": (os.path.join(build, "bench", "bench_stock_window"), "bench_stock_window"),
        "bare": (os.path.join(build, "bench", "bench_reference_window"),
                 "bench_reference_window"),
    }
    stock_window = programs["stock"][0]  # which also tells where the panels are
    if options.against:
        programs["stock"] = (os.path.abspath(options.against), "zorvelat")
        CPU_NAMES["stock"] = "the other build"
    for path, _ in programs.values():
        if not os.access(path, os.X_OK):
            sys.exit(f"{path} is missing: build first (bash scripts/build.sh build)")

    subjects = {"bare": Subject(CPU_NAMES["bare"], [programs["bare"][0]], programs["bare"][1],
                                None)}
    for kind in ("stock", "zorvelat"):
        for view in VIEW_CLICKS:
            subjects[(kind, view)] = Subject(f"{CPU_NAMES[kind]}, \"{view}\"",
                                             [programs[kind][0]], programs[kind][1], view)
    order = list(subjects.values())

    with tempfile.TemporaryDirectory(prefix="zorvelat-bench-") as workdir, \
            xsession.XServer(workdir, SCREEN_SIZE) as server:
        centres = panel_centres(stock_window, server)
        screens = [Screen(scale, centres) for scale in scales]
        samples = {screen.scale: {subject.name: [] for subject in order} for screen in screens}
        shares = {screen.scale: {view: {kind: [] for kind in CPU_KINDS} for view in VIEW_CLICKS}
                  for screen in screens}
        recorder = xrecord.RequestRecorder(server.display)
        recorder.check_clock()
        try:
            print("Zorvelat against the stock Qt window bench_stock_window and the bare Qt "
                  "window bench_reference_window, on a private Xvfb, measured from outside")
            print(f"machine: {os.cpu_count()} cores, load average {load_average():.2f} at start "
                  "(other work on the machine skews the figures); " +
                  ("not pinned" if options.cpus == "any"
                   else f"all on processors {options.cpus}"))
            print(f"{options.rounds} rounds at each of the scales {options.scales}; in each, "
                  "fresh processes one after the other in a rotating order: a warm-up at "
                  f"\"very fast\" ({WARM_UP_SECONDS['one cell']} s, in \"history\" "
                  f"{WARM_UP_SECONDS['history']} s), {RECORD_SECONDS} s of X requests "
                  f"recorded; then in each view the three at once after the same warm-up, "
                  f"{options.cpu_seconds} s of CPU each in turns of {TURN_SECONDS} s")
            if os.environ.get("QT_XCB_NO_MITSHM"):
                print("QT_XCB_NO_MITSHM is set: no program uses MIT-SHM")
            for round_number in range(options.rounds):
                turn = round_number % len(order)
                for screen in screens:
                    for subject in order[turn:] + order[:turn]:
                        samples[screen.scale][subject.name].append(run_subject(
                            server, recorder, subject, screen, workdir, options))
                    for view in VIEW_CLICKS:
                        # The order of the windows and of the turns rotates too.
                        kinds = CPU_KINDS[turn % 3:] + CPU_KINDS[:turn % 3]
                        running = [subjects["bare"] if kind == "bare" else subjects[(kind, view)]
                                   for kind in kinds]
                        for kind, share in zip(kinds, shares_in_turns(
                                server, running, view, screen, workdir, options)):
                            shares[screen.scale][view][kind].append(share)
            rates = measure_rates(server, recorder, subjects[("zorvelat", "one cell")],
                                  Screen(1, centres), workdir)
        finally:
            recorder.close()
        print(f"load average {load_average():.2f} at the end")

    for screen in screens:
        report_scale(screen, subjects, samples[screen.scale], shares[screen.scale], options)

    print("\nZorvelat's steps per second on screen in \"one cell\" at 100 % / steps asked for "
          "(at least 0.99):")
    for speed, ratio in rates.items():
        print(f"  {speed:10} {ratio:.3f}   {'met' if ratio >= 0.99 else 'MISSED'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
