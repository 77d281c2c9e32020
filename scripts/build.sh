#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT
# Configures and builds one build directory: build.sh DIR [extra cmake arguments...]
# The whole output goes to DIR/build.log. A terminal sees the build's progress on one line,
# then one line that it was built, or the log's last lines when it failed.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
mkdir -p "$dir"
log=$dir/build.log

configure_and_build() {
    cmake -S . -B "$dir" -G Ninja "$@" && cmake --build "$dir" --parallel "$(nproc)"
}

# show_progress: ninja's "[done/total]" lines, as one line rewritten in place.
show_progress() {
    local line
    while IFS= read -r line; do
        [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] &&
            printf '\rbuilding %s: %s of %s steps' "$dir" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
    done
    printf '\r\033[K'
}

status=0
if [ -t 1 ]; then
    configure_and_build "$@" 2>&1 | tee "$log" | show_progress || status=$?
else
    configure_and_build "$@" >"$log" 2>&1 || status=$?
fi
if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "the build of $dir failed (whole log: $log)"
    exit "$status"
fi
echo "built $dir (log: $log)"
