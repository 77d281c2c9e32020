#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT
# Installs the Debian packages Zorvelat needs: install-deps.sh run (building and running the
# program), install-deps.sh package (that, and building the Debian package) or
# install-deps.sh test (all that, and every tool the test suite uses).
# Quick when everything is present: apt-get runs only for what is missing, and root or sudo is
# needed only then.
set -euo pipefail

purpose=${1:-test}

run_packages=(
    cmake ninja-build g++                          # the build
    qt6-base-dev qt6-base-dev-tools libgl-dev      # Qt Widgets and Qt Print Support
    qt6-tools-dev qt6-l10n-tools                   # the translations, compiled at build time
    gettext po4a                                   # the desktop entry, metainfo, manual pages
    appstream                                      # gettext's rules for the metainfo's keywords
    qt6-translations-l10n                          # Qt's own translations of its dialogs
    qt6-wayland                                    # a native window on Wayland desktops
    fonts-liberation                               # "Arial" resolves to Liberation Sans
    fontconfig                                     # fc-cache, the system's font cache
)
package_packages=(
    dpkg-dev file                                  # cpack's Debian package and its Depends
)
test_packages=(
    clang libclang-rt-14-dev                       # the fuzzer's clang and its sanitizers
    clang-format                                   # the check of the code's format
    xvfb xdotool x11-utils imagemagick python3     # the end-to-end tests
    poppler-utils                                  # pdftoppm, reading the PDFs written
    x11-xserver-utils                              # their monitors of one screen (xrandr)
    fonts-noto-cjk                                 # the Chinese and Japanese captions
    libxtst6                                       # their record of X requests (RECORD)
    openbox                                        # a window manager for the frame tests
    weston                                         # a Wayland compositor for the Wayland tests
    at-spi2-core python3-pyatspi dbus              # the accessibility bus and its client
    orca speech-dispatcher                         # a screen reader, speaking into a file
    lintian                                        # checking the Debian package
    desktop-file-utils reuse                       # checking the metadata and the licences
    libgdk-pixbuf2.0-bin librsvg2-common           # loading the icons as GNOME loads them
    adwaita-qt6 qt6ct                              # dark palettes: a style's and qt6ct's
    git                                            # the format check's list of files
    stress-ng                                      # the load of scripts/under-load.sh
)

case $purpose in
run) packages=("${run_packages[@]}") ;;
package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: install-deps.sh [run|package|test]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Fonts installed in the same run as fontconfig can be missing from the system's font cache;
# fontconfig would then write a cache of its own into every user's home.
command_line="apt-get install --no-install-recommends ${missing[*]} && fc-cache --system-only"
ask_administrator() {
    echo "install-deps.sh: $*. Ask an administrator to run:" >&2
    echo "    $command_line" >&2
    exit 1
}

# sudo resets the environment, so the non-interactive front end is set on the far side of it.
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null ||
        ask_administrator "installing packages needs root, and sudo is not installed"
    if ! sudo -n true 2>/dev/null; then
        # sudo wants a password: asked for here, rather than half-way through apt-get, and
        # only where someone can type it.
        [ -t 0 ] || ask_administrator "installing packages needs root, and sudo wants a" \
            "password, which only a terminal can take"
        sudo -v || ask_administrator "installing packages needs root, and sudo refused"
    fi
    as_root=(sudo -- "${as_root[@]}")
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q || ask_administrator "apt-get update failed"
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null ||
    ask_administrator "apt-get install failed"
"${as_root[@]}" fc-cache --system-only || ask_administrator "fc-cache failed"
