# add_setup_exe(<target> OUTPUT_NAME <name> [DEFINES <d>...])
# SETUP.EXE and its test variants: the same sources, the configuration record and the resource script
# compiled with the given definitions (another DiskCount, another MainExeName, a template left out).
# The result is a stripped GUI program, linked statically, that imports only system DLLs.
function(add_setup_exe target)
  cmake_parse_arguments(A "" "OUTPUT_NAME" "DEFINES" ${ARGN})
  add_executable(${target} WIN32
    ${CMAKE_SOURCE_DIR}/src/setup/setup_main.cpp
    ${CMAKE_SOURCE_DIR}/src/setup/product_config.cpp
    ${CMAKE_SOURCE_DIR}/src/resources/setup.rc)
  target_compile_definitions(${target} PRIVATE ${A_DEFINES})
  target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Os>)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src/resources ${CMAKE_BINARY_DIR}/src/resources)
  target_link_libraries(${target} PRIVATE setup_sequence)
  add_dependencies(${target} setup_resources)
  target_link_options(${target} PRIVATE -s -mwindows)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/src/resources/setup.rc PROPERTIES OBJECT_DEPENDS
    "${CMAKE_SOURCE_DIR}/src/resources/setup.manifest;${CMAKE_SOURCE_DIR}/src/resources/logo.bmp;${CMAKE_SOURCE_DIR}/src/resources/setup.ico;${CMAKE_SOURCE_DIR}/src/resources/resource_ids.h")
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${A_OUTPUT_NAME} SUFFIX ".EXE")
endfunction()
