# Documentation installed with the programs, compressed the way Debian's policy
# asks of /usr/share/man and /usr/share/doc: gzip -9n, so that no file name or
# time stamp makes two builds of the package differ.
include(GNUInstallDirs)
find_program(COFDM_GZIP gzip REQUIRED)

# Builds <file>.gz in the build tree from `file` (a path in the build tree);
# returns the target that makes it.
function(cofdm_gzip file target)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND ${COFDM_GZIP} -9 -n -k -f ${file}
    DEPENDS ${file}
    COMMENT "Compressing ${file}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${file}.gz)
endfunction()

# The manual page packaging/man/<program>.1.in with the project version filled
# in, as man/<program>.1 in the build tree (where the packaging tests read it)
# and share/man/man1/<program>.1.gz once installed.
function(cofdm_add_man_page program)
  set(page ${PROJECT_BINARY_DIR}/man/${program}.1)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/man/${program}.1.in ${page} @ONLY)
  cofdm_gzip(${page} ${program}_man_page)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
