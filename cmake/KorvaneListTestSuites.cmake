# Run by CTest (see KorvaneTestSuites.cmake): lists the tests of one GoogleTest binary when the
# binary or its settings are newer than the last list, writes one add_test per suite (or per test) and includes
# them. A binary that is missing or cannot list its tests gets one entry that fails with why.

if(NOT EXISTS "${KORVANE_TEST_EXECUTABLE}")
  get_filename_component(_name "${KORVANE_TEST_EXECUTABLE}" NAME)
  add_test("${_name}_NOT_BUILT" "${KORVANE_TEST_EXECUTABLE}")
  return()
endif()

# Listed again when the binary or the way it is registered (this binary's settings) changed.
if(NOT EXISTS "${KORVANE_TESTS_FILE}"
   OR "${KORVANE_TEST_EXECUTABLE}" IS_NEWER_THAN "${KORVANE_TESTS_FILE}"
   OR "${KORVANE_TEST_SETTINGS}" IS_NEWER_THAN "${KORVANE_TESTS_FILE}")
  execute_process(
    COMMAND "${KORVANE_TEST_EXECUTABLE}" --gtest_list_tests
    WORKING_DIRECTORY "${KORVANE_TEST_WORKING_DIRECTORY}"
    TIMEOUT 60
    OUTPUT_VARIABLE _listing
    ERROR_VARIABLE _listing_errors
    RESULT_VARIABLE _listed)
  if(NOT _listed EQUAL 0)
    message(FATAL_ERROR "${KORVANE_TEST_EXECUTABLE} did not list its tests (${_listed}):\n${_listing}${_listing_errors}")
  endif()
  # Keep brackets and semicolons of parameter comments out of CMake's list handling.
  string(REPLACE ";" "," _listing "${_listing}")
  string(REPLACE "[" "(" _listing "${_listing}")
  string(REPLACE "]" ")" _listing "${_listing}")
  string(REPLACE "\n" ";" _lines "${_listing}")
  set(_content "")
  set(_suite "")
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE " *#.*" "" _line "${_line}")
    if(_line STREQUAL "")
      continue()
    endif()
    if(NOT _line MATCHES "^ ")
      string(REGEX REPLACE "\\.$" "" _suite "${_line}")
      set(_suite_added FALSE)
      continue()
    endif()
    string(STRIP "${_line}" _test)
    if(_suite MATCHES "^DISABLED_" OR _test MATCHES "^DISABLED_")
      continue()
    endif()
    list(FIND KORVANE_TEST_PER_TEST_SUITES "${_suite}" _per_test_suite)
    if(KORVANE_TEST_PER_TEST OR _per_test_suite GREATER -1)
      set(_name "${_suite}.${_test}")
      set(_filter "${_suite}.${_test}")
    elseif(_suite_added)
      continue()
    else()
      set(_name "${_suite}")
      set(_filter "${_suite}.*")
      set(_suite_added TRUE)
    endif()
    string(APPEND _content
      "add_test([==[${_name}]==] [==[${KORVANE_TEST_EXECUTABLE}]==] [==[--gtest_filter=${_filter}]==])\n"
      "set_tests_properties([==[${_name}]==] PROPERTIES WORKING_DIRECTORY [==[${KORVANE_TEST_WORKING_DIRECTORY}]==]")
    if(NOT KORVANE_TEST_ENVIRONMENT STREQUAL "")
      string(APPEND _content " ENVIRONMENT_MODIFICATION [==[${KORVANE_TEST_ENVIRONMENT}]==]")
    endif()
    if(KORVANE_TEST_COST GREATER 0)
      string(APPEND _content " COST ${KORVANE_TEST_COST}")
    endif()
    string(APPEND _content ")\n")
  endforeach()
  file(WRITE "${KORVANE_TESTS_FILE}" "${_content}")
endif()
include("${KORVANE_TESTS_FILE}")
