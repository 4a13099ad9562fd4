# Manual pages, installed compressed to share/man/man1. The batch tool's page is made from its
# --help at build time (help2man), so a new command appears in it by itself.
include(GNUInstallDirs)
find_program(GZIP gzip REQUIRED)
find_program(HELP2MAN help2man)
set(SCORALIS_MAN_DIR ${CMAKE_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${SCORALIS_MAN_DIR})

# Compresses the roff page `source` (a path) into the build folder and installs it.
function(scoralis_install_man_page source)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${SCORALIS_MAN_DIR}/${name}.gz
    COMMAND ${GZIP} -9nc ${source} > ${SCORALIS_MAN_DIR}/${name}.gz
    DEPENDS ${source} VERBATIM)
  add_custom_target(man-${name} ALL DEPENDS ${SCORALIS_MAN_DIR}/${name}.gz)
  install(FILES ${SCORALIS_MAN_DIR}/${name}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

if(HELP2MAN)
  set(page ${SCORALIS_MAN_DIR}/scoralis-cli.1)
  add_custom_command(OUTPUT ${page}
    COMMAND ${HELP2MAN} --no-info --section=1
      --include=${CMAKE_SOURCE_DIR}/docs/man/scoralis-cli.h2m
      "--version-string=scoralis-cli ${PROJECT_VERSION}" --output=${page}
      $<TARGET_FILE:scoralis-cli>
    DEPENDS scoralis-cli ${CMAKE_SOURCE_DIR}/docs/man/scoralis-cli.h2m VERBATIM)
  add_custom_target(man-scoralis-cli-roff DEPENDS ${page})
  scoralis_install_man_page(${page})
  add_dependencies(man-scoralis-cli.1 man-scoralis-cli-roff)
else()
  message(WARNING "help2man not found: the scoralis-cli manual page is not made")
endif()
