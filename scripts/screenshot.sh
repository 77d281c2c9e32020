#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT
# Redraws docs/screenshot.png from the real program on a private Xvfb: the "30" angle in the
# history view after a few hundred steps. screenshot.sh [BUILD_DIR], default build.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
steps=300
output=docs/screenshot.png

bash scripts/build.sh "$build"

work=$(mktemp -d)
xvfb='' program=''
cleanup() {
    if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the descriptor we give it.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    grep -q . "$work/display" && break
    sleep 0.1
done
grep -q . "$work/display" || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }

export DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
# The picture shows the English captions, whatever the locale of whoever runs this.
export LC_ALL=C.UTF-8
unset LANGUAGE
"./$build/ui/zorvelat" &
program=$!

window=$(timeout 60 xdotool search --sync --onlyvisible --class zorvelat | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"

# click X Y [COUNT]: left clicks at a point of the window's client area.
click() {
    xdotool mousemove $((X + $1)) $((Y + $2)) click --repeat "${3:-1}" --delay 20 1
}
click 527 287            # Angle "30"
click 111 519            # Visibility "history"
click 532 54 "$steps"    # step
# Off the window, so that no button is drawn under the pointer.
xdotool mousemove $((X + WIDTH + 20)) 0

# The clicks are queued; the picture is final once two grabs in a row agree.
previous=''
for _ in $(seq 100); do
    sleep 0.2
    current=$(import -window "$window" -depth 8 ppm:- | md5sum)
    [ "$current" = "$previous" ] && break
    previous=$current
done
import -window "$window" -strip -define 'png:exclude-chunks=date,time' "PNG24:$output"

python3 tests/e2e/xsession.py close "$window"
status=0
wait "$program" || status=$?
program=''
[ "$status" -eq 0 ] || { echo "zorvelat exited with $status" >&2; exit 1; }
echo "wrote $output"
