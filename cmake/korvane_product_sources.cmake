# cmake -DSOURCE_LIST=<file> -DSTAMP=<file> -P <this file>
# Fails when a product source (any source of the tree but tests, testing/ folders, bench/ and
# fuzz/) includes a header under a testing/ folder or names the korvane::testing namespace: test
# code reaches the program only through such a path, whether or not it is a library to link.
file(STRINGS "${SOURCE_LIST}" sources)
set(breaches)
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "testing")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "#[ \t]*include[ \t]*\"[^\"]*testing/"
       OR code MATCHES "(^|[^A-Za-z0-9_])testing::"
       OR code MATCHES "namespace[ \t]+([A-Za-z0-9_:]*::)?testing([ \t{]|$)")
      string(STRIP "${line}" line)
      list(APPEND breaches "  ${source}: ${line}")
    endif()
  endforeach()
endforeach()
if(breaches)
  string(JOIN "\n" text ${breaches})
  message(FATAL_ERROR "Test code in a product source:\n${text}\n"
    "Sims and fixtures serve tests; the program takes the product form in the service's folder.")
endif()
file(TOUCH "${STAMP}")
