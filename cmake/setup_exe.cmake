# add_setup_exe(<target> OUTPUT_NAME <name> [DEFINES <d>...])
# SETUP.EXE and its test variants: the same sources, the configuration record and the resource script
# compiled with the given definitions (another DiskCount, another MainExeName, a template left out).
# The result is a stripped GUI program, linked statically, that imports only system DLLs.
#
# SETUP.EXE is compiled and linked apart from the tests, for size: by the win32 thread-model compiler (the
# posix one links winpthread into the exception runtime) and with link-time optimisation (which GCC 12
# cannot do for the GoogleTest programs), and without exceptions, run-time type information or unwind
# tables: there a raise shows the fatal error box and ends the process where the error happened
# (base/errors.h), so neither the unwinder nor the exception runtime is linked. The tests and tools
# keep their exceptions from the same sources. The tests keep the posix compiler, so every static library
# that setup_sequence reaches is compiled a second time for SETUP.EXE, as "<library>_exe", with the same
# sources and every property the library and its sources have; the copies are made once every folder has
# defined its libraries.
include_guard(GLOBAL)

find_program(GLX_SETUP_CXX i686-w64-mingw32-g++-win32 REQUIRED)
find_program(GLX_SETUP_AR i686-w64-mingw32-gcc-ar-win32 REQUIRED)
find_program(GLX_SETUP_RANLIB i686-w64-mingw32-gcc-ranlib-win32 REQUIRED)
# CMake checked the posix compiler only; its findings hold for the win32 one when both are one GCC release.
file(WRITE ${CMAKE_BINARY_DIR}/CMakeFiles/glx_gcc_version.cpp "__GNUC__.__GNUC_MINOR__.__GNUC_PATCHLEVEL__\n")
execute_process(COMMAND ${GLX_SETUP_CXX} -E -P ${CMAKE_BINARY_DIR}/CMakeFiles/glx_gcc_version.cpp
                OUTPUT_VARIABLE glx_setup_cxx_version)
string(REGEX REPLACE "[ \n]" "" glx_setup_cxx_version "${glx_setup_cxx_version}")
if(NOT glx_setup_cxx_version STREQUAL CMAKE_CXX_COMPILER_VERSION)
  message(FATAL_ERROR "${GLX_SETUP_CXX} is GCC ${glx_setup_cxx_version}, the tests' compiler "
                      "${CMAKE_CXX_COMPILER_VERSION}: install both from the same mingw-w64 release")
endif()

# Settings that SETUP.EXE's own objects and its library copies share: compiled and linked by
# GLX_SETUP_CXX in place of the configured compiler, with link-time optimisation and no exceptions. Each
# constructor is emitted whole (-fno-declone-ctor-dtor), not as one body under aliases: GCC 12's link-time
# optimiser fails inside on those aliases (an internal compiler error in binds_to_current_def_p), and the
# program comes out smaller without them.
function(glx_setup_exe_build target)
  set(launcher ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/other-compiler ${GLX_SETUP_CXX})
  set_target_properties(${target} PROPERTIES
    CXX_COMPILER_LAUNCHER "${launcher}"
    CXX_LINKER_LAUNCHER "${launcher}"
    INTERPROCEDURAL_OPTIMIZATION ON)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables -fno-declone-ctor-dtor>)
endfunction()

# The copy of one link item for SETUP.EXE: a static library of the project becomes its "_exe" copy
# (made here on first use), anything else (a system library, a link flag) stays as it is.
function(glx_setup_exe_item item out)
  set(inner "${item}")
  set(link_only OFF)
  if(item MATCHES "^\\$<LINK_ONLY:(.*)>$")
    set(inner "${CMAKE_MATCH_1}")
    set(link_only ON)
  endif()
  if(TARGET "${inner}")
    get_target_property(type ${inner} TYPE)
    get_target_property(imported ${inner} IMPORTED)
    if(type STREQUAL "STATIC_LIBRARY" AND NOT imported)
      glx_setup_exe_library(${inner})
      set(inner ${inner}_exe)
    endif()
  endif()
  if(link_only)
    set(inner "$<LINK_ONLY:${inner}>")
  endif()
  set(${out} "${inner}" PARENT_SCOPE)
