# cmake -DTOOL=<exe> -DNAME=<name> -DSUMMARY=<one line> -DVERSION=<v> -DCOMMANDS=<a,b> -DOUTPUT=<page.1.gz>
#       -P make-man-page.cmake
# A tool's man page made from its own --help (and each command's, under COMMANDS), so that the help is
# written once. The page is gzipped without a time stamp, as Debian wants it.
get_filename_component(folder "${OUTPUT}" DIRECTORY)
set(include "${folder}/${NAME}.h2m")
set(text "[NAME]\n${NAME} \\- ${SUMMARY}\n")
string(REPLACE "," ";" COMMANDS "${COMMANDS}")
if(COMMANDS)
  string(APPEND text "[COMMANDS]\n")
  foreach(command ${COMMANDS})
    execute_process(COMMAND ${TOOL} ${command} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${TOOL} ${command} --help failed (${rc})")
    endif()
    # Each command's help as it prints, in a block that keeps its lines; a leading dot or quote is roff.
    string(REPLACE "\\" "\\e" help "${help}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
    string(APPEND text ".SS \"${NAME} ${command}\"\n.nf\n${help}.fi\n")
  endforeach()
endif()
file(WRITE "${include}" "${text}")
string(REGEX REPLACE "\\.gz$" "" page "${OUTPUT}")
execute_process(COMMAND help2man --no-info --no-discard-stderr --version-string=${VERSION} --include=${include}
                        --output=${page} ${TOOL}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "help2man failed on ${TOOL} (${rc})")
endif()
execute_process(COMMAND gzip -9nf ${page} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${page}")
endif()
