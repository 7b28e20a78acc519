# Helpers that keep each folder's CMakeLists.txt to a list of files.

include(${CMAKE_CURRENT_LIST_DIR}/KorvaneTestSuites.cmake)

option(KORVANE_TEST_PCH "Precompile GoogleTest and the standard library for every test binary" ON)

# korvane_test_binary(<name> LIBS <lib>... [COST <n>] [PER_TEST] [PER_TEST_SUITES <suite>...]): one
# GoogleTest binary for a folder, registered with CTest a suite at a time (KorvaneTestSuites.cmake;
# PER_TEST and PER_TEST_SUITES run those tests one per process). Its files share one precompiled header of GoogleTest, GoogleMock and the standard
# library, which every batch of test files parses otherwise (no Qt: service tests have no Qt include
# folders). COST puts its tests early in a parallel run (CTest starts the costliest first), for tests
# long enough to stretch the run when they start last.
function(korvane_test_binary name)
  cmake_parse_arguments(ARG "PER_TEST" "COST" "LIBS;PER_TEST_SUITES" ${ARGN})
  add_executable(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  if(KORVANE_TEST_PCH)
    target_precompile_headers(${name} PRIVATE
      <gmock/gmock.h> <gtest/gtest.h> <algorithm> <chrono> <cstdint> <filesystem> <functional> <map>
      <memory> <optional> <string> <string_view> <utility> <vector>)
  endif()
  set(per_test)
  if(ARG_PER_TEST)
    set(per_test PER_TEST)
  endif()
  set(cost)
  if(ARG_COST)
    set(cost COST ${ARG_COST})
  endif()
  korvane_discover_test_suites(${name} ${per_test} ${cost}
    PER_TEST_SUITES ${ARG_PER_TEST_SUITES}
    ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:offscreen;QT_QUICK_BACKEND=set:software")
endfunction()

# korvane_test(<binary> <file>): adds one test file to a folder's test binary.
function(korvane_test binary file)
  target_sources(${binary} PRIVATE ${file})
endfunction()
