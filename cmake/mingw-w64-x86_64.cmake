# Cross-build of Pellox for 64-bit Windows; tests run under Wine through tools/wine-run.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64-compilers.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run)
# Qt for Windows, which tools/qt-windows builds into a per-machine cache.
execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../tools/qt-windows --prefix
  OUTPUT_VARIABLE PELLOX_QT_WINDOWS OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
list(APPEND CMAKE_FIND_ROOT_PATH ${PELLOX_QT_WINDOWS})

# Where the DLLs of the programs lie: Qt's, and the compiler's runtime that Qt's need. The
# tests under Wine load them from there; the installed folder takes its copies from there.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-search-dirs
  OUTPUT_VARIABLE search_dirs COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE ".*\nlibraries: =([^\n]*).*" "\\1" search_dirs "\n${search_dirs}")
string(REPLACE ":" ";" search_dirs "${search_dirs}")
set(PELLOX_WINDOWS_DLL_DIRS ${PELLOX_QT_WINDOWS}/bin)
foreach(dir IN LISTS search_dirs)
  file(GLOB dlls ${dir}/*.dll)
  if(dlls)
    file(REAL_PATH ${dir} dir)
    list(APPEND PELLOX_WINDOWS_DLL_DIRS ${dir})
  endif()
endforeach()
list(REMOVE_DUPLICATES PELLOX_WINDOWS_DLL_DIRS)
