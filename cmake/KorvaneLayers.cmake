# The layer rule, checked when the build is configured so that breaking it fails the build:
#   - services (settings, speech, dictation, island, assistant, meetings, capture, tools) and the
#     libraries under them (core, platform_ports, platform_sim, platform_ml) never reach Qt, the Linux
#     adapters (platform_linux), a views library (<subsystem>_views) or the program (appcore),
#     however indirectly;
#   - platform_ports links core and nothing else;
#   - the program (and the tools shipped with it) never links test code (a *_testing library,
#     GoogleTest);
#   - none of them precompiles Qt headers;
#   - no product source includes a header under a testing/ folder or names korvane::testing
#     (korvane_check_product_sources), so that header-only test code cannot reach the program
#     either.
# A service source that includes a Qt header does not compile at all, since only targets linking
# Qt get its include folders.

# Exceptions, as "<target>-><library>" pairs, each with its reason and the change that ends it.
set(KORVANE_LAYER_EXCEPTIONS)

# Sets `names` to every library `target` reaches through its link libraries (itself excluded) and
# `paths` to the link path to each, "a -> b -> c", in the same order.
function(_korvane_reachable target names paths)
  set(reached_names)
  set(reached_paths)
  set(queue ${target})
  set(queue_paths ${target})
  while(queue)
    list(POP_FRONT queue current)
    list(POP_FRONT queue_paths current_path)
    get_target_property(type ${current} TYPE)
    set(libraries)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      if(type STREQUAL "INTERFACE_LIBRARY" AND property STREQUAL "LINK_LIBRARIES")
        continue()
      endif()
      get_target_property(listed ${current} ${property})
      if(listed)
        list(APPEND libraries ${listed})
      endif()
    endforeach()
    foreach(library IN LISTS libraries)
      # Static libraries list their private dependencies as $<LINK_ONLY:name>.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
      if(library MATCHES "^\\$<" OR library MATCHES "^-" OR library IN_LIST reached_names
         OR library STREQUAL target)
        continue()
      endif()
      list(APPEND reached_names "${library}")
      list(APPEND reached_paths "${current_path} -> ${library}")
      if(TARGET ${library})
        get_target_property(imported ${library} IMPORTED)
        if(NOT imported)
          list(APPEND queue ${library})
          list(APPEND queue_paths "${current_path} -> ${library}")
        endif()
      endif()
    endforeach()
  endwhile()
  set(${names} ${reached_names} PARENT_SCOPE)
  set(${paths} ${reached_paths} PARENT_SCOPE)
endfunction()

function(_korvane_forbidden_library library result)
  set(forbidden FALSE)
  if(library MATCHES "^Qt6?::" OR library MATCHES "(^|/)libQt6"
     OR library STREQUAL "platform_linux" OR library STREQUAL "appcore"
     OR library MATCHES "_views$" OR library MATCHES "^appcoreplugin")
    set(forbidden TRUE)
  endif()
  set(${result} ${forbidden} PARENT_SCOPE)
endfunction()

# korvane_check_layers(SERVICES <target>... PORTS <target> PROGRAMS <target>...): called once, at
# the end of the top-level CMakeLists, when every target exists.
function(korvane_check_layers)
  cmake_parse_arguments(ARG "" "PORTS" "SERVICES;PROGRAMS" ${ARGN})
  set(errors)
  foreach(program IN LISTS ARG_PROGRAMS)
    _korvane_reachable(${program} names paths)
    foreach(library path IN ZIP_LISTS names paths)
      if(library MATCHES "_testing$" OR library MATCHES "^GTest::")
        list(APPEND errors "  ${path}: test code in the program")
      endif()
    endforeach()
  endforeach()
  foreach(target IN LISTS ARG_SERVICES ARG_PORTS)
    if(NOT TARGET ${target})
      list(APPEND errors "  ${target}: no such target (update korvane_check_layers)")
      continue()
    endif()
    _korvane_reachable(${target} names paths)
    set(reported)
    foreach(library path IN ZIP_LISTS names paths)
      _korvane_forbidden_library("${library}" forbidden)
      # What a forbidden library reaches in turn adds nothing to the report.
      foreach(earlier IN LISTS reported)
        string(FIND "${path}" "${earlier} -> " at)
        if(at EQUAL 0)
          set(forbidden FALSE)
        endif()
      endforeach()
      if(forbidden)
        list(APPEND reported "${path}")
        # A path through an allowed link is no breach.
        set(allowed FALSE)
        foreach(exception IN LISTS KORVANE_LAYER_EXCEPTIONS)
          string(REPLACE "->" " -> " hop "${exception}")
          string(FIND "${path} " "${hop} " at)
          if(at GREATER_EQUAL 0)
            set(allowed TRUE)
          endif()
        endforeach()
        if(NOT allowed)
          list(APPEND errors "  ${path}")
        endif()
      endif()
    endforeach()
    get_target_property(headers ${target} PRECOMPILE_HEADERS)
    if(headers AND headers MATCHES "<Q")
      list(APPEND errors "  ${target} precompiles Qt headers: ${headers}")
    endif()
  endforeach()
  if(ARG_PORTS)
    get_target_property(libraries ${ARG_PORTS} LINK_LIBRARIES)
    foreach(library IN LISTS libraries)
      if(NOT library STREQUAL "core")
        list(APPEND errors "  ${ARG_PORTS} links ${library}: the ports link core only")
      endif()
    endforeach()
  endif()
  if(errors)
    string(JOIN "\n" text ${errors})
    message(FATAL_ERROR "The layer rule is broken (docs/architecture.md, Targets):\n${text}\n"
      "Services and the libraries under them take outside effects through the ports; Qt and the "
      "Linux adapters belong to views, adapters and app/.")
  endif()
