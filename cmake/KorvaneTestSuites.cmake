# Registers a GoogleTest binary with CTest. A sanitizer test binary takes half a second to a
# second and a half just to start, so a process per test spent more time starting binaries than
# running tests, and a process per suite (every test of a TEST/TEST_F/TEST_P group) still spent
# nearly a third of the tests' processor time on it. So the binary's quick suites share SHARDS
# processes (a suite's shard follows from its name), while the suites named in OWN_PROCESS_SUITES
# (slow ones, which would stretch a parallel run at the end of a shard, and those that need a
# process of their own) each keep one. PER_TEST keeps one process per test, for binaries whose
# tests are long enough that a suite in one process would stretch a parallel run (the journeys),
# and PER_TEST_SUITES for the suites named. With KORVANE_TEST_SUITES_APART set in its environment
# (scripts/run-tests sets it for -R), CTest lists a process per suite instead, each named after
# its suite, so that `-R` picks suites by name.
# On a fresh checkout CTest has no timings of its own yet (Testing/Temporary/CTestCostData.txt)
# and starts the tests by their COST, the costliest first, else in list order: COST gives every
# entry of the binary one cost, and COSTS gives some their own, as pairs of a name and about the
# seconds the entry takes in a whole run. A name is a suite (its entry, or each of its tests'
# entries), a test (Suite.Test) or a shard (<binary>.shard2of4), so that the longest entries start
# first and none is left running alone at the end of the run.
# The tests are listed when CTest runs, from the binary as it is then (as gtest_discover_tests'
# PRE_TEST mode does), so that adding a test needs no new configure.

set(KORVANE_TEST_SHARDS 4 CACHE STRING
    "Processes a test binary's quick suites share (0: a process per suite)")
set(_korvane_suites_script "${CMAKE_CURRENT_LIST_DIR}/KorvaneListTestSuites.cmake")

# korvane_discover_test_suites(<target> [PER_TEST] [COST <n>] [COSTS <name> <n>...] [SHARDS <n>]
#                              [PER_TEST_SUITES <suite>...] [OWN_PROCESS_SUITES <suite>...]
#                              [ENVIRONMENT_MODIFICATION <list>])
function(korvane_discover_test_suites target)
  cmake_parse_arguments(ARG "PER_TEST" "COST;SHARDS"
                        "COSTS;ENVIRONMENT_MODIFICATION;PER_TEST_SUITES;OWN_PROCESS_SUITES" ${ARGN})
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  set(per_test 0)
  if(ARG_PER_TEST)
    set(per_test 1)
  endif()
  set(cost 0)
  if(ARG_COST)
    set(cost ${ARG_COST})
  endif()
  list(LENGTH ARG_COSTS cost_words)
  math(EXPR odd "${cost_words} % 2")
  if(odd)
    message(FATAL_ERROR "${target}: COSTS takes pairs of a name and its seconds: ${ARG_COSTS}")
  endif()
  set(shards ${KORVANE_TEST_SHARDS})
  if(DEFINED ARG_SHARDS)
    set(shards ${ARG_SHARDS})
  endif()
  file(GENERATE OUTPUT "${base}_suites_include.cmake" CONTENT
"set(KORVANE_TEST_EXECUTABLE [==[$<TARGET_FILE:${target}>]==])
set(KORVANE_TESTS_FILE [==[${base}_suites.cmake]==])
set(KORVANE_TEST_WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(KORVANE_TEST_SETTINGS [==[${base}_suites_include.cmake]==])
set(KORVANE_TEST_PER_TEST ${per_test})
set(KORVANE_TEST_PER_TEST_SUITES [==[${ARG_PER_TEST_SUITES}]==])
set(KORVANE_TEST_COST ${cost})
set(KORVANE_TEST_COSTS [==[${ARG_COSTS}]==])
set(KORVANE_TEST_SHARDS ${shards})
set(KORVANE_TEST_OWN_PROCESS_SUITES [==[${ARG_OWN_PROCESS_SUITES}]==])
set(KORVANE_TEST_ENVIRONMENT [==[${ARG_ENVIRONMENT_MODIFICATION}]==])
include([==[${_korvane_suites_script}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_suites_include.cmake")
endfunction()
