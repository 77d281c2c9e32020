# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT

"""The X requests that clients send, as the X server receives them, through its RECORD
extension (libXtst, by ctypes): which client sent what, when the server got it, and what it
draws. Used to count a program's synchronous round trips and frames without touching it.
Python's standard library only, with libX11 and libXtst loaded through ctypes.
"""

import ctypes
import select
import time

# Waits end as soon as their condition holds; the limit is for a slow, loaded machine.
WAIT_SECONDS = 60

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
        """Drawn over exactly the rectangle of that size at the window's origin."""
        return self.rect is not None and self.rect[:2] == (0, 0) and self.rect[2:] == size

    def inside(self, size):
        """Drawn inside the rectangle of that size at the window's origin."""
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

    def check_clock(self):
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
        requests only with uploads (now and then, recording a whole window's upload loses
        the requests that follow it)."""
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
        deadline = time.monotonic() + WAIT_SECONDS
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


def monotonic_ms():
    """Now, as the X server stamps requests: whole milliseconds of CLOCK_MONOTONIC in 32 bits."""
    return (time.monotonic_ns() // 1_000_000) % (1 << 32)
