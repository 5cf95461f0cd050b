# The Windows build's set-up, included before find_package(Qt6) and the targets: where it
# finds what it takes from outside the tree, and where the programs are installed.
# Qt for Windows, which tools/qt-windows builds into a per-machine cache:
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/qt-windows --prefix
  OUTPUT_VARIABLE PELLOX_QT_WINDOWS OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
list(APPEND CMAKE_FIND_ROOT_PATH ${PELLOX_QT_WINDOWS})
# Its plugins come with find_package(Qt6), which Debian 13's Qt leaves to the project.
set(QT_SKIP_AUTO_PLUGIN_INCLUSION OFF)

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

# Qt's texts (standard buttons, context menus) in Japanese, from Debian's translations of the
# same Qt version: the folder bundles them, and the tests under Wine load them as it does.
find_file(PELLOX_QTBASE_JA qtbase_ja.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# The programs lie at the top of their folder, beside their DLLs, as Windows programs ship;
# install(TARGETS) takes this for their destination.
set(CMAKE_INSTALL_BINDIR .)
