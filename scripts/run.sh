#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT
# Installs what building and running need, builds Zorvelat and starts it; arguments go to the
# program, as in run.sh --help.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
# A first build builds the program alone; a build directory configured before, by test.sh
# say, keeps its tests.
options=()
[ -f build/CMakeCache.txt ] || options=(-DBUILD_TESTING=OFF)
bash scripts/build.sh build ${options[@]+"${options[@]}"}
exec ./build/ui/zorvelat "$@"
