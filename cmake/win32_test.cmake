# add_win32_gtest(<name> SOURCES <file>... [LIBS <lib>...] [TIMEOUT <seconds>] [PROPERTIES <prop> <value>...])
# A GoogleTest executable cross-built for Win32 and run on Wine through the emulator (scripts/wine-exec).
# Tests are listed when ctest starts (PRE_TEST), so the build never runs Wine. Every Win32 test holds the
# "wine" resource lock: the session's wineserver and X display are shared, one test runs at a time.
# Every one gets tests/support's checks; link win32_test_support for RUN_ON_DESKTOP (another screen size),
# PumpMessagesFor and the scratch files.
set(GLX_WIN32_TEST_TIMEOUT 60 CACHE STRING "Default time limit of one Win32 test, in seconds")

function(add_win32_gtest name)
  cmake_parse_arguments(A "" "TIMEOUT" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  if(NOT A_SOURCES)
    message(FATAL_ERROR "add_win32_gtest(${name}): no SOURCES")
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT ${GLX_WIN32_TEST_TIMEOUT})
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} test_expectations gtest_main)
  glx_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES RESOURCE_LOCK wine TIMEOUT ${A_TIMEOUT} LABELS win32 ${A_PROPERTIES})
endfunction()
