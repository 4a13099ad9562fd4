# The contest file type in a shared-mime-info database of its own (with the standard types beside
# it): a contest is known by its name and, renamed, by its first bytes; other text is not taken.
file(REMOVE_RECURSE ${WORK})
set(mime ${WORK}/share/mime)
file(MAKE_DIRECTORY ${mime}/packages ${WORK}/home ${WORK}/files)
file(COPY ${MIME_XML} DESTINATION ${mime}/packages)
file(COPY ${STANDARD_TYPES} DESTINATION ${mime}/packages)
execute_process(
  COMMAND env XDG_DATA_DIRS=${WORK}/share XDG_DATA_HOME=${WORK}/home ${UPDATE_MIME_DATABASE} ${mime}
  ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "update-mime-database: ${rc} ${err}")
endif()

set(files ${WORK}/files)
file(READ ${SAMPLE} contest)
file(WRITE ${files}/contest.scl "${contest}")
file(WRITE ${files}/renamed "${contest}")
file(WRITE ${files}/new.scl "contestName:\tJudging Contest\r\ndivisionName:\t\r\n")
file(WRITE ${files}/notes "Judging contest notes\n")
# Without the tab it is not what the writer makes.
file(WRITE ${files}/lookalike "contestName: Fair\n")
set(cases
  "contest.scl=application/x-scoralis-contest"
  "renamed=application/x-scoralis-contest"
  "new.scl=application/x-scoralis-contest"
  "notes=text/plain"
  "lookalike=text/plain")

foreach(case ${cases})
  string(REPLACE "=" ";" pair ${case})
  list(GET pair 0 name)
  list(GET pair 1 expected)
  execute_process(
    COMMAND env XDG_DATA_DIRS=${WORK}/share XDG_DATA_HOME=${WORK}/home QT_QPA_PLATFORM=offscreen
      ${PROGRAM} ${files}/${name}
    OUTPUT_VARIABLE actual OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT actual STREQUAL expected)
    message(SEND_ERROR "${name}: \"${actual}\", expected ${expected}")
  endif()
endforeach()
