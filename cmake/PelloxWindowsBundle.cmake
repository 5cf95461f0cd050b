# The Windows program as a folder of its own, and its zip (cpack): bin/ holds pellox.exe and
# pellox-cli.exe (installed by their folders) with everything they load beside them, so the
# folder runs wherever it is unpacked.

# Qt's libraries, the platform plugin that opens windows and the style of Windows' own controls.
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets
  RUNTIME_DEPENDENCY_SET pellox-windows-runtime
  RUNTIME DESTINATION bin)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin
  RUNTIME_DEPENDENCY_SET pellox-windows-runtime
  LIBRARY DESTINATION bin/platforms RUNTIME DESTINATION bin/platforms)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin
  RUNTIME_DEPENDENCY_SET pellox-windows-runtime
  LIBRARY DESTINATION bin/styles RUNTIME DESTINATION bin/styles)

# The compiler's runtime DLLs that those load, found by their imports; Windows' own DLLs and
# Qt's (installed above) are left out.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${CMAKE_OBJDUMP})
install(RUNTIME_DEPENDENCY_SET pellox-windows-runtime
  PRE_INCLUDE_REGEXES "^lib[^/]*\\.dll$"
  PRE_EXCLUDE_REGEXES ".*"
  DIRECTORIES ${PELLOX_WINDOWS_DLL_DIRS}
  DESTINATION bin)

# Qt's texts (standard buttons, context menus) in Japanese, from Debian's translations of the
# same Qt version; qt.conf points Qt at the folder beside the programs.
find_file(PELLOX_QTBASE_JA qtbase_ja.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${PELLOX_QTBASE_JA} DESTINATION bin/translations)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/windows-qt.conf DESTINATION bin RENAME qt.conf)

set(CPACK_PACKAGE_NAME pellox)
set(CPACK_PACKAGE_VENDOR ${PELLOX_VENDOR})
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME pellox-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
pellox_cpack_source_date()
include(CPack)
