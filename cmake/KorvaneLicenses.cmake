# korvane_collect_licenses(<output folder> <list variable>): writes one UTF-8 text file per
# open-source component the program uses, named "<component>.txt", from the components' own
# licence files as installed on this machine: the Debian package's copyright file (followed by the
# standard text it refers to under /usr/share/common-licenses, where the component's licence is
# one of those) or the npm package's LICENSE. Nothing is typed by hand. Runs at configure time and
# again whenever one of the source files changes. The names must match the program's list of
# credited components (app/about/acknowledgements/bundled_license.cpp); a missing source file stops
# the configuration.
#
# Each entry: <component name>|<licence source file>|<standard licence appended, or empty>.
set(KORVANE_LICENSE_SOURCES
  "Tamberlune||Apache-2.0"
  "JSON for Modern C++|/usr/share/doc/nlohmann-json3-dev/copyright|"
  "Qt|/usr/share/doc/qt6-base-dev/copyright|LGPL-3"
  "libcurl|/usr/share/doc/libcurl4-openssl-dev/copyright|"
  "OpenSSL|/usr/share/doc/libssl-dev/copyright|Apache-2.0"
  "ICU|/usr/share/doc/libicu-dev/copyright|"
  "Unicode CLDR|/usr/share/doc/libicu-dev/copyright|"
  "fmt|/usr/share/doc/libfmt-dev/copyright|"
  "libuuid|/usr/share/doc/uuid-dev/copyright|"
  "libsystemd|/usr/share/doc/libsystemd-dev/copyright|LGPL-2.1"
  "libsecret|/usr/share/doc/libsecret-1-dev/copyright|LGPL-2.1"
  "libsndfile|/usr/share/doc/libsndfile1-dev/copyright|LGPL-2.1"
  "libsoxr|/usr/share/doc/libsoxr-dev/copyright|LGPL-2.1"
  "KISS FFT|/usr/share/doc/libkissfft-dev/copyright|"
  "OpenBLAS|/usr/share/doc/libopenblas-dev/copyright|"
  "llama.cpp|${PROJECT_SOURCE_DIR}/node_modules/@node-llama-cpp/linux-x64/LICENSE|"
  "Tabler Icons|${PROJECT_SOURCE_DIR}/node_modules/@tabler/icons/LICENSE|"
  "Mermaid|${PROJECT_SOURCE_DIR}/node_modules/mermaid/LICENSE|"
  "Noto Fonts|/usr/share/doc/fonts-noto-core/copyright|"
  "JetBrains Mono|/usr/share/doc/fonts-jetbrains-mono/copyright|"
)

function(korvane_collect_licenses output_folder out_files)
  file(MAKE_DIRECTORY "${output_folder}")
  set(written)
  foreach(entry IN LISTS KORVANE_LICENSE_SOURCES)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 name)
    list(GET fields 1 source)
    list(GET fields 2 standard)
    set(text "")
    foreach(path IN ITEMS "${source}" "/usr/share/common-licenses/${standard}")
      if(path STREQUAL "" OR path STREQUAL "/usr/share/common-licenses/")
        continue()
      endif()
      if(NOT EXISTS "${path}")
        message(FATAL_ERROR "The licence of ${name} is missing: ${path} (run scripts/bootstrap)")
      endif()
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
      file(READ "${path}" part)
      if(NOT text STREQUAL "")
        string(APPEND text "\n\n")
      endif()
      string(APPEND text "${part}")
    endforeach()
    set(target "${output_folder}/${name}.txt")
    # Rewritten only when the text changed, so that an unchanged licence does not rebuild resources.
    set(old "")
    if(EXISTS "${target}")
      file(READ "${target}" old)
    endif()
    if(NOT old STREQUAL text)
      file(WRITE "${target}" "${text}")
    endif()
    list(APPEND written "${target}")
  endforeach()
  set(${out_files} "${written}" PARENT_SCOPE)
endfunction()
