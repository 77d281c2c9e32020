# SPDX-FileCopyrightText: 2026 The Zorvelat developers
# SPDX-License-Identifier: MIT
# cmake -DENTRY=IN -DMETAINFO=XML -DOUT=FILE -P desktopkeywords.cmake: the desktop entry IN with
# its empty Keywords line replaced by the keywords of the metainfo XML as msgfmt writes it, one
# keyword element to a line: Keywords= the English ones, Keywords[lang]= each language's.
cmake_minimum_required(VERSION 3.25)
string(ASCII 59 separator)
file(READ ${METAINFO} metainfo)
string(REGEX MATCHALL "<keyword( xml:lang=\"[^\"]+\")?>[^<]*</keyword>" keywords "${metainfo}")
set(languages "")
foreach(keyword IN LISTS keywords)
    string(REGEX MATCH "^<keyword( xml:lang=\"([^\"]+)\")?>([^<]*)</keyword>$" unused
        "${keyword}")
    # The English keywords have no language; they go by C here.
    set(language "${CMAKE_MATCH_2}")
    if(language STREQUAL "")
        set(language C)
    endif()
    set(text "${CMAKE_MATCH_3}")
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    if(NOT "${language}" IN_LIST languages)
        list(APPEND languages "${language}")
    endif()
    string(MAKE_C_IDENTIFIER "keywords_${language}" variable)
    string(APPEND ${variable} "${text}${separator}")
endforeach()

set(lines "")
foreach(language IN LISTS languages)
    string(MAKE_C_IDENTIFIER "keywords_${language}" variable)
    if(language STREQUAL "C")
        string(APPEND lines "Keywords=${${variable}}\n")
    else()
        string(APPEND lines "Keywords[${language}]=${${variable}}\n")
    endif()
endforeach()

file(READ ${ENTRY} entry)
string(REPLACE "\nKeywords=\n" "\n${lines}" entry "${entry}")
file(WRITE ${OUT} "${entry}")
