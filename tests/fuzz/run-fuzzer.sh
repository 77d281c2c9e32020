#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT
# Runs a libFuzzer binary for a bounded time: run-fuzzer.sh FUZZER SECONDS
# The corpus starts from the committed seeds in a temporary directory; any crash, sanitizer
# report or leak makes the fuzzer, and so this script, exit non-zero. The failing input is
# kept beside the fuzzer binary as crash-*, leak-* or timeout-*.
# libFuzzer's progress goes to fuzz.log beside the binary; this prints a two-line summary, and
# on a failure the end of the log, where the report is.
set -euo pipefail
fuzzer=$(realpath "$1")
seconds=$2
seeds=$(dirname "$(realpath "$0")")/seeds
log=$(dirname "$fuzzer")/fuzz.log

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$seeds"/* "$corpus"/

status=0
"$fuzzer" -max_total_time="$seconds" -max_len=256 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$(dirname "$fuzzer")/" "$corpus" </dev/null >"$log" 2>&1 || status=$?

stat() { sed -n "s/^stat::$1: *//p" "$log" | tail -n 1; }
coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1 || true)
artifacts=$(sed -n 's/.*Test unit written to //p' "$log")
echo "fuzz: $(stat number_of_executed_units) inputs in $(stat average_exec_per_sec)/s," \
    "${coverage:-no coverage figures}, corpus of $(find "$corpus" -type f | wc -l) inputs"
if [ "$status" -ne 0 ]; then
    echo "fuzz: FAILED with exit code $status${artifacts:+; failing input: $artifacts}" \
        "(whole log: $log)"
    tail -n 60 "$log"
else
    echo "fuzz: no crashes, leaks or timeouts (whole log: $log)"
fi
exit "$status"
