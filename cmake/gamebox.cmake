# gamebox_subsystem(NAME DEPS...)
# One static library per subsystem folder: every .cpp below the folder except
# *_test.cpp; the tests beside the sources build into NAME_tests.
function(gamebox_subsystem name)
  set(deps ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(lib_srcs)
  set(test_srcs)
  foreach(f ${srcs})
    if(f MATCHES "_test\\.cpp$")
      list(APPEND test_srcs ${f})
    else()
      list(APPEND lib_srcs ${f})
    endif()
  endforeach()
  if(NOT lib_srcs)
    # A subsystem that has only headers so far still gets a library to link against.
    set(placeholder ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${placeholder} "")
    list(APPEND lib_srcs ${placeholder})
  endif()
  add_library(${name} STATIC ${lib_srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${deps})
  if(GAMEBOX_TESTS AND test_srcs)
    add_executable(${name}_tests ${test_srcs})
    # Whole archives: components register their classes from static initialisers.
    gamebox_link_whole(${name}_tests ${name} ${deps})
    target_link_libraries(${name}_tests PRIVATE gamebox_testing GTest::gtest_main GTest::gmock)
    gtest_discover_tests(${name}_tests
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_stack_use_after_return=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
  endif()
endfunction()

# Links the gamebox libraries as whole archives so that no static registration (component
# classes, scenes, engine modules) is dropped by the linker.
function(gamebox_link_whole target)
  foreach(lib ${ARGN})
    if(lib MATCHES "^gamebox_")
      # One option group per library: separate options would be de-duplicated across libraries.
      target_link_options(${target} PRIVATE "SHELL:-Wl,--whole-archive $<TARGET_FILE:${lib}> -Wl,--no-whole-archive")
      add_dependencies(${target} ${lib})
    endif()
    target_link_libraries(${target} PRIVATE ${lib})
  endforeach()
endfunction()
