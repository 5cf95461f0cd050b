# What `cmake --install` puts beside the programs on Linux, so that the desktop lists
# Pellox with its icon and metadata, and the Debian package that `cpack` makes of it.
# The package carries the window, so a build without Qt installs none of this.
if(NOT PELLOX_WITH_QT)
  return()
endif()
include(GNUInstallDirs)

set(PELLOX_MAINTAINER "Pellox developers <maintainers@users.noreply.c-seed-ed90b261.example>")
set(PELLOX_HOMEPAGE "https://pellox.org")
# The e2e suite's screenshot of the window, as the project's site serves the tree.
set(PELLOX_SCREENSHOT_URL "${PELLOX_HOMEPAGE}/docs/pellox.png")

set(desktop_dir ${CMAKE_BINARY_DIR}/desktop)
configure_file(src/ui/desktop/pellox.desktop.in ${desktop_dir}/${PELLOX_APP_ID}.desktop @ONLY)
configure_file(src/ui/desktop/pellox.metainfo.xml.in ${desktop_dir}/${PELLOX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${desktop_dir}/${PELLOX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_dir}/${PELLOX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

foreach(size 16 32 48 256)
  install(FILES src/ui/icons/pellox-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${PELLOX_APP_ID}.png)
endforeach()
install(FILES src/ui/icons/pellox.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${PELLOX_APP_ID}.svg)

# Manual pages and the changelog are installed compressed, without the name and time
# that gzip would otherwise store, so two builds give the same files.
set(compressed)
function(pellox_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9nc ${source} > ${output}
    DEPENDS ${source} VERBATIM)
  set(compressed ${compressed} ${output} PARENT_SCOPE)
endfunction()

set(man_dir ${CMAKE_BINARY_DIR}/man)
foreach(page pellox pellox-cli)
  configure_file(docs/man/${page}.1.in ${man_dir}/${page}.1 @ONLY)
  pellox_gzip(${man_dir}/${page}.1 ${man_dir}/${page}.1.gz)
  install(FILES ${man_dir}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# The package is `pellox` while the project is `Pellox`: name the doc folder itself.
pellox_gzip(${PROJECT_SOURCE_DIR}/docs/changelog ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES docs/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pellox)
add_custom_target(pellox-compressed-docs ALL DEPENDS ${compressed})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pellox)
set(CPACK_PACKAGE_CONTACT ${PELLOX_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PELLOX_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PelloxStagedFolders.cmake
  ${CMAKE_CURRENT_LIST_DIR}/PelloxStrip.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "password generator with a Japanese window")
set(CPACK_PACKAGE_DESCRIPTION "\
Pellox makes random passwords in one small window with Japanese captions.
Choose a length, fixed or drawn anew for each password from a range, and
which kinds of characters may appear: letters in upper case, lower case or
both, digits, and any of 33 symbols; each kind can also be required. The
password is shown and put on the clipboard. Passwords are drawn from the
system's cryptographic random source, and the choices are kept per user.
.
pellox-cli composes passwords by the same rules from the command line.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PELLOX_HOMEPAGE})
# dpkg-shlibdeps finds the linked libraries; nothing links the pieces Qt loads at run
# time: the X11 and Wayland platform plugins, Qt's own Japanese texts, and a Japanese font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, qt6-wayland, qt6-translations-l10n, fonts-ipafont-gothic | fonts-noto-cjk")
pellox_cpack_source_date()
include(CPack)
