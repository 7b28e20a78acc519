# The interface-language catalogues: every user-facing text of the program, collected by lupdate
# from the QML (qsTr) and C++ (korvane::localized, korvane::localizable) sources of every folder,
# compiled by lrelease and built into the program under ":/i18n/korvane_<language>.qm", where
# app/process/launch_language.cpp loads the catalogue of the interface language at start.
#
# English is the language the texts are written in: its catalogue is made from the sources at
# build time (each text its own translation), so it is always complete and also serves as the
# template for translators. Every other language is a committed file
# resources/translations/korvane_<language>.ts, brought up to date with the sources by the
# `update_translations` target and compiled the same way.

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(KORVANE_CATALOGUE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/korvane_catalogue.cmake)
# lupdate reads the project's own calls as Qt's: localized() as translate(), localizable() as
# QT_TRANSLATE_NOOP().
set(KORVANE_LUPDATE_ALIASES "translate+=localized,QT_TRANSLATE_NOOP+=localizable")

# The program's sources that may hold user-facing texts: every folder's C++ and QML, without
# tests, test fixtures and the build's own folders.
# Each top-level folder is searched on its own: a search of the whole checkout would walk the
# build folders too, and every file a build generates there would make the next build configure
# the project again.
function(_korvane_catalogue_sources out)
  file(GLOB folders LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/*)
  list(FILTER folders EXCLUDE REGEX "^(build|node_modules|bench|fuzz|cmake|scripts)$|^\\.")
  set(sources)
  foreach(folder IN LISTS folders)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS LIST_DIRECTORIES false
        RELATIVE ${PROJECT_SOURCE_DIR}
        ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h
        ${PROJECT_SOURCE_DIR}/${folder}/*.qml)
      list(APPEND sources ${found})
    endif()
  endforeach()
  list(FILTER sources EXCLUDE REGEX "(^|/)(testing|reference)/|_test\\.cpp$")
  list(SORT sources)
  list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# korvane_add_catalogues(<target>): builds every catalogue into <target>'s resources.
function(korvane_add_catalogues target)
  _korvane_catalogue_sources(sources)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  set(source_list ${CMAKE_CURRENT_BINARY_DIR}/catalogue_sources.lst)
  list(JOIN sources "\n" source_lines)
  file(CONFIGURE OUTPUT ${source_list} CONTENT "${source_lines}\n")

  # English, from the sources. The script rewrites the file only when its content changes, so an
  # edit that adds no text rebuilds nothing after it.
  set(english ${folder}/korvane_en.ts)
  add_custom_command(
    OUTPUT ${english}
    COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
      "-DALIASES=${KORVANE_LUPDATE_ALIASES}" -DSOURCE_LIST=${source_list} -DOUTPUT=${english}
      -P ${KORVANE_CATALOGUE_SCRIPT}
    DEPENDS ${sources} ${source_list} ${KORVANE_CATALOGUE_SCRIPT}
    COMMENT "Collecting the program's texts into the English catalogue"
    VERBATIM)

  file(GLOB translations CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/translations/korvane_*.ts)
  set(catalogues)
  foreach(ts ${english} ${translations})
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${folder}/${name}.qm)
    add_custom_command(
      OUTPUT ${qm}
      COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      VERBATIM)
    list(APPEND catalogues ${qm})
  endforeach()
  qt_add_resources(${target} korvane_catalogues
    PREFIX /i18n
    BASE ${folder}
    FILES ${catalogues})

  # `cmake --build <dir> --target update_translations` merges the sources' texts into the
  # committed translations (new texts unfinished, vanished ones dropped).
  if(translations)
    add_custom_target(update_translations
      COMMAND Qt6::lupdate -silent -locations none -no-obsolete
        -tr-function-alias ${KORVANE_LUPDATE_ALIASES} @${source_list} -ts ${translations}
      COMMENT "Updating resources/translations from the sources"
      VERBATIM)
  endif()
endfunction()
