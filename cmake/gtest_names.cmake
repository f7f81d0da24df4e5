# glx_discover_tests(<target> [<gtest_discover_tests option>...])
# GoogleTest's discovery with names that stay: a parameterised case is named by its table's own name
# generator or by its index, never by the printed bytes of its value (pointers among them), so that ctest
# lists the same names after every rebuild and its cost file keeps one line per test.
include(GoogleTest)

function(glx_discover_tests target)
  gtest_discover_tests(${target} NO_PRETTY_VALUES NO_PRETTY_TYPES ${ARGN})
endfunction()
