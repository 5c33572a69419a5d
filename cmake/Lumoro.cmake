# Shared helpers for our own targets.

# Every test that opens the game or the engine runs without a display or a sound card.
set(LUMORO_HEADLESS_ENV "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")

# Warnings for code we write; outside headers come in as SYSTEM includes.
function(lumoro_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
                                           -Wno-missing-field-initializers
                                           $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
  if(LUMORO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A static library made of every .cpp under the given folders (relative to the
# current source dir). Globbing keeps one folder per owner free of shared edits.
function(lumoro_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;PUBLIC_LIBS;INCLUDES" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${ARG_INCLUDES})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS})
  lumoro_warnings(${name})
endfunction()

# One GoogleTest executable per test folder; every case is registered with ctest.
function(lumoro_test name dir)
  cmake_parse_arguments(ARG "" "EXCLUDE" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT sources)
    return()
  endif()
  # The shared main (tests/support/TestMain.cpp) resets the statics of what the
  # program links after every test case.
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest)
  if("lumoro_game" IN_LIST ARG_LIBS)
    target_compile_definitions(${name} PRIVATE LUMORO_TEST_GAME LUMORO_TEST_ENGINE)
  elseif(ARG_LIBS MATCHES "lumoro_engine|lumoro_services_lib")
    target_compile_definitions(${name} PRIVATE LUMORO_TEST_ENGINE)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE LUMORO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             LUMORO_BINARY_DIR="${PROJECT_BINARY_DIR}")
  lumoro_warnings(${name})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                       PROPERTIES ENVIRONMENT "${LUMORO_HEADLESS_ENV}"
                       DISCOVERY_TIMEOUT 60)
endfunction()

# A ctest case that runs the game and passes only when it exits 0 AND its output
# matches the extended regex EXPECT (through tests/scenario/run_game.sh): ctest's
# PASS_REGULAR_EXPRESSION alone ignores the exit code. Every case that runs the
# game is declared with this helper or runs a script that checks both itself.
#   lumoro_game_test(scenario_x EXPECT "stand-in: win screen" ARGS --headless ...
#                    [PROPERTIES FIXTURES_REQUIRED y ...])
function(lumoro_game_test name)
  cmake_parse_arguments(ARG "" "EXPECT" "ARGS;PROPERTIES" ${ARGN})
  if(NOT ARG_EXPECT)
    message(FATAL_ERROR "lumoro_game_test(${name}): EXPECT is required")
  endif()
  add_test(NAME ${name}
           COMMAND ${PROJECT_SOURCE_DIR}/tests/scenario/run_game.sh "${ARG_EXPECT}"
                   $<TARGET_FILE:lumoro> ${ARG_ARGS})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${LUMORO_HEADLESS_ENV}" ${ARG_PROPERTIES})
endfunction()
