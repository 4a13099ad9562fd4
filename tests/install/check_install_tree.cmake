# cmake --install into WORK, then: every file the desktop needs is where it looks, both
# programs print the version, the manual pages are readable and name their program.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}
  OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(f
    bin/scoralis bin/scoralis-cli
    share/applications/scoralis.desktop
    share/mime/packages/scoralis.xml
    share/metainfo/example.scoralis.scoralis.metainfo.xml
    share/icons/hicolor/scalable/apps/scoralis.svg
    share/icons/hicolor/256x256/apps/scoralis.png
    share/icons/hicolor/scalable/mimetypes/application-x-scoralis-contest.svg
    share/man/man1/scoralis.1.gz share/man/man1/scoralis-cli.1.gz
    share/doc/scoralis/manual/index.html share/doc/scoralis/copyright)
  if(NOT EXISTS ${WORK}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

foreach(program scoralis scoralis-cli)
  execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY ${WORK}/bin/${program} --version
    OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "scoralis ${VERSION}\n")
    message(FATAL_ERROR "${program} --version: exit ${rc}, \"${out}\"")
  endif()
  # The page is the program's own: its title and its name line.
  execute_process(COMMAND gzip -dc ${WORK}/share/man/man1/${program}.1.gz
    OUTPUT_VARIABLE page RESULT_VARIABLE rc)
  string(TOUPPER ${program} title)
  string(REPLACE "-" "\\\\?-" escaped ${program})
  if(NOT rc EQUAL 0 OR NOT page MATCHES "(^|\n)\\.TH \"?${title}\"? \"?1"
      OR NOT page MATCHES "\n${escaped} \\\\- ")
    message(FATAL_ERROR "${program}.1.gz is not its manual page:\n${page}")
  endif()
endforeach()

# The installed desktop program leaves Qt's test library out (the dialog script player that needs
# it is the build folder's alone), and says how it is used without a display.
execute_process(COMMAND ldd ${WORK}/bin/scoralis OUTPUT_VARIABLE linked RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT linked MATCHES "libQt6Widgets")
  message(FATAL_ERROR "ldd bin/scoralis: exit ${rc}\n${linked}")
endif()
if(linked MATCHES "libQt6Test")
  message(FATAL_ERROR "the installed scoralis links Qt's test library:\n${linked}")
endif()
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${WORK}/bin/scoralis --help
  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^usage: scoralis \\[CONTEST.scl\\]\n")
  message(FATAL_ERROR "scoralis --help: exit ${rc}, \"${out}\"")
endif()
