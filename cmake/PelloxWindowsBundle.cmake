# The Windows program as a folder of its own, and its zip (cpack): pellox.exe and
# pellox-cli.exe at the top (installed by their folders) with everything they load beside
# them, so the folder runs wherever it is unpacked.

# Qt's libraries, the platform plugin that opens windows and the style of Windows' own controls.
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets
  RUNTIME_DEPENDENCY_SET pellox-windows-runtime
  RUNTIME DESTINATION .)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin
  RUNTIME_DEPENDENCY_SET pellox-windows-runtime
  LIBRARY DESTINATION platforms RUNTIME DESTINATION platforms)
# That style is windowsvista up to Qt 6.6 (Debian 12), modernwindows from 6.7 on (Debian 13).
set(windows_style Qt6::QWindowsVistaStylePlugin)
if(TARGET Qt6::QModernWindowsStylePlugin)
  set(windows_style Qt6::QModernWindowsStylePlugin)
endif()
install(IMPORTED_RUNTIME_ARTIFACTS ${windows_style}
  RUNTIME_DEPENDENCY_SET pellox-windows-runtime
  LIBRARY DESTINATION styles RUNTIME DESTINATION styles)

# The compiler's runtime DLLs that those load, found by their imports; Windows' own DLLs and
# Qt's (installed above) are left out.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${CMAKE_OBJDUMP})
set(runtime_dlls "^lib[^/]*\\.dll$")
install(RUNTIME_DEPENDENCY_SET pellox-windows-runtime
  PRE_INCLUDE_REGEXES "${runtime_dlls}"
  PRE_EXCLUDE_REGEXES ".*"
  DIRECTORIES ${PELLOX_WINDOWS_DLL_DIRS}
  DESTINATION .)
# Those come with their debug sections (libstdc++-6.dll is 24 MB, 2 MB without), and a
# stripping install (--strip, as cpack makes the zip) strips targets only: strip them too.
install(CODE "set(pellox_strip \"${CMAKE_STRIP}\")
  set(pellox_runtime_dlls [[${runtime_dlls}]])" CODE [[
  if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB dlls RELATIVE "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.dll")
    list(FILTER dlls INCLUDE REGEX "${pellox_runtime_dlls}")
    # strip stamps the time into the DLL's header: the time of the copy itself, so that
    # every build strips it to the same bytes.
    foreach(dll IN LISTS dlls)
      set(dll "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${dll}")
      file(TIMESTAMP "${dll}" made "%s" UTC)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${made}
        "${pellox_strip}" --preserve-dates "${dll}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()
]])

# Qt's texts in Japanese; qt.conf points Qt at the folders beside the programs.
install(FILES ${PELLOX_QTBASE_JA} DESTINATION translations)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/windows-qt.conf DESTINATION . RENAME qt.conf)

# The texts beside the program, as Windows' Notepad reads them best: UTF-8 with a byte-order
# mark, lines ending in CR LF. README.txt names the folder's parts; licenses\ holds the
# licence of everything the folder redistributes, Pellox's own as the plain text of LICENSE.
string(ASCII 239 187 191 utf8_bom)
function(pellox_windows_text source destination name)
  file(READ ${source} text)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  if(source MATCHES "\\.in$")
    string(CONFIGURE "${text}" text @ONLY)
  endif()
  string(REGEX REPLACE "\r?\n" "\r\n" text "${text}")
  set(out ${CMAKE_BINARY_DIR}/windows-texts/${destination}/${name})
  file(WRITE ${out} "${utf8_bom}${text}")
  install(FILES ${out} DESTINATION ${destination})
endfunction()
set(docs ${PROJECT_SOURCE_DIR}/docs)
pellox_windows_text(${docs}/windows/README.txt.in . README.txt)
pellox_windows_text(${PROJECT_SOURCE_DIR}/LICENSE licenses Pellox.txt)
pellox_windows_text(${docs}/windows/Qt.txt.in licenses Qt.txt)
pellox_windows_text(${docs}/windows/Qt-third-party.txt licenses Qt-third-party.txt)
# Debian's texts of the licences, and the copyright files of the packages that hold the
# compiler's runtime DLLs: libstdc++ and libgcc (GPL-3.0 with the GCC Runtime Library
# Exception), winpthreads and the start-up code of every program (mingw-w64).
foreach(text IN ITEMS
    LGPL-3.0.txt:/usr/share/common-licenses/LGPL-3
    GPL-3.0.txt:/usr/share/common-licenses/GPL-3
    GCC-runtime.txt:/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
    mingw-w64.txt:/usr/share/doc/mingw-w64-x86-64-dev/copyright)
  string(REPLACE ":" ";" text ${text})
  list(GET text 0 name)
  list(GET text 1 source)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "No ${source}, the licence text that licenses\\${name} copies")
  endif()
  pellox_windows_text(${source} licenses ${name})
