# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT
# The Debian package: `cpack -G DEB` in a build directory after building the project.
set(CPACK_PACKAGE_NAME zorvelat)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zorvelat developers")
set(CPACK_PACKAGE_CONTACT "${ZORVELAT_PACKAGE_MAINTAINER}")
# Debian's synopsis: a phrase without a leading article.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "walker bouncing like a light ray between mirror walls")
# Kept to short lines: dpkg shows the extended description as it is written.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Zorvelat shows a walker that moves like a light ray across a grid of cells\n"
    "and is mirrored at the four walls around it. The walk runs at one of three\n"
    "speeds or a step at a time, at one of four angles, and shows either the\n"
    "current cell or every cell visited.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(NOT ZORVELAT_HOMEPAGE_URL STREQUAL "")
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZORVELAT_HOMEPAGE_URL}")
endif()
# dpkg-shlibdeps turns the libraries the binary links (Qt 6 and below) into Depends.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window asks for Arial; Liberation Sans is the metric-compatible face that stands in for it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# Qt's own translations of the texts it shows itself (the program's own are built into it); a
# face for the Chinese and Japanese captions, which Liberation Sans has no glyphs for; and Qt's
# Wayland platform, without which a Wayland desktop shows the window through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-cjk, qt6-wayland")

include(CPack)
