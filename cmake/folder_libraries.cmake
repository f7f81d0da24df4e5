# add_folder_libraries(<name> [PORTABLE <source>...] [TOOLS <source>...] [WIN32 <source>...]
#                      [WIN32_LIBS <lib>...])
# A source folder's libraries, each from the sources listed for it (a source listed nowhere is built
# nowhere):
#   <name>_portable  no Windows header; every preset builds it; SETUP.EXE links it
#   <name>_tools     portable code that only the tools and the tests use (writers, whole-file readers):
#                    every preset builds it, SETUP.EXE never links it
#   <name>           the Win32 code, for the win32 preset only, linking WIN32_LIBS
function(add_folder_libraries name)
  cmake_parse_arguments(A "" "" "PORTABLE;TOOLS;WIN32;WIN32_LIBS" ${ARGN})
  if(A_PORTABLE)
    add_library(${name}_portable STATIC ${A_PORTABLE})
    target_link_libraries(${name}_portable PUBLIC base)
  endif()
  if(A_TOOLS)
    add_library(${name}_tools STATIC ${A_TOOLS})
    target_link_libraries(${name}_tools PUBLIC ${name}_portable)
  endif()
  if(NOT WIN32 OR NOT A_WIN32)
    return()
  endif()
  add_library(${name} STATIC ${A_WIN32})
  target_link_libraries(${name} PUBLIC ${A_WIN32_LIBS})
  if(A_PORTABLE)
    target_link_libraries(${name} PUBLIC ${name}_portable)
  endif()
endfunction()
