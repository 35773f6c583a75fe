# cmake -DLUPDATE=… -DSOURCES=… -DPLURALS=… -DTS=… -P CollectTexts.cmake
# Collects the English texts of the sources into TS, starting from PLURALS (the English singular
# and plural forms of the texts that count something, which the sources cannot give).
# Stops the build when
#  - an id has two different English texts, or none: the catalogue would keep one of them at
#    random, and every translation of that id would follow whichever it kept;
#  - a counting text (qtTrId with n) has no English forms in PLURALS.
configure_file(${PLURALS} ${TS} COPYONLY)
execute_process(
  COMMAND ${LUPDATE} -locations none -no-obsolete -source-language en -target-language en ${SOURCES} -ts ${TS}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}):\n${out}${err}")
endif()
string(REGEX MATCHALL "Contradicting source strings for message with id '[^']*'|Message with id '[^']*' has no source" problems "${out}${err}")
if(problems)
  list(JOIN problems "\n  " listed)
  message(FATAL_ERROR "Text ids need exactly one English text (one //% comment wording per id):\n  ${listed}")
endif()
file(READ ${TS} collected)
string(REGEX MATCHALL "<message id=\"[^\"]*\" numerus=\"yes\">[^<]*<source>[^<]*</source>[^<]*(<[a-z]*comment>[^<]*</[a-z]*comment>[^<]*)*<translation type=\"unfinished\">" unfinished "${collected}")
if(unfinished)
  set(ids "")
  foreach(entry IN LISTS unfinished)
    string(REGEX REPLACE "^<message id=\"([^\"]*)\".*" "\\1" id "${entry}")
    list(APPEND ids ${id})
  endforeach()
  list(JOIN ids "\n  " listed)
  message(FATAL_ERROR "Counting texts without their English singular and plural in ${PLURALS}:\n  ${listed}")
endif()