endfunction()

function(glx_setup_exe_items items out)
  set(copied "")
  foreach(item IN LISTS items)
    if(item MATCHES "^::@")   # the marker of the folder a link call came from; names are global here
      continue()
    endif()
    glx_setup_exe_item("${item}" copied_item)
    list(APPEND copied "${copied_item}")
  endforeach()
  set(${out} "${copied}" PARENT_SCOPE)
endfunction()

# Every property CMake knows, for targets and for source files, with <CONFIG> and <LANG> written out for
# each configuration and language: the copy takes all that the library has, so that a property added to
# a library can never reach the tests and silently not SETUP.EXE.
execute_process(COMMAND ${CMAKE_COMMAND} --help-property-list OUTPUT_VARIABLE glx_known_properties)
string(REPLACE "\n" ";" glx_known_properties "${glx_known_properties}")
set(glx_known_expanded "")
foreach(property IN LISTS glx_known_properties)
  if(property MATCHES "<CONFIG>")
    foreach(config DEBUG RELEASE MINSIZEREL RELWITHDEBINFO)
      string(REPLACE "<CONFIG>" "${config}" one "${property}")
      list(APPEND glx_known_expanded "${one}")
    endforeach()
  elseif(property MATCHES "<LANG>")
    foreach(language C CXX RC)
      string(REPLACE "<LANG>" "${language}" one "${property}")
      list(APPEND glx_known_expanded "${one}")
    endforeach()
  elseif(NOT property MATCHES "<" AND NOT property STREQUAL "")
    list(APPEND glx_known_expanded "${property}")
  endif()
endforeach()
list(REMOVE_DUPLICATES glx_known_expanded)
set(GLX_KNOWN_PROPERTIES "${glx_known_expanded}" CACHE INTERNAL "")

function(glx_setup_exe_library library)
  if(TARGET ${library}_exe)
    return()
  endif()
  get_target_property(folder ${library} SOURCE_DIR)
  get_target_property(sources ${library} SOURCES)
  set(absolute "")
  foreach(source IN LISTS sources)
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR ${folder})
    list(APPEND absolute ${path})
    # Source file properties belong to the folder that set them; the copy lives in the top folder.
    foreach(property IN LISTS GLX_KNOWN_PROPERTIES)
      get_property(value SOURCE ${path} DIRECTORY ${folder} PROPERTY ${property})
      # CMake answers 0 for GENERATED of every source it was not told about, and refuses it back.
      if(NOT value STREQUAL "" AND NOT (property STREQUAL "GENERATED" AND NOT value))
        set_property(SOURCE ${path} DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY ${property} "${value}")
      endif()
    endforeach()
  endforeach()
  add_library(${library}_exe STATIC ${absolute})
  # What the copy does not take as it stands: what CMake keeps of each target itself (its name, folders,
  # kind, location, the file sets it derives), the sources (taken as absolute paths) and the link items
  # (each library of the project becomes its copy). The compiler, link-time optimisation and the
  # no-exceptions options are set on the copy afterwards (glx_setup_exe_build).
  set(own NAME TYPE BINARY_DIR SOURCE_DIR SOURCES IMPORTED IMPORTED_GLOBAL ALIASED_TARGET ALIAS_GLOBAL
          LINK_LIBRARIES INTERFACE_LINK_LIBRARIES MANUALLY_ADDED_DEPENDENCIES)
  foreach(property IN LISTS GLX_KNOWN_PROPERTIES)
    if(property IN_LIST own OR property MATCHES "LOCATION|_SETS$")
      continue()
    endif()
    get_property(set TARGET ${library} PROPERTY ${property} SET)
    if(set)
      get_property(value TARGET ${library} PROPERTY ${property})
      set_property(TARGET ${library}_exe PROPERTY ${property} "${value}")
    endif()
  endforeach()
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(value ${library} ${property})
    if(value)
      glx_setup_exe_items("${value}" copied)
      set_property(TARGET ${library}_exe PROPERTY ${property} "${copied}")
    endif()
  endforeach()
  get_target_property(dependencies ${library} MANUALLY_ADDED_DEPENDENCIES)
  if(dependencies)
    add_dependencies(${library}_exe ${dependencies})
  endif()
  glx_setup_exe_build(${library}_exe)
