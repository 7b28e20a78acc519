# Helpers that keep each folder's CMakeLists.txt to a list of files.

# korvane_test_binary(<name> LIBS <lib>...): one GoogleTest binary for a folder, registered with CTest.
function(korvane_test_binary name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:offscreen;QT_QUICK_BACKEND=set:software")
endfunction()

# korvane_test(<binary> <file>): adds one test file to a folder's test binary.
function(korvane_test binary file)
  target_sources(${binary} PRIVATE ${file})
endfunction()
