#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT
# Installs what building and running need, builds the program alone (no tests, no
# benchmarks) and starts it; arguments go to zorvelat, as in run.sh --help.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
bash scripts/build.sh build -DBUILD_TESTING=OFF
exec ./build/ui/zorvelat "$@"
