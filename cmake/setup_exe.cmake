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
# keep their exceptions from the same sources. The tests keep the posix compiler, so every library that
# SETUP.EXE links is defined twice where it is defined, by program_library (cmake/folder_libraries.cmake):
# "<library>" for the tests and "<library>_exe" for the programs, from one list of sources, one of links
# and one of options. Included by the top folder before any source folder.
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

# Settings that SETUP.EXE's own objects and its libraries' SETUP.EXE builds share: compiled and linked by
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

# Archives of link-time objects need the index that the compiler's own archiver writes. Set before the
# folders, so that every folder's SETUP.EXE builds (program_library in cmake/folder_libraries.cmake) take it.
set(CMAKE_CXX_ARCHIVE_CREATE_IPO "\"${GLX_SETUP_AR}\" cr <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND_IPO "\"${GLX_SETUP_AR}\" r <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH_IPO "\"${GLX_SETUP_RANLIB}\" <TARGET>")

# glx_exe_program(<target> <output name> <library> <source>...)
# A program built as SETUP.EXE is: a stripped GUI program of the win32 compiler, linked statically with the
# SETUP.EXE build of <library> ("<library>_exe"), the program's texts (src/resources) in reach.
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
# static, stripped, its libraries' SETUP.EXE builds; its program entry and the configuration record (the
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
