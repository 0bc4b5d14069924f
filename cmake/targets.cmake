set(PRELUDE_HEADERS
    <algorithm> <array> <charconv> <cmath> <coroutine> <cstring> <deque> <filesystem> <functional> <list> <map>
    <memory> <numeric> <optional> <set> <span> <string> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")

# A precompiled header holds its checkout's paths, so it is never cached, and the cache knows it by its list alone.
function(add_prelude name optimisation)
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_precompile_headers(${name} PRIVATE ${PRELUDE_HEADERS} ${ARGN})
  target_compile_options(${name} PRIVATE ${optimisation})
  set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${PRELUDE_HEADERS} ${ARGN}")
endfunction()
add_prelude(prelude "")
add_prelude(prelude_light "${MATINEE_LIGHT_OPTIMISATION}")
add_prelude(prelude_tests "${MATINEE_LIGHT_OPTIMISATION}" <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(prelude_tests PRIVATE GTest::gmock)

# Takes every .cpp below the FOLDERS, so that a new file needs no entry anywhere.
function(add_sources target)
  cmake_parse_arguments(ARG "LIGHT;TESTS" "EXCLUDE" "FOLDERS;FILES" ${ARGN})
  set(sources ${CMAKE_BINARY_DIR}/empty.cpp ${ARG_FILES})
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
  endif()
  target_sources(${target} PRIVATE ${sources})

  set(prelude prelude)
  if(ARG_TESTS)
    set(prelude prelude_tests)
  elseif(ARG_LIGHT)
    set(prelude prelude_light)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${prelude})
  if(ARG_LIGHT OR ARG_TESTS)
    target_compile_options(${target} PRIVATE ${MATINEE_LIGHT_OPTIMISATION})
  endif()
endfunction()

function(matinee_library target)
  cmake_parse_arguments(ARG "OBJECT" "" "" ${ARGN})
  if(ARG_OBJECT)
    add_library(${target} OBJECT)
  else()
    add_library(${target} STATIC)
  endif()
  add_sources(${target} ${ARG_UNPARSED_ARGUMENTS})
endfunction()

# Our libraries are linked whole, because components register themselves and nothing else may name them.
function(matinee_program target)
  add_executable(${target})
  add_sources(${target} ${ARGN})
  set_target_properties(${target} PROPERTIES
      LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,engine,platform,services,game,wiring,driver")
endfunction()
