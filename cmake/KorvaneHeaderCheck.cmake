# korvane_check_headers(): called once, at the end of the top-level CMakeLists, when every target
# exists. Every header of the tree, product and test code (bench/ and fuzz/ are not built here),
# compiles on its own: each is the one include of a file generated for it, compiled apart, never
# in a batch, where the files before it would supply what it leaves out. It takes the options of
# the target whose folder holds it (a header of a `testing/` folder those of its folder's test
# binary), in an object library per such target, `<target>_headers`, that nothing links. So the
# build fails on a header that does not include what it uses, the way the include-layer check
# fails on one that includes what it may not, and a header compiles again only when it or a
# header it includes changes (the compiler cache keeps the rest). To keep the check cheap each
# file takes the precompiled standard library, nlohmann-json, GoogleTest and Qt headers its target
# takes; the project's own headers are always read as the header includes them, never from a
# precompiled header (the settings' precompiled header, which holds some, is not used here).

# _korvane_folder_owners(<class> <targets>): for each folder that holds sources of `targets`, the
# target with most sources there becomes `_korvane_<class>_owner_<folder id>` in the caller.
function(_korvane_folder_owners class targets)
  set(folders)
  foreach(target IN LISTS targets)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.(cpp|cc|c)$")
        continue()
      endif()
      if(NOT IS_ABSOLUTE ${source})
        set(source ${source_dir}/${source})
      endif()
      get_filename_component(folder ${source} DIRECTORY)
      string(MD5 id "${folder}")
      if(NOT DEFINED count_${id}_${target})
        set(count_${id}_${target} 0)
        list(APPEND targets_${id} ${target})
      endif()
      math(EXPR count_${id}_${target} "${count_${id}_${target}} + 1")
      list(APPEND folders ${id})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(id IN LISTS folders)
    set(best)
    set(most 0)
    foreach(target IN LISTS targets_${id})
      if(count_${id}_${target} GREATER most)
        set(best ${target})
        set(most ${count_${id}_${target}})
      endif()
    endforeach()
    set(_korvane_${class}_owner_${id} ${best} PARENT_SCOPE)
  endforeach()
endfunction()

# _korvane_nearest_target(<header> <targets> <out>): the target whose folder (SOURCE_DIR) is the
# nearest at or above the header's.
function(_korvane_nearest_target header targets out)
  set(best)
  set(best_length -1)
  foreach(target IN LISTS targets)
    get_target_property(dir ${target} SOURCE_DIR)
    string(LENGTH "${dir}/" length)
    string(SUBSTRING "${header}" 0 ${length} start)
    if(start STREQUAL "${dir}/" AND length GREATER best_length)
      set(best ${target})
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

function(korvane_check_headers)
  _korvane_targets_under(${PROJECT_SOURCE_DIR} targets)
  set(products)
  set(tests)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(target MATCHES "_tests$" AND type STREQUAL "EXECUTABLE")
      list(APPEND tests ${target})
    elseif(type MATCHES "^(STATIC|OBJECT)_LIBRARY$" AND NOT target MATCHES "_(testing|pch)$")
      list(APPEND products ${target})
    endif()
  endforeach()

  set(headers)
  foreach(folder core platform speech settings dictation island assistant meetings capture tools ui
          app)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND headers ${found})
  endforeach()
  # A header belongs to the target with most sources in the nearest folder at or above its own
  # that holds any: a test binary's for headers of `testing/` folders and test helpers.
  _korvane_folder_owners(product "${products}")
  _korvane_folder_owners(test "${tests}")
  set(owners)
  foreach(header IN LISTS headers)
    set(class product)
    if(header MATCHES "/testing/" OR header MATCHES "_test[^/]*\\.h$")
      set(class test)
    endif()
    get_filename_component(folder ${header} DIRECTORY)
    set(owner)
    while(NOT owner AND NOT folder STREQUAL PROJECT_SOURCE_DIR)
      string(MD5 id "${folder}")
      set(owner ${_korvane_${class}_owner_${id}})
      get_filename_component(folder ${folder} DIRECTORY)
    endwhile()
    if(NOT owner)
      # No sources at or above it (a folder's top header, its sources all in subfolders): the
      # target of the nearest folder.
      _korvane_nearest_target(${header} "${${class}s}" owner)
    endif()
    if(NOT owner)
      message(FATAL_ERROR "No target's folder holds ${header}: the header check cannot compile it")
    endif()
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
    set(unit ${CMAKE_BINARY_DIR}/header_check/${relative}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${relative}\"\n")
    list(APPEND owners ${owner})
    list(APPEND units_of_${owner} ${unit})
  endforeach()
  list(REMOVE_DUPLICATES owners)

  foreach(owner IN LISTS owners)
    set(check ${owner}_headers)
    add_library(${check} OBJECT ${units_of_${owner}})
    # The owner's options as its own files get them, its libraries' included: read from the
    # owner where its libraries are known (a folder's pkg-config targets are the folder's own).
    foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS INCLUDE_DIRECTORIES)
      set_property(TARGET ${check} PROPERTY ${property} "$<TARGET_PROPERTY:${owner},${property}>")
    endforeach()
    set_target_properties(${check} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    # Generated headers (the model schema's, the QML type registrations) are made first.
    add_dependencies(${check} ${owner})
    get_target_property(reused ${owner} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(own ${owner} PRECOMPILE_HEADERS)
    if(reused STREQUAL "korvane_settings_pch")
      target_precompile_headers(${check} REUSE_FROM korvane_service_pch)
    elseif(reused STREQUAL "korvane_settings_test_pch")
      target_precompile_headers(${check} REUSE_FROM korvane_test_pch)
    elseif(reused)
      target_precompile_headers(${check} REUSE_FROM ${reused})
    elseif(own)
      target_precompile_headers(${check} REUSE_FROM ${owner})
    elseif(NOT owner MATCHES "_(tests|views)$")
      # A service that precompiles nothing of its own (the ports) takes the services' header,
      # with its threads option.
      target_precompile_headers(${check} REUSE_FROM korvane_service_pch)
      target_compile_options(${check} PRIVATE -pthread)
    endif()
  endforeach()
endfunction()
