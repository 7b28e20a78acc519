# cmake -DCHECKER=<korvane_include_layers.cmake> -DWORK=<folder> -P <this file>
# Runs the include check over two small trees of its own: one that keeps to the layers (which
# must pass) and one with a service including a higher folder, its views including another
# service's views, a test including above its folder and a shared island control including a page
# (which must fail, naming each file, line and rule, and nothing else).
file(REMOVE_RECURSE "${WORK}")

function(_include_layers_tree root)
  set(sources)
  foreach(file_and_text IN LISTS ARGN)
    string(FIND "${file_and_text}" "=" at)
    string(SUBSTRING "${file_and_text}" 0 ${at} file)
    math(EXPR after "${at} + 1")
    string(SUBSTRING "${file_and_text}" ${after} -1 text)
    string(REPLACE "|" "\n" text "${text}")
    file(WRITE "${root}/${file}" "${text}\n")
    list(APPEND sources "${root}/${file}")
  endforeach()
  string(JOIN "\n" list ${sources})
  file(WRITE "${root}/sources.txt" "${list}\n")
endfunction()

function(_include_layers_run root result output)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${root} -DSOURCE_LIST=${root}/sources.txt
            -P ${CHECKER}
    RESULT_VARIABLE code ERROR_VARIABLE text OUTPUT_VARIABLE ignored)
  set(${result} ${code} PARENT_SCOPE)
  string(REGEX REPLACE "\n +" " " text "${text}")
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

set(failures)

_include_layers_tree("${WORK}/clean"
  "core/text.h=#pragma once|#include <string>"
  "tools/level.h=#include \"core/text.h\"|#include \"tools/other.h\""
  "island/notice.h=#include \"tools/level.h\"|// #include \"app/window.h\" is only a comment"
  "island/views/notice_view.cpp=#include \"island/notice.h\"|#include \"ui/theme.h\""
  "island/views/record/record_view.cpp=#include \"island/views/controls/button.h\""
  "island/views/controls/button.cpp=#include \"island/views/controls/look.h\"|#include \"ui/theme.h\""
  "app/main.cpp=#include \"island/views/notice_view.h\"|#include \"QtCore/qstring.h\"")
_include_layers_run("${WORK}/clean" code text)
if(NOT code EQUAL 0)
  list(APPEND failures "a tree that keeps to the layers failed the check: ${text}")
endif()

_include_layers_tree("${WORK}/breaches"
  "tools/level.h=#pragma once|| #include \"island/notices/tint.h\" // [a; b]"
  "dictation/views/hud.cpp=#include \"dictation/hud.h\"|#include \"assistant/views/highlight.h\""
  "dictation/hud_test.cpp=#include \"dictation/hud.h\"|#include <x>|#include \"dictation/views/hud.h\""
  "ui/theme.cpp=#include \"settings/theme_setting.h\""
  "island/views/controls/chip.cpp=#include \"island/views/controls/look.h\"|#include \"island/views/record/card.h\"")
_include_layers_run("${WORK}/breaches" code text)
if(code EQUAL 0)
  list(APPEND failures "a tree with breaches passed the check")
endif()
foreach(expected
    "tools/level.h:3: includes island/notices/tint.h, but tools may include only tools, core,"
    "dictation/views/hud.cpp:2: includes assistant/views/highlight.h, but dictation/views may include only"
    "dictation/hud_test.cpp:3: includes dictation/views/hud.h, but dictation may include only"
    "island/views/controls/chip.cpp:2: includes island/views/record/card.h, but island/views/controls may include only")
  string(FIND "${text}" "${expected}" at)
  if(at LESS 0)
    list(APPEND failures "the report does not name \"${expected}\": ${text}")
  endif()
endforeach()
foreach(unexpected "ui/theme.cpp" "dictation/views/hud.cpp:1" "hud_test.cpp:1" "chip.cpp:1")
  string(FIND "${text}" "${unexpected}" at)
  if(at GREATER_EQUAL 0)
    list(APPEND failures "the report names \"${unexpected}\", which keeps to the layers: ${text}")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
if(failures)
  string(JOIN "\n" text ${failures})
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "The include check passes the clean tree and names each breach")