endforeach()

set(CPACK_PACKAGE_NAME pellox)
set(CPACK_PACKAGE_VENDOR ${PELLOX_VENDOR})
set(CPACK_GENERATOR ZIP)
# Besides the zip, the per-user installer from cmake/NSIS.template.in (found on the module
# path), with the uninstaller's list of files that PelloxInstallerFiles.cmake writes.
list(APPEND CPACK_GENERATOR NSIS)
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PelloxInstallerFiles.cmake)
# The zip's folder entries carry the staged folders' modes, which the installing umask sets.
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PelloxStagedFolders.cmake)
# Its members in a sorted order, whatever order the disk lists them in.
list(APPEND CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PelloxZipMembers.cmake)
# The installer shows the window's icon; its version texts are the programs', with its own
# description, in a file that the installer's script includes.
get_target_property(CPACK_NSIS_MUI_ICON pellox PELLOX_ICON_FILE)
# Beside its finish page, Pellox's icon on white in NSIS's 164 by 314 pixels, drawn at build
# time by Debian's ImageMagick (6 on Debian 12, 7 on Debian 13) into a plain bitmap, which holds
# no time or name of its making.
find_program(PELLOX_CONVERT NAMES convert-im6.q16 convert-im7.q16 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(CPACK_PELLOX_WIZARD_BITMAP ${CMAKE_BINARY_DIR}/installer-wizard.bmp)
set(wizard_icon ${PROJECT_SOURCE_DIR}/src/ui/icons/pellox-256.png)
add_custom_command(OUTPUT ${CPACK_PELLOX_WIZARD_BITMAP}
  COMMAND ${PELLOX_CONVERT} -size 164x314 xc:white "(" ${wizard_icon} -resize 128x128 ")"
    -gravity north -geometry +0+56 -composite -alpha off -type TrueColor BMP3:${CPACK_PELLOX_WIZARD_BITMAP}
  DEPENDS ${wizard_icon}
  COMMENT "Drawing the installer's side image" VERBATIM)
add_custom_target(pellox-installer-wizard-bitmap ALL DEPENDS ${CPACK_PELLOX_WIZARD_BITMAP})
set(installer_descriptions "Pellox ${PROJECT_VERSION} セットアップ" "Pellox ${PROJECT_VERSION} Setup")
pellox_version_texts(version_keys nsis "" ${installer_descriptions})
set(CPACK_PELLOX_VERSION_KEYS ${CMAKE_BINARY_DIR}/installer-version.nsh)
file(WRITE ${CPACK_PELLOX_VERSION_KEYS} "${version_keys}")
# NSIS gives the uninstaller the installer's version texts; PelloxUninstallerVersion.py puts
# the uninstaller's own description in the place of each language's (no longer than it).
set(uninstaller_descriptions "Pellox アンインストーラー" "Pellox Uninstaller")
set(descriptions "")
foreach(installer uninstaller IN ZIP_LISTS installer_descriptions uninstaller_descriptions)
  string(APPEND descriptions "${installer}\t${uninstaller}\n")
endforeach()
set(CPACK_PELLOX_UNINSTALLER_DESCRIPTIONS ${CMAKE_BINARY_DIR}/uninstaller-descriptions.txt)
file(WRITE ${CPACK_PELLOX_UNINSTALLER_DESCRIPTIONS} "${descriptions}")
set(CPACK_PELLOX_UNINSTALLER_VERSION ${CMAKE_CURRENT_LIST_DIR}/PelloxUninstallerVersion.py)
set(CPACK_PACKAGE_FILE_NAME pellox-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
pellox_cpack_source_date()
include(CPack)
