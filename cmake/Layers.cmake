# The game's own sources compile with stricter warnings than tests and tools,
# whose third-party headers would drown them. A narrowing that is meant is
# written as a named cast.
function(jigsaw_strict target)
  target_compile_options(${target} PRIVATE -Wconversion -Wnon-virtual-dtor -Woverloaded-virtual
    -Wold-style-cast -Wcast-qual -Wformat=2
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=compatible-local -Wduplicated-cond -Wduplicated-branches
      -Wlogical-op>
    $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion>)
  # Float sums and products are worked out as written, never fused into one multiply-add where
  # the processor has one: a board cut from a puzzle's code lies the same on every machine.
  target_compile_options(${target} PRIVATE -ffp-contract=off)
endfunction()

# A layer is one static library made of every .cpp in its folders; adding a
# source file to a folder needs no edit here. EXCLUDE names files (under src/) that a build
# leaves out: the browser's, those that platform/web stands in for.
function(jigsaw_layer name)
  cmake_parse_arguments(L "" "" "DIRS;DEPS;EXCLUDE" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS L_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(file IN LISTS L_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/${file})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_DEPS})
    jigsaw_strict(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# The home of every test: HOME and the XDG folders point into the build tree, so no test reads
# or writes a player's files. The home folder itself stays empty, as tests/CMakeLists.txt checks
# after every run: what the game and the tools it runs keep lands in the XDG folders.
set(JIGSAW_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
set(JIGSAW_TEST_HOME_ENVIRONMENT HOME=${JIGSAW_TEST_HOME}/home
  XDG_DATA_HOME=${JIGSAW_TEST_HOME}/data XDG_CONFIG_HOME=${JIGSAW_TEST_HOME}/config
  XDG_CACHE_HOME=${JIGSAW_TEST_HOME}/cache XDG_STATE_HOME=${JIGSAW_TEST_HOME}/state
  JIGSAW_PICTURES=${JIGSAW_TEST_HOME}/pictures)

# One test executable per folder under tests/, linking only the layers it tests; CTest runs
# every test case in a process of its own, so a case that crashes ends only itself. With
# ONE_PROCESS the whole executable also runs as one test, case after case in one process: the
# game's state lives in objects, not statics, and a case that leaves state behind breaks it.
function(jigsaw_tests name)
  cmake_parse_arguments(T "ONE_PROCESS" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS T_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${CMAKE_SOURCE_DIR}/tests/strict_operations.cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_include_directories(${name} SYSTEM PRIVATE ${STB_INCLUDE_DIR})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_LIST ${name}_cases)
  # The environment of every test case: the assets, SDL's off-screen drivers, so plain ctest
  # needs no display and no sound card, and the test home. Set from a file CTest reads after the
  # discovered cases, because the discovery would split the list of variables into property names.
  set(environment "JIGSAW_ASSETS=${CMAKE_BINARY_DIR}/assets" SDL_VIDEODRIVER=offscreen
    SDL_AUDIODRIVER=dummy ${JIGSAW_TEST_HOME_ENVIRONMENT})
  set(environment_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${environment_file} "if(${name}_cases)\n"
    "  set_tests_properties(\${${name}_cases} PROPERTIES ENVIRONMENT \"${environment}\"\n"
    "    FIXTURES_REQUIRED test_home)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_file})
  if(T_ONE_PROCESS)
    add_test(NAME ${name}.EveryCaseInOneProcess COMMAND ${name})
    set_tests_properties(${name}.EveryCaseInOneProcess PROPERTIES
      ENVIRONMENT "${environment}" FIXTURES_REQUIRED test_home)
  endif()
endfunction()
