# cmake -DSOURCE_ROOT=<folder> -DSOURCE_LIST=<file> -DSTAMP=<file> -P <this file>
# Fails when a source of the tree (product or test) includes, as `#include "folder/..."`, a header
# of a folder its own folder may not include. Every library has the checkout on its include path,
# so the compiler lets any file include any header; this table is what keeps the includes to the
# layering the links already have (cmake/KorvaneLayers.cmake, docs/architecture.md's Targets).
#
# A folder is a top-level folder of the checkout, or one of the views folders (`<service>/views`,
# the Qt library beside a service), which is a layer of its own: a service may not include its
# views, its views may include the service and ui/. The island's shared controls
# (`island/views/controls`) are a layer below the island's pages and surfaces: a control reaches
# no page. A folder may always include itself. Tests (`*_test.cpp`) and `testing/` folders follow
# the row of the folder they sit in, with no wider row: a test links what its folder's library
# links, so it includes what that library may.

cmake_minimum_required(VERSION 3.25)

set(layers)
macro(korvane_layer folder)
  list(APPEND layers ${folder})
  set(may_include_${folder} ${folder} ${ARGN})
endmacro()

# The table, from the bottom up: korvane_layer(<folder> <folders it may include>...).
# core: observables, scheduling, files, text, HTTP; the bottom, includes nothing else.
korvane_layer(core)
# platform: the ports, their Linux and sim sides, the ML runtime and the desktop test fixtures.
korvane_layer(platform core)
# speech: the speech package, over the ports and the ML runtime.
korvane_layer(speech core platform)
# settings: the settings store and its value types.
korvane_layer(settings core platform)
# capture: the screen and audio capture services, which read their settings.
korvane_layer(capture core platform settings)
# meetings: the meeting workspaces and alerts, which name settings' destinations.
korvane_layer(meetings core platform settings)
# tools: the island's small services, whose values name settings and meeting alerts.
korvane_layer(tools core platform settings meetings)
# dictation: recording, recognition and insertion; the spoken reminders go to tools' service.
korvane_layer(dictation core platform speech settings meetings tools)
# assistant: the assistant's services, over dictation's engines, capture and meetings.
korvane_layer(assistant core platform speech settings capture meetings tools dictation)
# island: the island's model and components, over every service it shows.
korvane_layer(island core platform speech settings capture meetings tools dictation assistant)
# ui: the shared QML module Korvane.Ui and its Qt helpers, over the settings it themes from.
korvane_layer(ui core platform settings)
# dictation/views: dictation's view models and QML, over its service and ui.
korvane_layer(dictation/views core platform speech settings meetings tools dictation ui)
# assistant/views: the assistant's view models and QML, over its service and ui.
korvane_layer(assistant/views core platform speech settings capture meetings tools dictation
              assistant ui)
# island/views/controls: the shared island controls, over what the island's views stand on.
korvane_layer(island/views/controls core platform speech settings capture meetings tools dictation
              assistant island ui assistant/views)
# island/views: the island's view models and QML by page and surface, over its service, its
# controls, ui and the assistant's views (the search highlight its session snippets share with
# the assistant panel).
korvane_layer(island/views core platform speech settings capture meetings tools dictation
              assistant island ui assistant/views island/views/controls)
# capture/views: the capture views (the markup canvas), over its service and ui.
korvane_layer(capture/views core platform capture ui)
# app: the program; picks the platform side and wires every service and view together.
korvane_layer(app core platform speech settings capture meetings tools dictation assistant island
              ui dictation/views assistant/views island/views island/views/controls capture/views)
# bench: the benchmarks, over every library the program is made of, the program's own view
# models (appcore) among them.
korvane_layer(bench core platform speech settings capture meetings tools dictation assistant
              island ui dictation/views assistant/views island/views island/views/controls
              capture/views app)
# fuzz: the fuzz targets, over the libraries whose parsers they feed.
korvane_layer(fuzz core platform speech settings capture meetings tools dictation assistant
              island ui)

# The layer of a path relative to the checkout: its first three folders when they are a layer, else
# its first two when they are, else its first folder; empty when none is.
function(_korvane_layer_of path result)
  set(layer "")
  if(path MATCHES "^([a-z_]+)/([a-z_]+)/([a-z_]+)/")
    set(three "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}/${CMAKE_MATCH_3}")
    if(three IN_LIST layers)
      set(${result} "${three}" PARENT_SCOPE)
      return()
    endif()
  endif()
  if(path MATCHES "^([a-z_]+)/([a-z_]+)/")
    set(two "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
    set(one "${CMAKE_MATCH_1}")
    if(two IN_LIST layers)
      set(layer "${two}")
    elseif(one IN_LIST layers)
      set(layer "${one}")
    endif()
  elseif(path MATCHES "^([a-z_]+)/")
    if(CMAKE_MATCH_1 IN_LIST layers)
      set(layer "${CMAKE_MATCH_1}")
    endif()
  endif()
  set(${result} "${layer}" PARENT_SCOPE)
endfunction()

set(include_pattern "^[ \t]*#[ \t]*include[ \t]*\"([a-z_]+/[^\"]*)\"")
file(STRINGS "${SOURCE_LIST}" sources)
set(breaches)
foreach(source IN LISTS sources)
  file(RELATIVE_PATH relative "${SOURCE_ROOT}" "${source}")
  _korvane_layer_of("${relative}" layer)
  if(layer STREQUAL "")
    continue()
  endif()
  # Most files break nothing: only a file with a forbidden include is read line by line.
  file(STRINGS "${source}" includes REGEX "${include_pattern}")
  set(forbidden FALSE)
  foreach(line IN LISTS includes)
    string(REGEX MATCH "${include_pattern}" found "${line}")
    _korvane_layer_of("${CMAKE_MATCH_1}" target)
    if(NOT target STREQUAL "" AND NOT target IN_LIST may_include_${layer})
      set(forbidden TRUE)
    endif()
  endforeach()
  if(NOT forbidden)
    continue()
  endif()
  # CMake lists split on ";" and keep "[...]" together, so both are masked before the split.
  file(READ "${source}" text)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "[" "<open>" text "${text}")
  string(REPLACE "]" "<close>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "${include_pattern}")
      set(header "${CMAKE_MATCH_1}")
      _korvane_layer_of("${header}" target)
      if(NOT target STREQUAL "" AND NOT target IN_LIST may_include_${layer})
        list(JOIN may_include_${layer} ", " allowed)
        list(APPEND breaches
             "  ${relative}:${number}: includes ${header}, but ${layer} may include only ${allowed}")
      endif()
    endif()
  endforeach()
endforeach()
if(breaches)
  string(JOIN "\n" text ${breaches})
  message(FATAL_ERROR "An include crosses the layers (cmake/korvane_include_layers.cmake):\n"
    "${text}\n"
    "Move a shared type down to a folder both sides may include, or link the library it belongs to "
    "where the layering allows it.")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
