#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT
# Runs a libFuzzer binary for a bounded time: run-fuzzer.sh FUZZER SECONDS
# The corpus starts from the committed seeds in a temporary directory; any crash, sanitizer
# report or leak makes the fuzzer, and so this script, exit non-zero. The failing input is
# kept beside the fuzzer binary as crash-*, leak-* or timeout-*.
set -euo pipefail
fuzzer=$(realpath "$1")
seconds=$2
seeds=$(dirname "$(realpath "$0")")/seeds

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$seeds"/* "$corpus"/

"$fuzzer" -max_total_time="$seconds" -max_len=256 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$(dirname "$fuzzer")/" "$corpus" </dev/null
