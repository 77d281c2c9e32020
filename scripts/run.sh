#!/usr/bin/env bash
# Installs what is missing, builds Zorvelat and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
exec ./build/ui/zorvelat
