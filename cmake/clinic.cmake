include(GoogleTest)

# No fused multiply-add contraction: a float expression rounds the same on every
# compiler and target, so the pinned play-through hash holds across them.
add_compile_options(-ffp-contract=off)

# One library per folder: every .cpp below the folder is a source, the
# project root is the include root (includes read "platform/engine/World.h").
# EXCLUDE names subfolders that are libraries of their own.
function(clinic_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(dir ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One test binary per folder under tests/; ctest sees each GoogleTest case as a
# test of its own (listed when ctest runs), so the cases run in parallel.
function(clinic_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} clinic_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    EXTRA_ARGS --gtest_brief=1
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 600 LABELS ${name})
endfunction()

# A library whose files register console commands (IN_GAME_CONSOLE_COMMANDS_UNIT,
# debug_console/bind/ConsoleBindings.h) keeps those files in every link: nothing
# else refers to them, and a static library drops unreferenced object files.
function(clinic_keep_console_commands target)
  foreach(unit ${ARGN})
    target_link_options(${target} INTERFACE "LINKER:--undefined=InGameConsoleCommands_${unit}")
  endforeach()
endfunction()
