# GoogleTest and the test programs.

enable_testing()
set(RADIOKIT_TEST_SECONDS 300)
# Each is a different damage of every reply; a run of all test programs with one takes about 8 s on one core.
set(RADIOKIT_DAMAGE_RUNS 4)

set(googletest /usr/src/googletest)
add_library(googletest STATIC EXCLUDE_FROM_ALL
            ${googletest}/googletest/src/gtest-all.cc ${googletest}/googlemock/src/gmock-all.cc)
target_include_directories(googletest SYSTEM PUBLIC ${googletest}/googletest/include ${googletest}/googlemock/include
                                             PRIVATE ${googletest}/googletest ${googletest}/googlemock)

radiokit_precompiled_headers(test_headers <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(test_headers PRIVATE googletest)

# Code outside the product includes "sim/..." and "support/...", and is not optimised.
function(radiokit_compile_as_test target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PUBLIC googletest)
  target_precompile_headers(${target} REUSE_FROM test_headers)
endfunction()

# radiokit_test(<name> SOURCES ... [LINK ...]): the program bin/test_<name>.exe.
function(radiokit_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
  set(target test_${name})
  add_executable(${target} ${arg_SOURCES})
  radiokit_compile_as_test(${target})
  target_link_libraries(${target} PRIVATE ${arg_LINK} test_support)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  add_dependencies(${target} idl_headers distribution)
  add_test(NAME ${name} COMMAND ${RADIOKIT_TOOLS}/wine-run win${RADIOKIT_BITS} $<TARGET_FILE:${target}>)
  set_tests_properties(${name} PROPERTIES TIMEOUT ${RADIOKIT_TEST_SECONDS})
  # The tests that script the phone run once more with every reply damaged (support/damage_mode.h).
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "/tests/kw_(common|radiokit_impl/feature_)")
    add_test(NAME ${name}_damaged COMMAND ${RADIOKIT_TOOLS}/wine-run win${RADIOKIT_BITS} $<TARGET_FILE:${target}>
                                          --damage=${RADIOKIT_DAMAGE_RUNS})
    set_tests_properties(${name}_damaged PROPERTIES TIMEOUT ${RADIOKIT_TEST_SECONDS})
  endif()
endfunction()
