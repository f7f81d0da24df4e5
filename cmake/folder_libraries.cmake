# program_library(<name> <source>...)
# A static library of the project. The win32 preset also defines its SETUP.EXE build, "<name>_exe", from
# the same sources in the same folder (so it takes the folder's source properties too), compiled as
# SETUP.EXE is (cmake/setup_exe.cmake) and built only when a program links it. Link and compile options go
# to both through program_library_link and program_library_options, never to one of them alone.
function(program_library name)
  add_library(${name} STATIC ${ARGN})
  if(WIN32)
    add_library(${name}_exe STATIC EXCLUDE_FROM_ALL ${ARGN})
    glx_setup_exe_build(${name}_exe)
    set_property(GLOBAL APPEND PROPERTY GLX_PROGRAM_LIBRARIES ${name})
  endif()
endfunction()

# Run once every folder is defined: a compile setting given to a program library alone (a direct
# target_compile_options, _definitions or _include_directories) would leave SETUP.EXE built otherwise than
# the library the tests link, so the configuration stops and names it.
function(glx_check_program_libraries)
  get_property(names GLOBAL PROPERTY GLX_PROGRAM_LIBRARIES)
  foreach(name IN LISTS names)
    foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS INCLUDE_DIRECTORIES
                     INTERFACE_COMPILE_OPTIONS INTERFACE_COMPILE_DEFINITIONS INTERFACE_INCLUDE_DIRECTORIES)
      get_target_property(own ${name} ${property})
      get_target_property(twin ${name}_exe ${property})
      if(NOT own)
        continue()
      endif()
      foreach(value IN LISTS own)
        if(NOT twin OR NOT value IN_LIST twin)
          message(FATAL_ERROR "${name} has ${property} \"${value}\" that its SETUP.EXE build ${name}_exe lacks: "
                              "give it through program_library_options (cmake/folder_libraries.cmake)")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
cmake_language(DEFER CALL glx_check_program_libraries)

# program_library_link(<name> <library>...)
# Links <name> with each library, and its SETUP.EXE build with each one's SETUP.EXE build where there is
# one (a system library or a link flag stays as it is). The folders are defined bottom first, so every
# library of the project below <name> is already there.
function(program_library_link name)
  target_link_libraries(${name} PUBLIC ${ARGN})
  if(TARGET ${name}_exe)
    set(twins "")
    foreach(library IN LISTS ARGN)
      if(TARGET ${library}_exe)
        list(APPEND twins ${library}_exe)
      else()
        list(APPEND twins ${library})
      endif()
    endforeach()
    target_link_libraries(${name}_exe PUBLIC ${twins})
  endif()
endfunction()

# program_library_options(<name> <option>...): compile options of <name> and of its SETUP.EXE build.
function(program_library_options name)
  target_compile_options(${name} PRIVATE ${ARGN})
  if(TARGET ${name}_exe)
    target_compile_options(${name}_exe PRIVATE ${ARGN})
  endif()
endfunction()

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
    program_library(${name}_portable ${A_PORTABLE})
    program_library_link(${name}_portable base)
  endif()
  if(A_TOOLS)
    add_library(${name}_tools STATIC ${A_TOOLS})
    target_link_libraries(${name}_tools PUBLIC ${name}_portable)
  endif()
  if(NOT WIN32 OR NOT A_WIN32)
    return()
  endif()
  program_library(${name} ${A_WIN32})
  program_library_link(${name} ${A_WIN32_LIBS})
  if(A_PORTABLE)
    program_library_link(${name} ${name}_portable)
  endif()
endfunction()
