# Fails when a window's code looks a control up by name (findChild,
# findChildren) outside the builders: once built, a window reaches its
# controls through the typed handles its builder returned.
#
#   cmake -DWINDOW_DIR=<ui/window> -P no_lookup_by_name.cmake

file(GLOB sources LIST_DIRECTORIES false
     ${WINDOW_DIR}/*.cpp ${WINDOW_DIR}/*.h ${WINDOW_DIR}/internal/*.cpp ${WINDOW_DIR}/internal/*.h)
set(found "")
foreach(source IN LISTS sources)
  get_filename_component(name ${source} NAME)
  # The builders name what they create and may find a row's parent.
  if(name MATCHES "_builder\\.(cpp|h)$")
    continue()
  endif()
  file(STRINGS ${source} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "//.*$" "" code "${line}")
    if(code MATCHES "findChild")
      file(RELATIVE_PATH shown ${WINDOW_DIR}/../.. ${source})
      string(APPEND found "\n  ${shown}:${number}: ${code}")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "A control looked up by name after construction; "
                      "hold it in the window's typed handles instead:${found}")
endif()
