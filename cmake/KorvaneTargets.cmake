# Helpers that keep each folder's CMakeLists.txt to a list of files.

# korvane_test_binary(<name> LIBS <lib>... [COST <n>]): one GoogleTest binary for a folder, registered
# with CTest. COST puts its tests early in a parallel run (CTest starts the costliest first), for
# tests long enough to stretch the run when they start last.
function(korvane_test_binary name)
  cmake_parse_arguments(ARG "" "COST" "LIBS" ${ARGN})
  add_executable(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  set(cost)
  if(ARG_COST)
    set(cost COST ${ARG_COST})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:offscreen;QT_QUICK_BACKEND=set:software"
      ${cost})
endfunction()

# korvane_test(<binary> <file>): adds one test file to a folder's test binary.
function(korvane_test binary file)
  target_sources(${binary} PRIVATE ${file})
endfunction()