endfunction()

# Run at the end of the top folder: by then every folder has defined its libraries.
macro(glx_setup_exe_libraries)
  # Archives of link-time objects need the index that the compiler's own archiver writes.
  set(CMAKE_CXX_ARCHIVE_CREATE_IPO "\"${GLX_SETUP_AR}\" cr <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_APPEND_IPO "\"${GLX_SETUP_AR}\" r <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_CXX_ARCHIVE_FINISH_IPO "\"${GLX_SETUP_RANLIB}\" <TARGET>")
  glx_setup_exe_library(setup_sequence)
  if(TARGET uninstall)
    glx_setup_exe_library(uninstall)
  endif()
endmacro()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL glx_setup_exe_libraries)

# glx_exe_program(<target> <output name> <library> <source>...)
# A program built as SETUP.EXE is: a stripped GUI program of the win32 compiler, linked statically with the
# "_exe" copy of <library>, the program's texts (src/resources) in reach.
function(glx_exe_program target output library)
  add_executable(${target} WIN32 ${ARGN})
  target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Os>)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src/resources ${CMAKE_BINARY_DIR}/src/resources)
  target_link_libraries(${target} PRIVATE ${library}_exe)
  glx_setup_exe_build(${target})
  # One link-time partition: the program is small enough, and comes out smaller so.
  target_link_options(${target} PRIVATE -s -mwindows -flto-partition=one)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${output} SUFFIX ".EXE")
endfunction()

function(add_setup_exe target)
  cmake_parse_arguments(A "" "OUTPUT_NAME" "DEFINES" ${ARGN})
  glx_exe_program(${target} ${A_OUTPUT_NAME} setup_sequence
    ${CMAKE_SOURCE_DIR}/src/setup/setup_main.cpp
    ${GLX_CONFIG_RECORD}
    ${CMAKE_SOURCE_DIR}/src/resources/setup.rc)
  target_compile_definitions(${target} PRIVATE ${A_DEFINES})
  add_dependencies(${target} setup_resources)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/src/resources/setup.rc PROPERTIES OBJECT_DEPENDS
    "${CMAKE_SOURCE_DIR}/src/resources/setup.manifest;${CMAKE_SOURCE_DIR}/src/resources/logo.bmp;${CMAKE_SOURCE_DIR}/src/resources/setup.ico;${CMAKE_SOURCE_DIR}/src/resources/resource_ids.h;${CMAKE_SOURCE_DIR}/src/resources/dialog_texts.h;${CMAKE_SOURCE_DIR}/src/resources/dialog_layout.h")
endfunction()

# add_ready_uninstaller(<target> OUTPUT_NAME <name>)
# The ready uninstaller, built as SETUP.EXE is: the same compiler, link-time optimisation, no exceptions,
# static, stripped, its libraries' "_exe" copies; its program entry and the configuration record (the
# compiled-in names its block may replace) come with the exe.
function(add_ready_uninstaller target)
  cmake_parse_arguments(A "" "OUTPUT_NAME" "" ${ARGN})
  glx_exe_program(${target} ${A_OUTPUT_NAME} uninstall
    ${CMAKE_SOURCE_DIR}/src/uninstall/uninstall_main.cpp
    ${GLX_CONFIG_RECORD}
    ${CMAKE_SOURCE_DIR}/src/uninstall/uninstall.rc)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/src/uninstall/uninstall.rc PROPERTIES OBJECT_DEPENDS
    "${CMAKE_SOURCE_DIR}/src/uninstall/uninstall.manifest")
endfunction()
