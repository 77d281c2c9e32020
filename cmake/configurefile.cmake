# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT
# cmake -DIN=TEMPLATE -DOUT=FILE -DNAME=VALUE... -P configurefile.cmake: fills the @NAME@
# placeholders of a template that the build itself made, such as a translated manual page.
cmake_minimum_required(VERSION 3.25)
configure_file(${IN} ${OUT} @ONLY)
