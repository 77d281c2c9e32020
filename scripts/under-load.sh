#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT
# Runs test stages again and again beside a load on the processors and memory, to show that
# the suite's verdict does not depend on how busy the machine is:
#   under-load.sh [--runs N] [--load stress|build|none] [--two-cores] [STAGE...]
# STAGE is one of test.sh's stages (build, sanitize, tsan, fuzz, format; all by default). The
# load is Debian's stress-ng on every processor the runs use (--load stress, the default), or
# the project built from scratch over and over in build-load/ (--load build). --two-cores runs
# the stages and the load on processors 0 and 1 only, as on a small CI machine. Prints each
# run's verdict and time; each run's output stays in build-load/run-K.log.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=10
load=stress
pin=()
stages=()
while [ $# -gt 0 ]; do
    case $1 in
    --runs)
        runs=${2:?--runs needs a number}
        shift
        ;;
    --load)
        load=${2:?--load needs stress, build or none}
        shift
        ;;
    --two-cores) pin=(taskset -c 0,1) ;;
    -h | --help)
        sed -n '4,11s/^# \{0,1\}//p' "$0"
        exit 0
        ;;
    -*)
        echo "under-load.sh: unknown option $1 (see --help)" >&2
        exit 2
        ;;
    *) stages+=("$1") ;;
    esac
    shift
done
if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "under-load.sh: --runs takes a positive whole number, not '$runs'" >&2
    exit 2
fi

bash scripts/install-deps.sh test
logs=build-load
mkdir -p "$logs"
processors=$("${pin[@]}" nproc)

load_pid=
stop_load() {
    if [ -n "$load_pid" ]; then
        # The load runs in a process group of its own, so this ends all of it.
        kill -- -"$load_pid" 2>/dev/null || true
        wait "$load_pid" 2>/dev/null || true
    fi
}
trap stop_load EXIT
case $load in
stress)
    setsid "${pin[@]}" stress-ng --cpu "$processors" --vm 1 --vm-bytes 25% \
        --timeout 0 >"$logs/load.log" 2>&1 &
    load_pid=$!
    ;;
build)
    setsid bash -c 'while :; do
            rm -rf "$0/tree"
            "$@" bash scripts/build.sh "$0/tree" -DBUILD_TESTING=ON || exit 1
        done' "$logs" "${pin[@]}" >"$logs/load.log" 2>&1 &
    load_pid=$!
    ;;
none) ;;
*)
    echo "under-load.sh: --load takes stress, build or none, not '$load'" >&2
    exit 2
    ;;
esac

echo "under-load.sh: $runs runs of ${stages[*]:-every stage}, load: $load," \
    "on $processors processors"
passed=0
for run in $(seq 1 "$runs"); do
    start=$(date +%s)
    if "${pin[@]}" bash scripts/test.sh "${stages[@]}" </dev/null >"$logs/run-$run.log" 2>&1; then
        verdict=passed
        passed=$((passed + 1))
    else
        verdict="FAILED ($(tail -n 1 "$logs/run-$run.log"))"
    fi
    echo "run $run of $runs: $verdict in $(($(date +%s) - start)) s (log: $logs/run-$run.log)"
done
echo "under-load.sh: $passed of $runs runs passed"
[ "$passed" -eq "$runs" ]
