# Compiler flags for this project's own targets, set on each target rather than
# on the directory, so that nothing leaks into imported targets or CMake's own
# checks. Call cofdm_apply_build_flags() once, after every folder has been added.

# Warnings for every target we build.
set(COFDM_WARNINGS -Wall -Wextra -Wpedantic)

# The sanitizer build: -O1 -g give readable stack traces and a quicker build;
# the checks matter there, not speed.
set(COFDM_SANITIZER_COMPILE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined -O1 -g)
set(COFDM_SANITIZER_LINK -fsanitize=address,undefined)

# Every target defined under `dir` and its subfolders (not imported ones).
function(cofdm_collect_targets dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    cofdm_collect_targets("${sub}" sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(cofdm_apply_build_flags)
  cofdm_collect_targets("${CMAKE_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    target_compile_options(${target} PRIVATE ${COFDM_WARNINGS})
    if(COFDM_SANITIZE)
      target_compile_options(${target} PRIVATE ${COFDM_SANITIZER_COMPILE})
      target_link_options(${target} PRIVATE ${COFDM_SANITIZER_LINK})
    endif()
  endforeach()
endfunction()
