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
import ctypes
import os
import select
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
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

# --- the X server's RECORD extension, through libXtst ------------------------------------

X_GET_INPUT_FOCUS = 43
X_COPY_AREA = 62
X_PUT_IMAGE = 72
SHM_PUT_IMAGE = 3  # minor opcode of MIT-SHM's ShmPutImage
REQUEST_KINDS = ("GetInputFocus", "ShmPutImage", "PutImage", "CopyArea")

POLL_SECONDS = 0.01
RECORD_FROM_CLIENT = 1  # categories of intercepted data
RECORD_END_OF_DATA = 5
RECORD_FROM_CLIENT_TIME = 0x02  # datum flag: requests carry the server's time of arrival
RECORD_ALL_CLIENTS = 3  # current and future; Xvfb records nothing for "future" alone


class _Range8(ctypes.Structure):
    _fields_ = [("first", ctypes.c_ubyte), ("last", ctypes.c_ubyte)]


class _Range16(ctypes.Structure):
    _fields_ = [("first", ctypes.c_ushort), ("last", ctypes.c_ushort)]


class _ExtRange(ctypes.Structure):
    _fields_ = [("ext_major", _Range8), ("ext_minor", _Range16)]


class _RecordRange(ctypes.Structure):
    _fields_ = [("core_requests", _Range8), ("core_replies", _Range8),
                ("ext_requests", _ExtRange), ("ext_replies", _ExtRange),
                ("delivered_events", _Range8), ("device_events", _Range8),
                ("errors", _Range8), ("client_started", ctypes.c_int),
                ("client_died", ctypes.c_int)]


