# add_e2e_scenario(<name> SCENARIO <file.txt>
#                  [SETUP <exe target>] [MEDIUM_FROM <dir>] [MKDIST <mkdist build args>...]
#                  [RESET_KEYS <key>...] [ENV <NAME=VALUE>...] [TIMEOUT <seconds>]
#                  [EXPECT_EXIT <n>] [EXPECT_OUTPUT <regex>...] [CHECK_PNG <file> <WxH> <X,Y> <#RRGGBB>]...
#                  [DEPENDS <target>...] [WRAPPER <command>...])
# One ctest test "e2e.<name>": a fresh work folder with a medium (a copy of the SETUP target's exe, the
# files of MEDIUM_FROM, or the volumes mkdist makes from the SETUP exe and the MKDIST arguments), and the
# autopilot walking the scenario inside the Wine session. DEPENDS names the other programs the scenario
# uses; "e2e_programs" builds them all with the autopilot. WRAPPER runs first and is handed the
# run-scenario command line to finish with (it makes the medium another way). See tests/e2e/README.md for
# the scenario steps.
set(GLX_E2E_TIMEOUT 120 CACHE STRING "Default ctest time limit of one end-to-end scenario, in seconds")

# glx_pop_row(<list> <var>...): takes the first items off the list variable <list>, one into each <var>,
# so that a table written as a flat list is walked row by row:
#   while(cases)
#     glx_pop_row(cases name edits why)
function(glx_pop_row list)
  set(rest "${${list}}")
  foreach(var ${ARGN})
    list(POP_FRONT rest value)
    set(${var} "${value}" PARENT_SCOPE)
  endforeach()
  set(${list} "${rest}" PARENT_SCOPE)
endfunction()

function(add_e2e_scenario name)
  cmake_parse_arguments(A "" "SCENARIO;SETUP;MEDIUM_FROM;TIMEOUT;EXPECT_EXIT"
                        "MKDIST;RESET_KEYS;ENV;EXPECT_OUTPUT;CHECK_PNG;DEPENDS;WRAPPER" ${ARGN})
  if(NOT A_SCENARIO)
    message(FATAL_ERROR "add_e2e_scenario(${name}): no SCENARIO")
  endif()
  get_filename_component(scenario "${A_SCENARIO}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT ${GLX_E2E_TIMEOUT})
  endif()
  set(command ${A_WRAPPER} ${CMAKE_SOURCE_DIR}/tests/e2e/autopilot/run-scenario
    --autopilot $<TARGET_FILE:autopilot>
    --scenario ${scenario}
    --work ${CMAKE_BINARY_DIR}/e2e/${name}
    --build ${CMAKE_BINARY_DIR})
  if(A_SETUP)
    list(APPEND command --setup $<TARGET_FILE:${A_SETUP}>)
  endif()
  if(A_MEDIUM_FROM)
    get_filename_component(medium "${A_MEDIUM_FROM}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND command --medium-from ${medium})
  endif()
  if(A_MKDIST)
    list(APPEND command --mkdist ${GLX_NATIVE_BIN}/mkdist)
    foreach(arg ${A_MKDIST})
      list(APPEND command --mkdist-arg ${arg})
    endforeach()
  endif()
  foreach(key ${A_RESET_KEYS})
    list(APPEND command --reset-key ${key})
  endforeach()
  foreach(pair ${A_ENV})
    list(APPEND command --env ${pair})
  endforeach()
  if(DEFINED A_EXPECT_EXIT)
    list(APPEND command --expect-exit ${A_EXPECT_EXIT})
  endif()
  foreach(pattern ${A_EXPECT_OUTPUT})
    list(APPEND command --expect-output ${pattern})
  endforeach()
  while(A_CHECK_PNG)
    glx_pop_row(A_CHECK_PNG file size at colour)
    list(APPEND command --check-png ${file} ${size} ${at} ${colour})
  endwhile()
  if(NOT TARGET e2e_programs)
    add_custom_target(e2e_programs ALL DEPENDS autopilot)
  endif()
  if(A_SETUP OR A_DEPENDS)
    add_dependencies(e2e_programs ${A_SETUP} ${A_DEPENDS})
  endif()
  add_test(NAME e2e.${name} COMMAND ${command})
  set_tests_properties(e2e.${name} PROPERTIES RESOURCE_LOCK wine TIMEOUT ${A_TIMEOUT} LABELS e2e)
endfunction()

# add_setup_hold_exe(<target> OUTPUT_NAME <name> DEFINES <where it holds> [GLX_HOLD_QUIET=1] [<d>...])
# A test build of SETUP.EXE with the hold point (tests/e2e/hold_point.cpp): it stops at a known point of
# the unpacking (GLX_HOLD_AT) or the gathering (GLX_HOLD_GATHERED) until the scenario lets it go on, so
# that what a scenario does there, or screenshots there, does not depend on catching a moment.
function(add_setup_hold_exe target)
  add_setup_exe(${target} ${ARGN})
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/e2e/hold_point.cpp)
endfunction()
