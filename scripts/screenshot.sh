#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT
# Redraws docs/screenshot.png from the real program on a private Xvfb: the "30" angle in the
# history view after a few hundred steps. screenshot.sh [BUILD_DIR], default build.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

bash scripts/build.sh "$build"

# screenshot.py finds the controls through pyatspi, which Debian installs for its own Python;
# the first python3 on PATH may be another one.
python=python3
has_pyatspi='import importlib.util, sys; sys.exit(importlib.util.find_spec("pyatspi") is None)'
"$python" -c "$has_pyatspi" 2>/dev/null || python=/usr/bin/python3
PYTHONDONTWRITEBYTECODE=1 "$python" scripts/screenshot.py --program "$build/ui/zorvelat" \
    --output docs/screenshot.png
