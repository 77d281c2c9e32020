#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Zorvelat need.
# Quick when everything is present: apt-get runs only for what is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev # the builds, and the fuzzer's clang
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-liberation                               # "Arial" resolves to Liberation Sans
    xvfb xdotool x11-utils imagemagick python3     # the end-to-end tests
    dpkg-dev                                       # cpack's dependency scan for the package
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
