# Every fuzz target, built with clang in build/fuzz as part of the normal build, runs as a test for a
# short fixed number of inputs from its checked-in seeds, so that a reply that once crashed the client
# fails the build. Without clang the checks are left out.
find_program(RUVA_CLANGXX NAMES clang++ clang++-14)
if(NOT RUVA_CLANGXX)
  message(STATUS "clang++ not found: the fuzz checks are left out")
  return()
endif()

set(RUVA_FUZZ_CHECK_RUNS 20000 CACHE STRING "Inputs each fuzz target tries in its test")
set(RUVA_FUZZ_JOBS 4 CACHE STRING "Parallel jobs for building the fuzz targets")

include(ExternalProject)
# The launcher is a list ("env;CCACHE_BASEDIR=...;ccache"); handed on with another separator, it
# reaches the fuzz build whole, so that build goes through ccache too.
string(REPLACE ";" "|" fuzz_launcher "${CMAKE_CXX_COMPILER_LAUNCHER}")
ExternalProject_Add(fuzz_targets
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz
  LIST_SEPARATOR |
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${RUVA_CLANGXX}
             -DCMAKE_CXX_COMPILER_LAUNCHER=${fuzz_launcher}
             -DCMAKE_BUILD_TYPE=RelWithDebInfo
             -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
             -DRUVA_BUILD_FUZZ=ON -DRUVA_BUILD_TESTS=OFF -DRUVA_BUILD_BENCH=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target fuzz_all --parallel ${RUVA_FUZZ_JOBS}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)

function(ruva_fuzz_target name)
  set(dictionary ${PROJECT_SOURCE_DIR}/fuzz/${name}.dict)
  if(NOT EXISTS ${dictionary})
    set(dictionary "")
  endif()
  add_test(NAME fuzz.${name}
           COMMAND ${CMAKE_COMMAND} -DFUZZER=${CMAKE_BINARY_DIR}/fuzz/bin/fuzz_${name}
                   -DSEEDS=${PROJECT_SOURCE_DIR}/fuzz/corpus/${name} -DDICTIONARY=${dictionary}
                   -DWORK=${CMAKE_BINARY_DIR}/fuzz-checks/${name} -DRUNS=${RUVA_FUZZ_CHECK_RUNS}
                   -P ${PROJECT_SOURCE_DIR}/fuzz/RunFuzzer.cmake)
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT 300)
endfunction()

include(${PROJECT_SOURCE_DIR}/fuzz/Targets.cmake)
