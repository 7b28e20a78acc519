# Helpers that keep each folder's CMakeLists.txt to a list of files.

include(${CMAKE_CURRENT_LIST_DIR}/KorvaneTestSuites.cmake)

option(KORVANE_TEST_PCH "Precompile GoogleTest and the standard library for every test binary" ON)

# The headers every test binary precompiles.
set(KORVANE_TEST_PCH_HEADERS
  <gmock/gmock.h> <gtest/gtest.h> <algorithm> <chrono> <cstdint> <filesystem> <functional> <map>
  <memory> <optional> <string> <string_view> <utility> <vector>)

# korvane_test_binary(<name> LIBS <lib>... [COST <n>] [COSTS <name> <n>...] [PER_TEST]
#                     [PER_TEST_SUITES <suite>...] [SHARDS <n>] [OWN_PROCESS_SUITES <suite>...]):
# one GoogleTest binary for a folder, registered with CTest in shards of quick suites
# (KorvaneTestSuites.cmake; SHARDS of them, the default unless given; OWN_PROCESS_SUITES run a
# process per suite, PER_TEST and PER_TEST_SUITES one per test). Its files share one precompiled
# header of GoogleTest, GoogleMock and the standard library, which every batch of test files parses
# otherwise (no Qt: service tests have no Qt include folders). COST (every entry's) and COSTS (some entries' own, by suite, test or
# shard name) are about the seconds an entry takes: on a fresh checkout CTest starts the costliest
# first, so that a long test is not left running alone at the end of a parallel run.
function(korvane_test_binary name)
  cmake_parse_arguments(ARG "PER_TEST" "COST;SHARDS"
                        "LIBS;COSTS;PER_TEST_SUITES;OWN_PROCESS_SUITES" ${ARGN})
  add_executable(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  if(KORVANE_TEST_PCH)
    target_precompile_headers(${name} PRIVATE ${KORVANE_TEST_PCH_HEADERS})
    set_property(GLOBAL APPEND PROPERTY KORVANE_TEST_BINARIES ${name})
  endif()
  set(per_test)
  if(ARG_PER_TEST)
    set(per_test PER_TEST)
  endif()
  set(cost)
  if(ARG_COST)
    set(cost COST ${ARG_COST})
  endif()
  set(shards)
  if(DEFINED ARG_SHARDS)
    set(shards SHARDS ${ARG_SHARDS})
  endif()
  korvane_discover_test_suites(${name} ${per_test} ${cost} ${shards} COSTS ${ARG_COSTS}
    PER_TEST_SUITES ${ARG_PER_TEST_SUITES} OWN_PROCESS_SUITES ${ARG_OWN_PROCESS_SUITES}
    ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:offscreen;QT_QUICK_BACKEND=set:software")
endfunction()

# _korvane_add_pch_holder(<name> STATIC|EXECUTABLE <sharers>): adds the small target, of one empty
# source, that builds a precompiled header several targets share.
function(_korvane_add_pch_holder name kind sharers)
  set(source ${CMAKE_BINARY_DIR}/${name}.cpp)
  # Written only when it differs, so that configuring again leaves the holder built.
  file(CONFIGURE OUTPUT ${source} CONTENT "// Builds the precompiled header that ${sharers} share.\n")
  if(kind STREQUAL "EXECUTABLE")
    add_executable(${name} ${source})
  else()
    add_library(${name} ${kind} ${source})
  endif()
endfunction()

# The standard headers nearly all the services' files include, and nlohmann-json.
set(KORVANE_SERVICE_PCH_HEADERS
  <nlohmann/json.hpp> <algorithm> <chrono> <cstdint> <filesystem> <functional> <map> <memory>
  <mutex> <optional> <set> <span> <string> <string_view> <utility> <vector>)

# korvane_precompile_std(<target>...): called once, for the libraries of plain C++ (the
# services): they share one precompiled header of the standard headers nearly all their files
# include and nlohmann-json, which each of their batches parses otherwise. It is built once, for a
# small library of its own, instead of once for each (about 5 CPU-seconds each under the
# sanitizers). The compilers refuse a precompiled header whose code options differ from its
# user's, so the header and the services all compile with POSIX threads (-pthread, which some
# take from the libraries they link).
function(korvane_precompile_std)
  _korvane_add_pch_holder(korvane_service_pch STATIC "the services")
  target_link_libraries(korvane_service_pch PRIVATE nlohmann_json::nlohmann_json)
  target_compile_options(korvane_service_pch PRIVATE -pthread)
  target_precompile_headers(korvane_service_pch PRIVATE ${KORVANE_SERVICE_PCH_HEADERS})
  foreach(target IN LISTS ARGN)
    target_precompile_headers(${target} REUSE_FROM korvane_service_pch)
    target_compile_options(${target} PRIVATE -pthread)
  endforeach()
endfunction()

# korvane_precompile_settings(<target>...): called once, for the services above the settings
# (in place of korvane_precompile_std). Nearly every batch of theirs includes
# `settings/app_settings.h`, which brings every settings group, their stored forms and the
# platform's stored values, and parsed it again; they share one precompiled header of the
# services' standard headers, the settings and the core headers most of their files include
# (the logger, `Result`, `Observable`), built once for a small library of its own, with the same
# options as theirs. A change to one of those headers compiles these services' every batch
# again, where it compiled most of them before.
function(korvane_precompile_settings)
  _korvane_add_pch_holder(korvane_settings_pch STATIC "the services above the settings")
  target_link_libraries(korvane_settings_pch PRIVATE core platform_ports)
  target_compile_options(korvane_settings_pch PRIVATE -pthread)
  target_precompile_headers(korvane_settings_pch PRIVATE ${KORVANE_SERVICE_PCH_HEADERS}
    ${PROJECT_SOURCE_DIR}/core/logger.h ${PROJECT_SOURCE_DIR}/core/result.h
    ${PROJECT_SOURCE_DIR}/core/observable.h ${PROJECT_SOURCE_DIR}/settings/app_settings.h)
  foreach(target IN LISTS ARGN)
    target_precompile_headers(${target} REUSE_FROM korvane_settings_pch)
    target_compile_options(${target} PRIVATE -pthread)
  endforeach()
endfunction()

# korvane_precompile_qt(<target> [TESTS]): precompiles the Qt headers that nearly every file of a
# view library includes (QObject, the QML registration macros, QtQuick's item and window), which
# each of its batches and its moc compilation parse otherwise; TESTS adds QtTest's, for a view
# test binary that links Qt6::Test (beside the GoogleTest and standard headers every test binary
# precompiles). Services precompile no Qt (KorvaneLayers.cmake checks it).
function(korvane_precompile_qt target)
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  target_precompile_headers(${target} PRIVATE
    <QObject> <QString> <QList> <QUrl> <QColor> <QImage> <QQmlEngine> <QQuickItem> <QQuickWindow>
    <QtQml/qqmlregistration.h>)
  if(ARG_TESTS)
    target_precompile_headers(${target} PRIVATE <QSignalSpy> <QTest>)
  endif()
endfunction()

# korvane_test(<binary> <file>): adds one test file to a folder's test binary.
function(korvane_test binary file)
  target_sources(${binary} PRIVATE ${file})
endfunction()

# korvane_add_qml_module(<target> <qt_add_qml_module arguments>...): qt_add_qml_module, for a
# folder whose views sit in subfolders by page or window. In the module its QML files stand side
# by side (one qrc folder and one qmldir, each file under its own name), so a view is found by
# its module and file name wherever its folder is, and moving a view between folders changes no
# URL and no import. The type registrations Qt generates include each C++ type's header by its
# file name alone, and Qt puts only the module's top folder on the library's include path for
# them (QTBUG-93443): its subfolders (read when the build is configured, as the lists are) join it
# there, privately, so that the registrations stay in their batch. Sources include by folder path
# all the same.
macro(korvane_add_qml_module target)
  cmake_parse_arguments(_korvane_qml "" "" "QML_FILES" ${ARGN})
  foreach(_korvane_qml_file IN LISTS _korvane_qml_QML_FILES)
    get_filename_component(_korvane_qml_name ${_korvane_qml_file} NAME)
    if(NOT _korvane_qml_name STREQUAL _korvane_qml_file)
      set_source_files_properties(${_korvane_qml_file} PROPERTIES
                                  QT_RESOURCE_ALIAS ${_korvane_qml_name})
    endif()
  endforeach()
  qt_add_qml_module(${target} ${ARGN})
  file(GLOB_RECURSE _korvane_qml_headers RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(_korvane_qml_folders)
  foreach(_korvane_qml_header IN LISTS _korvane_qml_headers)
    get_filename_component(_korvane_qml_folder ${_korvane_qml_header} DIRECTORY)
    if(_korvane_qml_folder AND NOT _korvane_qml_folder MATCHES "(^|/)testing(/|$)")
      list(APPEND _korvane_qml_folders ${CMAKE_CURRENT_SOURCE_DIR}/${_korvane_qml_folder})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _korvane_qml_folders)
  target_include_directories(${target} PRIVATE ${_korvane_qml_folders})
endmacro()

# korvane_compile_qml_to_bytecode_only(): called once, at the end of the top-level CMakeLists,
# when every QML module exists. The sanitizer build's modules compile their QML ahead of time to
# bytecode only, without the C++ that qmlcachegen also writes for the bindings it can type: that
# C++ took about half of the QML cache's build time (generating and compiling it under the
# sanitizers) and bought the tests no speed, as it runs unoptimised there. The program and the
# screenshots, built without the sanitizers, keep it.
function(korvane_compile_qml_to_bytecode_only)
  if(NOT KORVANE_SANITIZE)
    return()
  endif()
  _korvane_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(uri ${target} QT_QML_MODULE_URI)
    if(uri)
      set_property(TARGET ${target} APPEND PROPERTY QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    endif()
  endforeach()
endfunction()

# korvane_share_test_pch(): called once, at the end of the top-level CMakeLists, when every test
# binary exists. The test binaries that precompile only GoogleTest, GoogleMock and the standard
# library (not Qt's headers too) use one precompiled header, built once for a small program of
# its own, instead of each building the same one (about 5 CPU-seconds each under the sanitizers).
# Those of them that link the settings harness (`settings_testing`), whose batches nearly all
# include it and with it every settings group, share a second one that adds the harness,
# nlohmann-json and the logger. clang refuses a precompiled header whose code options differ
# from its user's, so the headers and every binary that shares them compile position-independent
# code (-fPIC, which those that link Qt take from it) with POSIX threads (-pthread, which some
# take from the libraries they link).
function(korvane_share_test_pch)
  get_property(binaries GLOBAL PROPERTY KORVANE_TEST_BINARIES)
  if(NOT binaries)
    return()
  endif()
  _korvane_add_pch_holder(korvane_test_pch EXECUTABLE "the test binaries")
  target_link_libraries(korvane_test_pch PRIVATE GTest::gmock GTest::gtest_main)
  target_precompile_headers(korvane_test_pch PRIVATE ${KORVANE_TEST_PCH_HEADERS})
  target_compile_options(korvane_test_pch PRIVATE -fPIC -pthread)
  _korvane_add_pch_holder(korvane_settings_test_pch EXECUTABLE
                          "the test binaries that link the settings harness")
  target_link_libraries(korvane_settings_test_pch PRIVATE settings_testing GTest::gmock
                        GTest::gtest_main)
  target_precompile_headers(korvane_settings_test_pch PRIVATE ${KORVANE_TEST_PCH_HEADERS}
    <nlohmann/json.hpp> ${PROJECT_SOURCE_DIR}/core/logger.h
    ${PROJECT_SOURCE_DIR}/settings/testing/settings_fixture.h)
  target_compile_options(korvane_settings_test_pch PRIVATE -fPIC -pthread)
  foreach(binary IN LISTS binaries)
    get_target_property(headers ${binary} PRECOMPILE_HEADERS)
    if(headers STREQUAL KORVANE_TEST_PCH_HEADERS)
      set_property(TARGET ${binary} PROPERTY PRECOMPILE_HEADERS)
      get_target_property(libs ${binary} LINK_LIBRARIES)
      if(settings_testing IN_LIST libs)
        target_precompile_headers(${binary} REUSE_FROM korvane_settings_test_pch)
      else()
        target_precompile_headers(${binary} REUSE_FROM korvane_test_pch)
      endif()
      target_compile_options(${binary} PRIVATE -fPIC -pthread)
    endif()
  endforeach()
endfunction()
