#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Zorvelat and runs the whole test suite through CTest:
# once in a normal build, once under AddressSanitizer + UndefinedBehaviorSanitizer,
# then the name-parsing fuzzer for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== build and test"
bash scripts/build.sh build
ctest --test-dir build --output-on-failure --parallel "$jobs"

echo "== build and test with AddressSanitizer + UndefinedBehaviorSanitizer"
bash scripts/build.sh build-sanitize -DZORVELAT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
# Leak checking is on, with no suppressions: the suite runs leak-free, Qt included.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"

echo "== fuzz the name parsing"
bash scripts/build.sh build-fuzz -DZORVELAT_FUZZ_ONLY=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
bash tests/fuzz/run-fuzzer.sh build-fuzz/tests/fuzz/fuzz_names "${ZORVELAT_FUZZ_SECONDS:-60}"
