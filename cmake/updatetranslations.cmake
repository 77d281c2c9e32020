# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT
# Brings every ui/translations/*.ts file up to date with the texts of the sources, as the
# update_translations target runs it (cmake/translations.cmake gives the tools and the files).
# The code's texts are lupdate's to find, each in its context; the desktop entry's are
# xgettext's, the metainfo's xgettext's by the ITS rules that AppStream installs, the manual
# page's po4a's, all three without a context. Each language's file then goes through gettext's
# msgmerge, which keeps its translations, offers the translation of a like text, marked
# unfinished, for a text that is new or changed, and drops those of texts that are gone. (Its
# --previous would note the old text, and lconvert would take the old context for the new.)
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed)
    if(failed)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} failed: ${failed}")
    endif()
endfunction()

run(${LUPDATE} -silent -no-obsolete -locations none -I ${INCLUDE} @${SOURCES} -ts ${WORK}/code.ts)
run(${LCONVERT} -i ${WORK}/code.ts -of pot -o ${WORK}/code.pot)
run(${XGETTEXT} --language=Desktop --keyword= --keyword=GenericName --keyword=Comment
    --add-comments --no-location --from-code=UTF-8 -o ${WORK}/desktop.pot ${DESKTOP})
run(${XGETTEXT} --add-comments --no-location --from-code=UTF-8 -o ${WORK}/metainfo.pot
    ${METAINFO})
file(WRITE ${WORK}/po4a.cfg "[po4a_paths] ${WORK}/manual.pot\n[type: man] ${MANUAL}\n")
run(${PO4A} --no-translations --porefs never --force --quiet ${WORK}/po4a.cfg)
# The code's header first, for its character set; a text in two templates is one message.
run(${MSGCAT} --use-first -o ${WORK}/zorvelat.pot ${WORK}/code.pot ${WORK}/desktop.pot
    ${WORK}/metainfo.pot ${WORK}/manual.pot)

file(GLOB catalogues ${TS_DIR}/zorvelat_*.ts)
foreach(ts IN LISTS catalogues)
    get_filename_component(name ${ts} NAME_WE)
    run(${LCONVERT} -i ${ts} -o ${WORK}/${name}.po)
    # lconvert marks its messages' contexts as such only when a catalogue has one already; a
    # new language's empty file has none, and its contexts would be read back as comments.
    file(READ ${WORK}/${name}.po po)
    if(NOT po MATCHES "X-Qt-Contexts: true")
        string(REPLACE "\"Content-Transfer-Encoding: 8bit\\n\"\n"
            "\"Content-Transfer-Encoding: 8bit\\n\"\n\"X-Qt-Contexts: true\\n\"\n" po "${po}")
        file(WRITE ${WORK}/${name}.po "${po}")
    endif()
    run(${MSGMERGE} --quiet -o ${WORK}/${name}.merged.po ${WORK}/${name}.po
        ${WORK}/zorvelat.pot)
    run(${MSGATTRIB} --no-obsolete -o ${WORK}/${name}.merged.po ${WORK}/${name}.merged.po)
    run(${LCONVERT} -locations none -i ${WORK}/${name}.merged.po -o ${ts})
endforeach()
