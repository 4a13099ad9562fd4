# The Debian package: made from the build folder BUILD with cpack (or the one given as PACKAGE),
# unpacked with dpkg-deb -x into WORK; its batch tool must write the sample's High Individual
# Overall report byte for byte as the build folder's does, its control fields must be filled in,
# and lintian must find no error.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(NOT PACKAGE)
  execute_process(COMMAND cpack -G DEB --config ${BUILD}/CPackConfig.cmake -B ${WORK}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${out}${err}")
  endif()
  file(GLOB PACKAGE ${WORK}/scoralis_*.deb)
endif()
list(LENGTH PACKAGE found)
if(NOT found EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${PACKAGE}")
endif()
get_filename_component(name ${PACKAGE} NAME)
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT name STREQUAL "scoralis_${VERSION}_${arch}.deb")
  message(FATAL_ERROR "package named ${name}")
endif()

foreach(field Package Version Section Priority Depends Description)
  execute_process(COMMAND dpkg-deb -f ${PACKAGE} ${field} OUTPUT_VARIABLE value)
  if(value STREQUAL "")
    message(FATAL_ERROR "control field ${field} is empty")
  endif()
  set(control_${field} "${value}")
endforeach()
# Depends worked out from the libraries the programs link.
if(NOT control_Depends MATCHES "libqt6widgets6" OR NOT control_Depends MATCHES "libc6")
  message(FATAL_ERROR "Depends lacks the program's libraries: ${control_Depends}")
endif()
# Qt's test library serves the build folder's dialog script player only.
if(control_Depends MATCHES "libqt6test")
  message(FATAL_ERROR "the package depends on Qt's test library: ${control_Depends}")
endif()

set(root ${WORK}/root)
execute_process(COMMAND dpkg-deb -x ${PACKAGE} ${root} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed")
endif()
foreach(cli ${root}/usr/bin/scoralis-cli ${BUILD}/scoralis-cli)
  execute_process(COMMAND ${cli} report high-individual-overall ${SAMPLE}
    OUTPUT_VARIABLE report RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR report STREQUAL "")
    message(FATAL_ERROR "${cli}: exit ${rc}")
  endif()
  list(APPEND reports "${report}")
endforeach()
list(GET reports 0 packaged)
list(GET reports 1 built)
if(NOT packaged STREQUAL built)
  message(FATAL_ERROR "the packaged batch tool's report differs from the build's")
endif()
foreach(f usr/bin/scoralis usr/share/applications/scoralis.desktop
    usr/share/mime/packages/scoralis.xml usr/share/metainfo/example.scoralis.scoralis.metainfo.xml
    usr/share/man/man1/scoralis.1.gz usr/share/man/man1/scoralis-cli.1.gz
    usr/share/doc/scoralis/copyright usr/share/doc/scoralis/changelog.gz)
  if(NOT EXISTS ${root}/${f})
    message(FATAL_ERROR "not in the package: ${f}")
  endif()
endforeach()

# Errors fail; warnings are listed in docs/packaging.md with the reason each is accepted.
execute_process(COMMAND lintian --tag-display-limit 0 ${PACKAGE}
  OUTPUT_VARIABLE findings ERROR_VARIABLE err RESULT_VARIABLE rc)
message(STATUS "lintian:\n${findings}${err}")
if(findings MATCHES "(^|\n)E: ")
  message(FATAL_ERROR "lintian reports errors")
endif()