endfunction()

# korvane_check_product_sources(BEFORE <target>...): every build first checks the product sources
# (the .cpp and .h files of the program's folders but *_test.cpp and testing/ folders; bench/ and
# fuzz/ are not scanned) for test code,
# again whenever one of them changes; the given targets wait for the check.
function(korvane_check_product_sources)
  cmake_parse_arguments(ARG "" "" "BEFORE" ${ARGN})
  set(sources)
  foreach(folder core platform speech settings dictation island assistant meetings capture tools ui
          app)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
         ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/testing/")
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  set(source_list ${CMAKE_BINARY_DIR}/korvane_product_sources.txt)
  string(JOIN "\n" text ${sources})
  file(CONFIGURE OUTPUT ${source_list} CONTENT "${text}\n")
  set(stamp ${CMAKE_BINARY_DIR}/korvane_product_sources.checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_LIST=${source_list} -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/korvane_product_sources.cmake
    DEPENDS ${sources} ${source_list} ${PROJECT_SOURCE_DIR}/cmake/korvane_product_sources.cmake
    COMMENT "Checking that no product source reaches test code"
    VERBATIM)
  add_custom_target(korvane_product_sources_check DEPENDS ${stamp})
  foreach(target IN LISTS ARG_BEFORE)
    add_dependencies(${target} korvane_product_sources_check)
  endforeach()
endfunction()

# korvane_check_include_layers(BEFORE <target>...): every build checks the includes of every
# source of the tree, product and test (bench/ and fuzz/ too), against the table of which folder
# may include which (cmake/korvane_include_layers.cmake), again whenever a source changes; the
# given targets wait for the check. The link check above cannot see an include: every library has
# the checkout on its include path, so a header of a higher folder compiles anywhere.
function(korvane_check_include_layers)
  cmake_parse_arguments(ARG "" "" "BEFORE" ${ARGN})
  set(sources)
  foreach(folder core platform speech settings dictation island assistant meetings capture tools ui
          app bench fuzz)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
         ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
  endforeach()
  set(source_list ${CMAKE_BINARY_DIR}/korvane_include_sources.txt)
  string(JOIN "\n" text ${sources})
  file(CONFIGURE OUTPUT ${source_list} CONTENT "${text}\n")
  set(script ${PROJECT_SOURCE_DIR}/cmake/korvane_include_layers.cmake)
  set(stamp ${CMAKE_BINARY_DIR}/korvane_include_layers.checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR} -DSOURCE_LIST=${source_list}
            -DSTAMP=${stamp} -P ${script}
    DEPENDS ${sources} ${source_list} ${script}
    COMMENT "Checking that every include keeps to the layers"
    VERBATIM)
  add_custom_target(korvane_include_layers_check DEPENDS ${stamp})
  foreach(target IN LISTS ARG_BEFORE)
    add_dependencies(${target} korvane_include_layers_check)
  endforeach()
  # The check itself, over a small tree with a known breach and one without.
  add_test(NAME include_layers_check
           COMMAND ${CMAKE_COMMAND} -DCHECKER=${script}
                   -DWORK=${CMAKE_BINARY_DIR}/include_layers_check_test
                   -P ${PROJECT_SOURCE_DIR}/cmake/korvane_include_layers_test.cmake)
endfunction()
