# Run by CTest (see KorvaneTestSuites.cmake): lists the tests of one GoogleTest binary when the
# binary or its settings are newer than the last lists, writes its CTest entries and includes them.
# Two lists are written: the grouped one, where the binary's quick suites share a few processes
# (shards), and one with a process per suite, included when KORVANE_TEST_SUITES_APART is set (as
# scripts/run-tests sets it for -R, so that a suite is picked by its name). A binary that is
# missing or cannot list its tests gets one entry that fails with why.

if(NOT EXISTS "${KORVANE_TEST_EXECUTABLE}")
  get_filename_component(_name "${KORVANE_TEST_EXECUTABLE}" NAME)
  add_test("${_name}_NOT_BUILT" "${KORVANE_TEST_EXECUTABLE}")
  return()
endif()

set(_apart_file "${KORVANE_TESTS_FILE}.apart")

# Appends to `content` one CTest entry named `name` that runs the tests of `filter`; `suite` is
# the suite of a one-test entry (its cost is the suite's unless the test has its own).
macro(_korvane_add_entry content name filter suite)
  set(_entry_cost ${KORVANE_TEST_COST})
  if(DEFINED "_cost_${name}")
    set(_entry_cost ${_cost_${name}})
  elseif(NOT "${suite}" STREQUAL "" AND DEFINED "_cost_${suite}")
    set(_entry_cost ${_cost_${suite}})
  endif()
  string(APPEND ${content}
    "add_test([==[${name}]==] [==[${KORVANE_TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${KORVANE_TEST_WORKING_DIRECTORY}]==]")
  if(NOT KORVANE_TEST_ENVIRONMENT STREQUAL "")
    string(APPEND ${content} " ENVIRONMENT_MODIFICATION [==[${KORVANE_TEST_ENVIRONMENT}]==]")
  endif()
  if(_entry_cost GREATER 0)
    string(APPEND ${content} " COST ${_entry_cost}")
  endif()
  string(APPEND ${content} ")\n")
endmacro()

# Lists the binary's tests and writes both lists. A function, for a scope of its own: CTest runs
# the scripts of every binary in one scope.
function(_korvane_write_test_lists)
  # The costs the binary gives some of its entries, each as _cost_<name>.
  set(_cost_names "")
  set(_cost_words ${KORVANE_TEST_COSTS})
  while(_cost_words)
    list(POP_FRONT _cost_words _cost_name _cost_seconds)
    list(APPEND _cost_names "${_cost_name}")
    set("_cost_${_cost_name}" ${_cost_seconds})
  endwhile()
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
  # The suites in the binary's order, each with its tests (_tests_<suite>).
  set(_suites "")
  set(_suite "")
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE " *#.*" "" _line "${_line}")
    if(_line STREQUAL "")
      continue()
    endif()
    if(NOT _line MATCHES "^ ")
      string(REGEX REPLACE "\\.$" "" _suite "${_line}")
      continue()
    endif()
    string(STRIP "${_line}" _test)
    if(_suite MATCHES "^DISABLED_" OR _test MATCHES "^DISABLED_")
      continue()
    endif()
    if(NOT DEFINED "_tests_${_suite}")
      list(APPEND _suites "${_suite}")
      set("_tests_${_suite}" "")
    endif()
    list(APPEND "_tests_${_suite}" "${_test}")
  endforeach()

  get_filename_component(_binary "${KORVANE_TEST_EXECUTABLE}" NAME)
  set(_grouped "")
  set(_apart "")
  set(_shard_count ${KORVANE_TEST_SHARDS})
  foreach(_suite IN LISTS _suites)
    list(FIND KORVANE_TEST_PER_TEST_SUITES "${_suite}" _per_test_suite)
    if(KORVANE_TEST_PER_TEST OR _per_test_suite GREATER -1)
      foreach(_test IN LISTS "_tests_${_suite}")
        _korvane_add_entry(_grouped "${_suite}.${_test}" "${_suite}.${_test}" "${_suite}")
        _korvane_add_entry(_apart "${_suite}.${_test}" "${_suite}.${_test}" "${_suite}")
      endforeach()
      continue()
    endif()
    _korvane_add_entry(_apart "${_suite}" "${_suite}.*" "")
    list(FIND KORVANE_TEST_OWN_PROCESS_SUITES "${_suite}" _own_process)
    if(_own_process GREATER -1 OR _shard_count LESS 1)
      _korvane_add_entry(_grouped "${_suite}" "${_suite}.*" "")
      continue()
    endif()
    # A suite's shard follows from its name alone: adding or removing a suite moves no other.
    string(MD5 _hash "${_suite}")
    string(SUBSTRING "${_hash}" 0 7 _hash)
    math(EXPR _shard "0x${_hash} % ${_shard_count}")
    if(DEFINED "_shard_filter_${_shard}")
      string(APPEND "_shard_filter_${_shard}" ":${_suite}.*")
    else()
      set("_shard_filter_${_shard}" "${_suite}.*")
    endif()
  endforeach()
  foreach(_suite IN LISTS KORVANE_TEST_OWN_PROCESS_SUITES)
    if(NOT DEFINED "_tests_${_suite}")
      message(WARNING "${_binary} has no suite ${_suite} to run in a process of its own")
    endif()
  endforeach()
  # A name for a cost is a shard, a suite or a suite's test.
  foreach(_name IN LISTS _cost_names)
    if(_name MATCHES "^${_binary}\\.shard[0-9]+of[0-9]+$")
      continue()
    endif()
    set(_name_suite "${_name}")
    set(_found 0)
    string(FIND "${_name}" "." _dot)
    if(_dot GREATER -1)
      string(SUBSTRING "${_name}" 0 ${_dot} _name_suite)
      math(EXPR _after "${_dot} + 1")
      string(SUBSTRING "${_name}" ${_after} -1 _name_test)
      list(FIND "_tests_${_name_suite}" "${_name_test}" _found)
    endif()
    if(NOT DEFINED "_tests_${_name_suite}" OR _found LESS 0)
      message(WARNING "${_binary} has no suite or test ${_name} to give a cost")
    endif()
  endforeach()
  if(_shard_count GREATER 0)
    math(EXPR _last_shard "${_shard_count} - 1")
    foreach(_shard RANGE ${_last_shard})
      if(DEFINED "_shard_filter_${_shard}")
        math(EXPR _number "${_shard} + 1")
        _korvane_add_entry(_grouped "${_binary}.shard${_number}of${_shard_count}"
                           "${_shard_filter_${_shard}}" "")
      endif()
    endforeach()
  endif()
  file(WRITE "${_apart_file}" "${_apart}")
  file(WRITE "${KORVANE_TESTS_FILE}" "${_grouped}")
endfunction()

# Listed again when the binary or the way it is registered (this binary's settings) changed.
if(NOT EXISTS "${KORVANE_TESTS_FILE}" OR NOT EXISTS "${_apart_file}"
   OR "${KORVANE_TEST_EXECUTABLE}" IS_NEWER_THAN "${KORVANE_TESTS_FILE}"
   OR "${KORVANE_TEST_SETTINGS}" IS_NEWER_THAN "${KORVANE_TESTS_FILE}")
  _korvane_write_test_lists()
endif()
if("$ENV{KORVANE_TEST_SUITES_APART}")
  include("${_apart_file}")
else()
  include("${KORVANE_TESTS_FILE}")
endif()
