# Each folder under src/ is one static library; its sources are every .cpp/.h in it, so adding a
# class never means touching a CMake file. The layers and what each may use are named once, in
# src/CMakeLists.txt, which scripts/check-layers reads to refuse an #include against them:
#
#   ruva_layer(<target> <folder under src/> [SCREEN] [MODULE] [PUBLIC <deps>...] [PRIVATE <deps>...])
#
# PUBLIC: the layer's headers include the dependency, so whoever uses the layer may use it too.
# PRIVATE: only the layer's sources include it. SCREEN marks a folder of screens; screens are peers and
# never use one another. MODULE makes a library that the client loads while it runs, in lib/ruva/ of the
# build tree and of an installation; it may use header-only layers and Qt, not our static ones.
function(ruva_layer name dir)
  cmake_parse_arguments(ARG "SCREEN;MODULE" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    # A layer with no code yet still lets the layers above it name it.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC} ${ARG_PRIVATE})
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(ARG_MODULE)
    add_library(${name} MODULE ${sources})
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib/ruva)
    install(TARGETS ${name} LIBRARY DESTINATION lib/ruva)
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  # A scene's inputs without a default must be given by every opener; so must a record's fields.
  target_compile_options(${name} PRIVATE -Werror=missing-field-initializers)
endfunction()

# A header-only piece of the client that the local store shares, so that both sides speak its numbers
# alike; the store's layers that include it name its target:
#
#   ruva_shared_header(<target> <header under src/> [<deps>...])
#
# The target puts all of src/ on the include path, so scripts/check-layers refuses, in the store, any
# client header that no such line names, and one whose target the including layer does not name.
function(ruva_shared_header name header)
  add_library(${name} INTERFACE)
  target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} INTERFACE ${ARGN})
endfunction()

# One test executable per folder under tests/, its subfolders included (the local store's tests lie in
# folders named as its areas are), every TEST in it registered with CTest and labelled with the folder
# (scripts/sanitize picks folders by label); each sets up its headless environment itself
# (tests/support/TestMain.cpp).
# ONE_PROCESS: CTest runs the whole executable as one test, so its tests share one start of the browser
# engine.
function(ruva_test_folder name dir)
  cmake_parse_arguments(ARG "ONE_PROCESS" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_support ${ARG_DEPS})
  if(ARG_ONE_PROCESS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 LABELS ${dir})
  else()
    # Parameterised cases are named by their suites' name generators; the printed parameter would put
    # bytes and addresses into the names, which then change from run to run. The Qt platform comes from
    # the environment (scripts/test runs some tests again on a real X server); without one, the tests
    # run headless (tests/support/TestMain.cpp).
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
      PROPERTIES TIMEOUT 120 LABELS ${dir})
  endif()
endfunction()
