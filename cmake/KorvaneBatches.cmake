# Batched compilation (CMake's unity build): each target's sources are compiled a batch at a time,
# so that the headers a batch shares are parsed once and the inline code they bring (the standard
# library's templates, GoogleTest, nlohmann-json, the project's own headers) is generated once per
# batch instead of once per file. Under the sanitizers most of a file's cost is that generated code.
#
# A file in a batch sees what the files before it declared at file scope, anonymous namespaces
# included, so names local to a file must be distinct within its target (a batch takes the
# target's sources in their listed order, across its subfolders). Files that include
# Xlib, GLib, PulseAudio or libsecret headers, whose macros (None, Bool, Status, True, FALSE, ...)
# would rename the code after them, are compiled on their own: korvane_keep_macro_units_apart()
# finds them.

option(KORVANE_UNITY "Compile each target's sources in batches" ON)
# 32 files a batch in place of 16 take the cold sanitizer test build about 15 % less processor
# time, and a changed file's batch about a tenth longer to compile again.
set(KORVANE_UNITY_BATCH_SIZE 32 CACHE STRING "Sources per batch in the batched build")
if(KORVANE_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${KORVANE_UNITY_BATCH_SIZE})
endif()

# System headers whose macros must not reach the code of other files.
set(_korvane_macro_header_regex
    "#[ \t]*include[ \t]*<(X11/|glib|gio/|gobject/|atspi/|pulse/|dbus/|libsecret/|pocketsphinx|sphinxbase/|systemd/)")
# Headers under those folders that define only names of their own: the keysym tables define
# XK_* and XF86XK_* constants and nothing else (XF86keysym.h undefines its one helper, _EVDEVK,
# at its end), so a file that needs only key names stays in its batch.
set(_korvane_harmless_header_regex
    "#[ \t]*include[ \t]*<X11/(keysym|keysymdef|XF86keysym)\\.h>")

# Sets `out` to the project headers under `root` that include a macro header, directly or through
# another project header.
function(_korvane_macro_project_headers root out)
  file(GLOB_RECURSE headers RELATIVE ${root} ${root}/*.h)
  list(FILTER headers EXCLUDE REGEX "^(build|node_modules)")
  set(found)
  set(includes_of)
  foreach(header IN LISTS headers)
    file(STRINGS ${root}/${header} lines REGEX "^#[ \t]*include")
    list(FILTER lines EXCLUDE REGEX "${_korvane_harmless_header_regex}")
    string(REGEX MATCH "${_korvane_macro_header_regex}" direct "${lines}")
    if(direct)
      list(APPEND found ${header})
    endif()
    set(_includes_${header} "${lines}" PARENT_SCOPE)
    set(_includes_${header} "${lines}")
  endforeach()
  # Grow the set until no header includes one of it.
  set(grown TRUE)
  while(grown)
    set(grown FALSE)
    foreach(header IN LISTS headers)
      if(header IN_LIST found)
        continue()
      endif()
      foreach(known IN LISTS found)
        string(FIND "${_includes_${header}}" "\"${known}\"" at)
        if(at GREATER_EQUAL 0)
          list(APPEND found ${header})
          set(grown TRUE)
          break()
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Collects every target defined under `directory` into `out`.
function(_korvane_targets_under directory out)
  get_directory_property(targets DIRECTORY ${directory} BUILDSYSTEM_TARGETS)
  get_directory_property(children DIRECTORY ${directory} SUBDIRECTORIES)
  foreach(child IN LISTS children)
    _korvane_targets_under(${child} child_targets)
    list(APPEND targets ${child_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# korvane_keep_macro_units_apart([ROOT <dir>]): called once, at the end of a project's top-level
# CMakeLists, when every target exists. Every source that includes a macro header, directly or
# through a project header under ROOT (the project's own folder unless given), is compiled on its
# own.
function(korvane_keep_macro_units_apart)
  if(NOT KORVANE_UNITY)
    return()
  endif()
  cmake_parse_arguments(arg "" "ROOT" "" ${ARGN})
  if(NOT arg_ROOT)
    set(arg_ROOT ${PROJECT_SOURCE_DIR})
  endif()
  _korvane_macro_project_headers(${arg_ROOT} project_headers)
  _korvane_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "\\.(cpp|cc|c)$" OR source MATCHES "^\\$<")
        continue()
      endif()
      if(IS_ABSOLUTE ${source})
        set(path ${source})
      else()
        set(path ${source_dir}/${source})
      endif()
      if(NOT EXISTS ${path})
        continue()
      endif()
      file(STRINGS ${path} lines REGEX "^#[ \t]*include")
      list(FILTER lines EXCLUDE REGEX "${_korvane_harmless_header_regex}")
      string(REGEX MATCH "${_korvane_macro_header_regex}" direct "${lines}")
      set(apart FALSE)
      if(direct)
        set(apart TRUE)
      else()
        foreach(header IN LISTS project_headers)
          string(FIND "${lines}" "\"${header}\"" at)
          if(at GREATER_EQUAL 0)
            set(apart TRUE)
            break()
          endif()
        endforeach()
      endif()
      if(apart)
        set_source_files_properties(${path} TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endforeach()
endfunction()