class _InterceptData(ctypes.Structure):
    _fields_ = [("id_base", ctypes.c_ulong), ("server_time", ctypes.c_ulong),
                ("client_seq", ctypes.c_ulong), ("category", ctypes.c_int),
                ("client_swapped", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("data_len", ctypes.c_ulong)]


_CALLBACK = ctypes.CFUNCTYPE(None, ctypes.c_void_p, ctypes.POINTER(_InterceptData))


class Request:
    """One recorded request: what it is, which client sent it, when the server got it (in
    milliseconds of CLOCK_MONOTONIC, the server's clock), and the rectangle it draws."""

    def __init__(self, kind, client, server_ms, rect=None):
        self.kind = kind
        self.client = client
        self.server_ms = server_ms
        self.rect = rect  # (x, y, width, height) for the drawing requests

    def is_frame(self):
        """A picture reaching the window: MIT-SHM's put, or the copy from the server-side
        pixmap that Qt's backing store uses without shared memory."""
        return self.kind in ("ShmPutImage", "CopyArea")

    def covers(self, size):
        return self.rect is not None and self.rect[:2] == (0, 0) and self.rect[2:] == size

    def inside(self, size):
        x, y, width, height = self.rect
        return x + width <= size[0] and y + height <= size[1]


def _field16(data, offset):
    return data[offset] | data[offset + 1] << 8


def _signed16(data, offset):
    value = _field16(data, offset)
    return value - 0x10000 if value & 0x8000 else value


class RequestRecorder:
    """Records the drawing requests and synchronous round trips of X clients."""

    def __init__(self, display_name):
        self.xlib = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        for name in ("XFlush", "XSync", "XCloseDisplay", "XConnectionNumber"):
            getattr(self.xlib, name).argtypes = [ctypes.c_void_p] + (
                [ctypes.c_int] if name == "XSync" else [])
        self.xlib.XQueryExtension.argtypes = [ctypes.c_void_p, ctypes.c_char_p] + [
            ctypes.POINTER(ctypes.c_int)] * 3
        self.xtst.XRecordAllocRange.restype = ctypes.POINTER(_RecordRange)
        self.xtst.XRecordCreateContext.restype = ctypes.c_ulong
        self.xtst.XRecordCreateContext.argtypes = [
            ctypes.c_void_p, ctypes.c_int, ctypes.POINTER(ctypes.c_ulong), ctypes.c_int,
            ctypes.POINTER(ctypes.POINTER(_RecordRange)), ctypes.c_int]
        self.xtst.XRecordEnableContextAsync.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                                        _CALLBACK, ctypes.c_void_p]
        self.xtst.XRecordProcessReplies.argtypes = [ctypes.c_void_p]
        self.xtst.XRecordDisableContext.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.xtst.XRecordFreeContext.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.xtst.XRecordFreeData.argtypes = [ctypes.POINTER(_InterceptData)]
        self.xlib.XFree.argtypes = [ctypes.c_void_p]

        # RECORD sends its data on a connection of its own; control requests go on another.
        self.control = self.xlib.XOpenDisplay(display_name.encode())
        self.data = self.xlib.XOpenDisplay(display_name.encode())
        if not self.control or not self.data:
            raise RuntimeError(f"cannot open display {display_name}")
        major, event, error = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        if not self.xlib.XQueryExtension(self.control, b"RECORD", ctypes.byref(major),
                                         ctypes.byref(event), ctypes.byref(error)):
            raise RuntimeError("the X server has no RECORD extension")
        if not self.xlib.XQueryExtension(self.control, b"MIT-SHM", ctypes.byref(major),
                                         ctypes.byref(event), ctypes.byref(error)):
            raise RuntimeError("the X server has no MIT-SHM extension")
        self.shm_major = major.value
        self.callback = _CALLBACK(self._intercept)
        self.context = None
        self.requests = []
        self.ended = False
        self._check_clock()

    def _check_clock(self):
        """The server stamps requests with its clock, and RECORD may pass them on much later,
        so times are taken from the stamps: check that they are CLOCK_MONOTONIC milliseconds,
        as time.monotonic_ns gives them, with a round trip of our own."""
        self.start()
        before = monotonic_ms()
        self.xlib.XSync(self.control, 0)
        after = monotonic_ms()
        self.stop()
        if not any(request.kind == "GetInputFocus" and before - 1 <= request.server_ms <= after
                   for request in self.requests):
            raise RuntimeError("the X server's request times are not CLOCK_MONOTONIC")

    def close(self):
        if self.context is not None:
            self.stop()
        self.xlib.XCloseDisplay(self.data)
        self.xlib.XCloseDisplay(self.control)

    def start(self, client=None, uploads=True):
        """Records from now on: the given client (an XID of it), else every client; PutImage
        requests only with uploads (a whole window's upload can confuse RECORD's account of
        the requests after it)."""
        ranges = []
        for opcode in (X_GET_INPUT_FOCUS, X_COPY_AREA) + ((X_PUT_IMAGE,) if uploads else ()):
            entry = self.xtst.XRecordAllocRange()
            entry.contents.core_requests.first = entry.contents.core_requests.last = opcode
            ranges.append(entry)
        entry = ranges[0].contents
        entry.ext_requests.ext_major.first = entry.ext_requests.ext_major.last = self.shm_major
        entry.ext_requests.ext_minor.first = entry.ext_requests.ext_minor.last = SHM_PUT_IMAGE
        range_array = (ctypes.POINTER(_RecordRange) * len(ranges))(*ranges)
        spec = ctypes.c_ulong(RECORD_ALL_CLIENTS if client is None else client)
        self.context = self.xtst.XRecordCreateContext(
            self.control, RECORD_FROM_CLIENT_TIME, ctypes.byref(spec), 1, range_array,
            len(ranges))
        for entry in ranges:
            self.xlib.XFree(entry)
        if not self.context:
            raise RuntimeError("XRecordCreateContext failed")
        # The context must exist on the server before the data connection enables it.
        self.xlib.XSync(self.control, 0)
        self.requests = []
        self.ended = False
        if not self.xtst.XRecordEnableContextAsync(self.data, self.context, self.callback,
                                                   None):
            raise RuntimeError("XRecordEnableContextAsync failed")
        self.xlib.XFlush(self.data)

    def pump(self, seconds):
        """Takes in what the server recorded, for the given time."""
        deadline = time.monotonic() + seconds
        descriptor = self.xlib.XConnectionNumber(self.data)
        while True:
            # The server holds recorded data back until it next sends anyone anything, so a
            # round trip of our own brings it out.
            self.xlib.XSync(self.control, 0)
            self.xtst.XRecordProcessReplies(self.data)
            left = deadline - time.monotonic()
            if left <= 0:
                return
            select.select([descriptor], [], [], min(left, POLL_SECONDS))

    def first(self, condition, seconds):
        """The first request recorded so far or within the given time that satisfies
        condition; None if none comes."""
        deadline = time.monotonic() + seconds
        while True:
            found = next((request for request in self.requests if condition(request)), None)
            if found is not None or time.monotonic() > deadline:
                return found
            self.pump(min(POLL_SECONDS, max(0.0, deadline - time.monotonic())))

    def count(self, condition, wanted, seconds):
        """Records until `wanted` requests satisfy condition, or for the given time."""
        deadline = time.monotonic() + seconds
        while sum(map(condition, self.requests)) < wanted and time.monotonic() < deadline:
            self.pump(POLL_SECONDS)

    def stop(self):
        """Ends the recording; self.requests keeps what it recorded."""
        self.xtst.XRecordDisableContext(self.control, self.context)
        self.xlib.XFlush(self.control)
        deadline = time.monotonic() + xsession.WAIT_SECONDS
        while not self.ended and time.monotonic() < deadline:
            self.pump(POLL_SECONDS)
        self.xtst.XRecordFreeContext(self.control, self.context)
        self.xlib.XSync(self.control, 0)
        self.context = None

    def _intercept(self, _closure, pointer):
        datum = pointer.contents
        try:
            if datum.category == RECORD_END_OF_DATA:
                self.ended = True
            elif datum.category == RECORD_FROM_CLIENT and datum.data_len > 0:
                request = self._parse(datum)
                if request is not None:
                    self.requests.append(request)
        finally:
            self.xtst.XRecordFreeData(pointer)

    def _parse(self, datum):
        # Only the request header matters; a PutImage can carry a megabyte of pixels.
        length = min(datum.data_len * 4, 32)
        data = bytes(ctypes.cast(datum.data, ctypes.POINTER(ctypes.c_ubyte * length))
                     .contents)
        if datum.client_swapped:
            return None  # a client of another byte order; none of ours
        # A request longer than 256 KiB (BIG-REQUESTS) has a zero length and four more bytes
        # of length before its fields.
        shift = 4 if _field16(data, 2) == 0 else 0

        def rect(x_offset, size_offset):
            return (_signed16(data, x_offset + shift), _signed16(data, x_offset + 2 + shift),
                    _field16(data, size_offset + shift), _field16(data, size_offset + 2 + shift))

        major = data[0]
        common = (datum.id_base, datum.server_time)
        if major == X_GET_INPUT_FOCUS:
            return Request("GetInputFocus", *common)
        if major == X_COPY_AREA:
            return Request("CopyArea", *common, rect(20, 24))
        if major == X_PUT_IMAGE:
            return Request("PutImage", *common, rect(16, 12))
        if major == self.shm_major and data[1] == SHM_PUT_IMAGE:
            return Request("ShmPutImage", *common, rect(24, 20))
        return None


# --- the programs --------------------------------------------------------------------------

def monotonic_ms():
    """Now, as the X server stamps requests: whole milliseconds of CLOCK_MONOTONIC in 32 bits."""
    return (time.monotonic_ns() // 1_000_000) % (1 << 32)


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
    started = monotonic_ms()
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
            for kind in REQUEST_KINDS}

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
        recorder = RequestRecorder(server.display)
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
    print(f"  {'':24} " + " ".join(f"{kind:>13}" for kind in REQUEST_KINDS) + f" {'frames/step':>12}")
    for subject in subjects:
        runs = samples[subject.name]
        averages = [statistics.mean(run.requests_per_frame[kind] for run in runs)
                    for kind in REQUEST_KINDS]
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
