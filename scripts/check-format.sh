#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT
# Checks, changing nothing, that every tracked C and C++ file follows .clang-format; clang-format
# names each line it would change. `clang-format -i FILE` formats a file in place.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.c' '*.cc' '*.cpp' '*.cxx' '*.h' '*.hh' '*.hpp' |
    xargs -0 --no-run-if-empty clang-format --dry-run --Werror
