if(CMAKE_CROSSCOMPILING AND WIN32)
  # No GoogleTest package is built for mingw: build Debian's sources with the project.
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  add_library(GTest::gtest ALIAS gtest)
  add_library(GTest::gtest_main ALIAS gtest_main)
  add_library(GTest::gmock ALIAS gmock)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# pellox_add_gtest(NAME SOURCES a.cpp b.cpp LIBS lib... [LABELS l...])
# Tests are listed when ctest runs, not at build time, so a Qt test binary or a
# Windows binary under Wine never runs during the build.
function(pellox_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  pellox_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${ARG_LABELS}")
endfunction()
