if(CMAKE_CROSSCOMPILING AND WIN32)
  # No GoogleTest package is built for mingw: build Debian's sources with the project.
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # GoogleTest 1.12 names its targets GTest::* itself; older sources do not.
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
    add_library(GTest::gmock ALIAS gmock)
  endif()
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# Under an emulator (Wine) every test needs the emulator's server, which outlives the
# programs; one last test ends it when the suite is done, also after a filtered run.
set(PELLOX_TEST_FIXTURE_PROPERTIES)
if(CMAKE_CROSSCOMPILING_EMULATOR)
  add_test(NAME emulator-stop COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --stop ${CMAKE_BINARY_DIR})
  set_tests_properties(emulator-stop PROPERTIES FIXTURES_CLEANUP emulator)
  set(PELLOX_TEST_FIXTURE_PROPERTIES FIXTURES_REQUIRED emulator)
  # tools/wine-run hands these DLL folders to Wine as its search path.
  list(TRANSFORM PELLOX_WINDOWS_DLL_DIRS PREPEND Z: OUTPUT_VARIABLE wine_path)
  file(WRITE ${CMAKE_BINARY_DIR}/wine-path "${wine_path}\n")
  # The Qt test programs load Qt's Japanese texts as the installed program does: from a
  # translations folder that a qt.conf beside them names, holding the file the zip bundles.
  # Qt's own folders stay those of the Qt for Windows that the tests run against.
  file(COPY ${PELLOX_QTBASE_JA} DESTINATION ${CMAKE_BINARY_DIR}/translations)
  set(PELLOX_TEST_QT_CONF
    "[Paths]\nPrefix = Z:${PELLOX_QT_WINDOWS}\nTranslations = Z:${CMAKE_BINARY_DIR}/translations\n")
endif()

# pellox_add_gtest(NAME SOURCES a.cpp b.cpp LIBS lib... [DESKTOP | LOCK name] [LABELS l...]
#                  [ENVIRONMENT VARIABLE=VALUE])
# DESKTOP: the test shows windows of its own without Qt's test main (a program's message box).
# LOCK: what the test's cases change and other cases read, so that they take turns.
# ENVIRONMENT: one variable that the test's cases run with.
# Tests are listed when ctest runs, not at build time, so a Qt test binary or a
# Windows binary under Wine never runs during the build.
function(pellox_add_gtest name)
  cmake_parse_arguments(ARG "DESKTOP" "LOCK;ENVIRONMENT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  pellox_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set(properties ${PELLOX_TEST_FIXTURE_PROPERTIES})
  set(lock ${ARG_LOCK})
  # Under Wine every program shares one desktop and one clipboard, as on Windows: the tests
  # with windows take turns, so none takes another's focus or clipboard.
  if(CMAKE_CROSSCOMPILING_EMULATOR AND (ARG_DESKTOP OR pellox-qt-test-main IN_LIST ARG_LIBS))
    set(lock emulator-desktop)
  endif()
  if(lock)
    list(APPEND properties RESOURCE_LOCK ${lock})
  endif()
  # One VARIABLE=VALUE that the test runs with.
  if(ARG_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT ${ARG_ENVIRONMENT})
  endif()
  if(CMAKE_CROSSCOMPILING_EMULATOR AND pellox-qt-test-main IN_LIST ARG_LIBS)
    # One qt.conf serves every program of the folder.
    get_directory_property(qt_conf_written PELLOX_TEST_QT_CONF_WRITTEN)
    if(NOT qt_conf_written)
      file(GENERATE OUTPUT $<TARGET_FILE_DIR:${name}>/qt.conf CONTENT "${PELLOX_TEST_QT_CONF}")
      set_directory_properties(PROPERTIES PELLOX_TEST_QT_CONF_WRITTEN ON)
    endif()
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties} LABELS "${ARG_LABELS}")
endfunction()
