# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT
# The translations. One Qt Linguist file per language, ui/translations/zorvelat_<lang>.ts, holds
# every text that a user reads in that language: the window's, the menus', the command line's
# and the start-up errors', which the program takes in compiled (ui/CMakeLists.txt), and those
# of the desktop entry, the metainfo and the manual page, which are the messages without a
# context. For these the build turns each file into a gettext catalogue, po/<lang>.po in the
# build tree, with Qt's lconvert; gettext's msgfmt writes the desktop entry and the metainfo
# from the catalogues (assets/CMakeLists.txt), po4a the manual pages (docs/CMakeLists.txt).
# A file added there adds its language to all of them: see docs/translating.md.
file(GLOB ZORVELAT_TS_FILES CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/ui/translations/zorvelat_*.ts)
list(SORT ZORVELAT_TS_FILES)

find_program(ZORVELAT_MSGFMT msgfmt REQUIRED)
find_program(ZORVELAT_MSGGREP msggrep REQUIRED)
find_program(ZORVELAT_PO4A po4a REQUIRED)

set(ZORVELAT_PO_DIR ${PROJECT_BINARY_DIR}/po)
set(ZORVELAT_LANGUAGES)
set(ZORVELAT_PO_FILES)
foreach(ts IN LISTS ZORVELAT_TS_FILES)
    get_filename_component(name ${ts} NAME_WE)
    string(REGEX REPLACE "^zorvelat_" "" language ${name})
    list(APPEND ZORVELAT_LANGUAGES ${language})
    set(po ${ZORVELAT_PO_DIR}/${language}.po)
    # The messages with a context are the program's own; po4a reads no contexts. msggrep
    # warns of every catalogue in a locale that is not UTF-8, as the C locale is.
    add_custom_command(OUTPUT ${po}
        COMMAND Qt6::lconvert -i ${ts} -of po -o ${po}.all
        COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
            ${ZORVELAT_MSGGREP} --msgctxt --invert-match --regexp=. -o ${po} ${po}.all
        DEPENDS ${ts}
        COMMENT "Taking the desktop's and the manual's texts from ${name}.ts"
        VERBATIM)
    list(APPEND ZORVELAT_PO_FILES ${po})
endforeach()
# msgfmt takes the languages of a folder from its LINGUAS file.
list(JOIN ZORVELAT_LANGUAGES "\n" linguas)
file(CONFIGURE OUTPUT ${ZORVELAT_PO_DIR}/LINGUAS CONTENT "${linguas}\n")
add_custom_target(zorvelat_po DEPENDS ${ZORVELAT_PO_FILES})

# The languages as the manual page lists them, by the codes LANGUAGE takes.
list(JOIN ZORVELAT_LANGUAGES ", " ZORVELAT_LANGUAGE_LIST)

# The texts of the desktop entry, the metainfo and the manual page, in English.
set(ZORVELAT_DESKTOP_TEMPLATE ${PROJECT_SOURCE_DIR}/assets/${ZORVELAT_APP_ID}.desktop.in)
set(ZORVELAT_METAINFO_TEMPLATE ${PROJECT_SOURCE_DIR}/assets/${ZORVELAT_APP_ID}.metainfo.xml.in)
set(ZORVELAT_MANUAL_TEMPLATE ${PROJECT_SOURCE_DIR}/docs/zorvelat.1.in)

# zorvelat_add_translation_update(SOURCES...): the update_translations target, which brings
# every .ts file up to date with the texts of these sources and of the three templates above
# (cmake/updatetranslations.cmake). `cmake --build BUILD --target update_translations`.
function(zorvelat_add_translation_update)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "SOURCES")
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/translated_sources.txt)
    list(TRANSFORM arg_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
    list(JOIN arg_SOURCES "\n" lines)
    file(CONFIGURE OUTPUT ${sources} CONTENT "${lines}\n")
    foreach(tool IN ITEMS xgettext msgcat msgmerge msgattrib)
        string(TOUPPER ${tool} name)
        find_program(ZORVELAT_${name} ${tool} REQUIRED)
    endforeach()
    add_custom_target(update_translations
        COMMAND ${CMAKE_COMMAND}
            -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DLCONVERT=$<TARGET_FILE:Qt6::lconvert>
            -DXGETTEXT=${ZORVELAT_XGETTEXT} -DMSGCAT=${ZORVELAT_MSGCAT}
            -DMSGMERGE=${ZORVELAT_MSGMERGE} -DMSGATTRIB=${ZORVELAT_MSGATTRIB}
            -DPO4A=${ZORVELAT_PO4A} -DSOURCES=${sources} -DINCLUDE=${PROJECT_SOURCE_DIR}
            -DDESKTOP=${ZORVELAT_DESKTOP_TEMPLATE} -DMETAINFO=${ZORVELAT_METAINFO_TEMPLATE}
            -DMANUAL=${ZORVELAT_MANUAL_TEMPLATE}
            -DTS_DIR=${PROJECT_SOURCE_DIR}/ui/translations
            -DWORK=${PROJECT_BINARY_DIR}/translations-update
            -P ${PROJECT_SOURCE_DIR}/cmake/updatetranslations.cmake
        COMMENT "Updating ui/translations/*.ts from the sources"
        VERBATIM)
endfunction()
