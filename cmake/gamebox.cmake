# Build helpers. Every piece of a layer is a static library of its own; registration is explicit
# (each game's RegisterScenes, the engine's module list), so libraries link like any others.

# The .cpp files below this folder that are tests (TESTS) or not, whose path relative to the
# folder matches ONLY (default: every path) and does not match EXCLUDE.
function(gamebox_sources out)
  cmake_parse_arguments(arg "TESTS" "ONLY;EXCLUDE" "" ${ARGN})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(picked)
  foreach(f ${all})
    if(f MATCHES "_test\\.cpp$")
      set(is_test TRUE)
    else()
      set(is_test FALSE)
    endif()
    if(NOT is_test STREQUAL arg_TESTS)
      continue()
    endif()
    if(arg_ONLY AND NOT f MATCHES "${arg_ONLY}")
      continue()
    endif()
    if(arg_EXCLUDE AND f MATCHES "${arg_EXCLUDE}")
      continue()
    endif()
    list(APPEND picked ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
  set(${out} ${picked} PARENT_SCOPE)
endfunction()

# gamebox_library(NAME [ONLY regex] [EXCLUDE regex] [DEPS lib...])
# A static library of the non-test .cpp files chosen as gamebox_sources chooses them; a piece that
# has headers only so far is an interface library.
function(gamebox_library name)
  cmake_parse_arguments(arg "" "ONLY;EXCLUDE" "DEPS" ${ARGN})
  gamebox_sources(srcs ONLY "${arg_ONLY}" EXCLUDE "${arg_EXCLUDE}")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${arg_DEPS})
  endif()
endfunction()

set(GAMEBOX_TEST_ENVIRONMENT
    "ASAN_OPTIONS=detect_stack_use_after_return=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")

# gamebox_tests(NAME [ONLY regex] [EXCLUDE regex] LIBS lib...)
# A GoogleTest program of the *_test.cpp files chosen as gamebox_sources chooses them, linked with
# LIBS; its tests join CTest.
function(gamebox_tests name)
  if(NOT GAMEBOX_TESTS)
    return()
  endif()
  cmake_parse_arguments(arg "" "ONLY;EXCLUDE;PREFIX" "LIBS" ${ARGN})
  gamebox_sources(srcs TESTS ONLY "${arg_ONLY}" EXCLUDE "${arg_EXCLUDE}")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name}
    TEST_PREFIX "${arg_PREFIX}"
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${GAMEBOX_TEST_ENVIRONMENT}")
endfunction()
