# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT
# The release's version and date as the shipped files write them, from the project version and
# ZORVELAT_RELEASE_DATE, and the step that fills them into a file's @NAME@ placeholders.
if(NOT ZORVELAT_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "ZORVELAT_RELEASE_DATE is ${ZORVELAT_RELEASE_DATE}, not YYYY-MM-DD")
endif()

# The date as a Debian changelog writes it, "Tue, 22 Dec 2026 12:00:00 +0000": the weekday by
# Sakamoto's method, counting from Sunday.
function(zorvelat_changelog_date iso out)
    string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" unused "${iso}")
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day "${CMAKE_MATCH_3}")
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET offsets ${index} offset)
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    list(GET months ${index} month_name)
    set(${out} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()
zorvelat_changelog_date(${ZORVELAT_RELEASE_DATE} ZORVELAT_CHANGELOG_DATE)

# What the placeholders of the shipped files' templates stand for, for
# cmake/configurefile.cmake, which fills them in at build time.
set(ZORVELAT_RELEASE_DEFINITIONS
    -DPROJECT_VERSION=${PROJECT_VERSION}
    -DZORVELAT_RELEASE_DATE=${ZORVELAT_RELEASE_DATE})
