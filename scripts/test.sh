#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Zorvelat and runs the whole test suite through CTest:
# once in a normal build, once under AddressSanitizer + UndefinedBehaviorSanitizer, the
# program's start-up under ThreadSanitizer, then the name-parsing fuzzer for a bounded time,
# and checks the code's format. Every stage runs even when one before it failed, and the last
# line says which failed, if any.
#   test.sh [STAGE...]    only these stages, of: build sanitize tsan fuzz format
set -euo pipefail
cd "$(dirname "$0")/.."
all_stages=(build sanitize tsan fuzz format)
chosen=("$@")
[ ${#chosen[@]} -gt 0 ] || chosen=("${all_stages[@]}")
for name in "${chosen[@]}"; do
    if [[ " ${all_stages[*]} " != *" $name "* ]]; then
        echo "usage: test.sh [STAGE...], where a STAGE is one of: ${all_stages[*]}" >&2
        exit 2
    fi
done
bash scripts/install-deps.sh test

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
# CI turns warnings into errors (.ci/run); elsewhere they stay warnings.
werror=-DCMAKE_COMPILE_WARNING_AS_ERROR=${ZORVELAT_WARNINGS_AS_ERRORS:-OFF}

# The stages keep their whole output in logs in their build folders and show what matters:
# a failed build's last lines, the failing tests' output, and the summary, so that the fault
# and the verdict fit on one screen.

# run_tests DIR: the whole suite of one build folder through CTest.
run_tests() {
    local dir=$1 status=0
    ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" >"$dir/ctest.log" 2>&1 ||
        status=$?
    # A test's output follows the line that ends it; the summary starts at "tests passed".
    awk '/^ *[0-9]+\/[0-9]+ Test +#/ { failing = /\*\*\*(Failed|Timeout|Exception)|Not Run/ }
         /tests passed, / { summary = 1 }
         /^ +Start +[0-9]+: / || /^Label Time Summary:/ || /^[A-Za-z]+ += / { next }
         failing || summary' "$dir/ctest.log"
    echo "(whole log: $dir/ctest.log)"
    return "$status"
}

build_and_test() {
    bash scripts/build.sh build -DBUILD_TESTING=ON "$werror" && run_tests build
}

sanitize() {
    bash scripts/build.sh build-sanitize -DZORVELAT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug "$werror" &&
        # Leak checking is on, with no suppressions: the suite runs leak-free, Qt included.
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            run_tests build-sanitize
}

# The font configuration is read on a thread of its own while QApplication starts: start-up
# and a few steps, built with ThreadSanitizer, which ends the run at the first race.
thread_sanitize() {
    mkdir -p build-tsan
    if ! { cmake -S . -B build-tsan -G Ninja -DZORVELAT_THREAD_SANITIZER=ON \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo "$werror" &&
        cmake --build build-tsan --parallel "$jobs" --target startup_steps; } \
        >build-tsan/build.log 2>&1; then
        tail -n 40 build-tsan/build.log
        echo "the build of build-tsan failed (whole log: build-tsan/build.log)"
        return 1
    fi
    echo "built build-tsan (log: build-tsan/build.log)"
    TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/tests/ui/threadsanitizer.supp" \
        ctest --test-dir build-tsan --output-on-failure -R '^startup_steps$'
}

fuzz() {
    bash scripts/build.sh build-fuzz -DZORVELAT_FUZZ_ONLY=ON \
        -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo "$werror" &&
        bash tests/fuzz/run-fuzzer.sh build-fuzz/tests/fuzz/fuzz_names "${ZORVELAT_FUZZ_SECONDS:-60}"
}

check_format() {
    bash scripts/check-format.sh
}

failed=()
stages=0
# stage KEY TITLE FUNCTION: runs one stage, if chosen, and notes its failure. Called in a
# condition, a function runs without errexit, so each chains its commands with &&.
stage() {
    [[ " ${chosen[*]} " == *" $1 "* ]] || return 0
    echo "== $2"
    stages=$((stages + 1))
    "$3" || failed+=("$2")
}
stage build "build and test" build_and_test
stage sanitize "sanitizer build and test" sanitize
stage tsan "thread sanitizer build and start-up" thread_sanitize
stage fuzz "fuzz the name parsing" fuzz
stage format "check the code's format" check_format

if [ ${#failed[@]} -gt 0 ]; then
    printf -v list '%s, ' "${failed[@]}"
    echo "test.sh: FAILED: ${list%, } (${#failed[@]} of $stages stages)"
    exit 1
fi
if [ "$stages" -eq 1 ]; then
    echo "test.sh: the stage passed"
else
    echo "test.sh: all $stages stages passed"
fi
