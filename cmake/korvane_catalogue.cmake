# cmake -DLUPDATE=<lupdate> -DALIASES=<aliases> -DSOURCE_LIST=<file> -DOUTPUT=<ts> -P <this file>
#
# Collects the texts of the files listed in SOURCE_LIST into the English catalogue OUTPUT, each
# text its own translation, and replaces OUTPUT only when that changes its content.

get_filename_component(folder ${OUTPUT} DIRECTORY)
get_filename_component(name ${OUTPUT} NAME_WE)
set(fresh ${folder}/${name}-fresh.ts)
file(MAKE_DIRECTORY ${folder})
file(REMOVE ${fresh})
execute_process(
  COMMAND ${LUPDATE} -silent -locations none -no-obsolete -source-language en
    -target-language en -tr-function-alias ${ALIASES} @${SOURCE_LIST} -ts ${fresh}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT EXISTS ${fresh})
  message(FATAL_ERROR "lupdate failed (${result}):\n${output}${errors}")
endif()
# lupdate's C++ reader does not follow namespaces into specialisations of other namespaces'
# templates; those lines hold no texts, so their notes are dropped and anything else is shown.
string(REGEX REPLACE "[^\n]*: Ignoring definition of undeclared qualified class\n?" "" errors
  "${errors}")
if(errors)
  message(WARNING "lupdate: ${errors}")
endif()

file(READ ${fresh} catalogue)
# In the source language every text is its own translation, the notes for translators between
# them kept. Texts and notes are XML-escaped, so they hold no '<'.
string(REGEX REPLACE
  "<source>([^<]*)</source>(([ \n]*<(extra)?comment>[^<]*</(extra)?comment>)*)([ \n]*)<translation type=\"unfinished\"></translation>"
  "<source>\\1</source>\\2\\6<translation>\\1</translation>" catalogue "${catalogue}")
file(WRITE ${fresh} "${catalogue}")
file(COPY_FILE ${fresh} ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${fresh})
