# Runs "scoralis-cli report REPORT CASE.scl [args]" and compares standard output with CASE.expected
# byte for byte. CASE.args, when present, holds extra arguments, one per line.
set(args "")
if(EXISTS ${CASE}.args)
  file(STRINGS ${CASE}.args args)
endif()
set(input ${CASE}.scl)
if(NOT EXISTS ${input})
  # Several cases of one folder may share a contest: contest.scl beside them.
  get_filename_component(dir ${CASE} DIRECTORY)
  set(input ${dir}/contest.scl)
endif()
execute_process(COMMAND ${CLI} report ${REPORT} ${input} ${args}
  OUTPUT_VARIABLE actual ERROR_VARIABLE err RESULT_VARIABLE rc)
file(READ ${CASE}.expected expected)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scoralis-cli exited ${rc}: ${err}")
endif()
if(NOT actual STREQUAL expected)
  get_filename_component(name ${CASE} NAME)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${REPORT}.${name}.actual "${actual}")
  message(FATAL_ERROR "output differs from ${CASE}.expected; actual output written to ${CMAKE_CURRENT_BINARY_DIR}/${REPORT}.${name}.actual")
endif()
