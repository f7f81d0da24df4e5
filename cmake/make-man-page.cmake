# cmake -DTOOL=<exe> -DNAME=<name> -DSUMMARY=<one line> -DVERSION=<v> -DCOMMANDS=<a,b> -DOUTPUT=<page.1.gz>
#       [-DKEYS=<command>] [-DGUIDE=<path>] -P make-man-page.cmake
# A tool's man page made from its own --help (and each command's, under COMMANDS), so that the help is
# written once; with KEYS, a section of the product file's keys as that command lists them (from the
# program's own list of fields); with GUIDE, the packaged guide named under SEE ALSO. The page is gzipped
# without a time stamp, as Debian wants it.
# A command's output in a block that keeps its lines; a leading dot or quote is roff.
function(glx_man_block out)
  string(REPLACE "\\" "\\e" block "${${out}}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" block "${block}")
  set(${out} "${block}" PARENT_SCOPE)
endfunction()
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
    # Each command's help as it prints.
    glx_man_block(help)
    string(APPEND text ".SS \"${NAME} ${command}\"\n.nf\n${help}.fi\n")
  endforeach()
endif()
if(KEYS)
  execute_process(COMMAND ${TOOL} ${KEYS} OUTPUT_VARIABLE keys RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${TOOL} ${KEYS} failed (${rc})")
  endif()
  glx_man_block(keys)
  string(APPEND text "[PRODUCT FILE KEYS]\nEvery key of a product file ('${NAME} ${KEYS}' lists them), each with the form "
                     "of its value and what it sets; a key left out keeps the value compiled into SETUP.EXE.\n"
                     ".PP\n.nf\n${keys}.fi\n")
endif()
if(GUIDE)
  string(APPEND text "[SEE ALSO]\nThe shipping guide, ${GUIDE}: the product file, the languages, signing and "
                     "what SETUP.EXE does on the buyer's Windows.\n")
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
