# Registers a GoogleTest binary with CTest one suite at a time: each CTest entry runs one test
# suite (every test of a TEST/TEST_F/TEST_P group) in one process. A sanitizer test binary takes
# half a second to a second and a half just to start, so a process per test spent more time
# starting binaries than running tests. PER_TEST keeps one process per test, for binaries whose
# tests are long enough that a suite in one process would stretch a parallel run (the journeys).
# The tests are listed when CTest runs, from the binary as it is then (as gtest_discover_tests'
# PRE_TEST mode does), so that adding a test needs no new configure.

set(_korvane_suites_script "${CMAKE_CURRENT_LIST_DIR}/KorvaneListTestSuites.cmake")

# korvane_discover_test_suites(<target> [PER_TEST] [COST <n>] [PER_TEST_SUITES <suite>...]
#                              [ENVIRONMENT_MODIFICATION <list>])
function(korvane_discover_test_suites target)
  cmake_parse_arguments(ARG "PER_TEST" "COST" "ENVIRONMENT_MODIFICATION;PER_TEST_SUITES" ${ARGN})
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  set(per_test 0)
  if(ARG_PER_TEST)
    set(per_test 1)
  endif()
  set(cost 0)
  if(ARG_COST)
    set(cost ${ARG_COST})
  endif()
  file(GENERATE OUTPUT "${base}_suites_include.cmake" CONTENT
"set(KORVANE_TEST_EXECUTABLE [==[$<TARGET_FILE:${target}>]==])
set(KORVANE_TESTS_FILE [==[${base}_suites.cmake]==])
set(KORVANE_TEST_WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(KORVANE_TEST_SETTINGS [==[${base}_suites_include.cmake]==])
set(KORVANE_TEST_PER_TEST ${per_test})
set(KORVANE_TEST_PER_TEST_SUITES [==[${ARG_PER_TEST_SUITES}]==])
set(KORVANE_TEST_COST ${cost})
set(KORVANE_TEST_ENVIRONMENT [==[${ARG_ENVIRONMENT_MODIFICATION}]==])
include([==[${_korvane_suites_script}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_suites_include.cmake")
endfunction()
