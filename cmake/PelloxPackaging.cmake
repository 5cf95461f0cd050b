# What `cmake --install` puts beside the programs on Linux, so that the desktop lists
# Pellox with its icon and metadata, and the Debian package that `cpack` makes of it.
# The package carries the window, so a build without Qt installs none of this.
if(NOT PELLOX_WITH_QT)
  return()
endif()
include(GNUInstallDirs)

# Who answers for the package, and where the project lives, as whoever builds it knows them.
# The default maintainer says plainly that it reaches no one (.invalid is reserved for that);
# without a homepage or a screenshot address, the package and the metadata name none.
set(PELLOX_MAINTAINER "Pellox <pellox@pellox.invalid>" CACHE STRING
  "The package's Maintainer: a name and a mail address")
set(PELLOX_HOMEPAGE "" CACHE STRING "The project's web site, or empty for none")
set(PELLOX_SCREENSHOT_URL "" CACHE STRING
  "Where the window's screenshot (docs/pellox.png) is served, or empty for none")

# The metadata's optional elements, each on its own line, or nothing.
function(pellox_metainfo_element out url element)
  set(${out} "" PARENT_SCOPE)
  if(url)
    string(REPLACE "&" "&amp;" url "${url}")
    string(REPLACE "@URL@" "${url}" element "${element}")
    set(${out} "\n${element}" PARENT_SCOPE)
  endif()
endfunction()
pellox_metainfo_element(PELLOX_METAINFO_HOMEPAGE "${PELLOX_HOMEPAGE}"
  "  <url type=\"homepage\">@URL@</url>")
pellox_metainfo_element(PELLOX_METAINFO_SCREENSHOTS "${PELLOX_SCREENSHOT_URL}" "\
  <screenshots>
    <screenshot type=\"default\">
      <caption>The window after a password was generated</caption>
      <image>@URL@</image>
    </screenshot>
  </screenshots>")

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

# The manual pages in English (docs/man/NAME.1.in) and in Japanese (NAME.ja.1.in). The
# window's options are listed once, in docs/man/pellox.options with their text in both
# languages, and written into the OPTIONS section of both pages. pellox-cli's come from its
# own definitions, which its --help reads too, with their Japanese texts from
# docs/man/pellox-cli.options, and are written in at build time.
find_program(PELLOX_AWK awk REQUIRED)
function(pellox_man_options out table language)
  execute_process(COMMAND ${PELLOX_AWK} -v language=${language} [=[
      function Done() { if (tag != "" && !told) { print FILENAME ": " tag " has no text in " language > "/dev/stderr"; failed = 1 } }
      /^#/ || /^$/ { next }
      /^@ / { Done(); tag = substr($0, 3); told = 0; print ".TP"; print tag; next }
      tag != "" && $1 == language { told = 1 }
      tag != "" && ($1 == language || $1 == "*") { print substr($0, length($1) + 2); next }
      tag != "" && ($1 == "en" || $1 == "ja") { next }
      { print FILENAME ":" FNR ": neither an option nor a language: " $0 > "/dev/stderr"; failed = 1 }
      END { Done(); exit failed }]=] ${table}
    OUTPUT_VARIABLE text ERROR_VARIABLE problem RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The options table ${table} cannot be read: ${problem}")
  endif()
  string(STRIP "${text}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(man_dir ${CMAKE_BINARY_DIR}/man)
foreach(page pellox pellox-cli)
  set(table ${PROJECT_SOURCE_DIR}/docs/man/${page}.options)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  foreach(language en ja)
    if(language STREQUAL en)
      set(template docs/man/${page}.1.in)
      set(folder ${man_dir})
      set(destination ${CMAKE_INSTALL_MANDIR}/man1)
    else()
      set(template docs/man/${page}.${language}.1.in)
      set(folder ${man_dir}/${language})
      set(destination ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    endif()
    if(page STREQUAL pellox-cli)
      set(PELLOX_MAN_OPTIONS @PELLOX_MAN_OPTIONS@)
      configure_file(${template} ${folder}/${page}.1.in @ONLY)
      set(texts)
      if(NOT language STREQUAL en)
        set(texts ${language} ${table})
      endif()
      add_custom_command(OUTPUT ${folder}/${page}.1
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:pellox-cli-manual-options> "-DARGUMENTS=${texts}"
          -DPAGE=${folder}/${page}.1.in -DOUTPUT=${folder}/${page}.1
          -P ${CMAKE_CURRENT_LIST_DIR}/PelloxManualOptions.cmake
        DEPENDS pellox-cli-manual-options ${folder}/${page}.1.in ${table}
          ${CMAKE_CURRENT_LIST_DIR}/PelloxManualOptions.cmake
        VERBATIM)
    else()
      pellox_man_options(PELLOX_MAN_OPTIONS ${table} ${language})
      configure_file(${template} ${folder}/${page}.1 @ONLY)
    endif()
    pellox_gzip(${folder}/${page}.1 ${folder}/${page}.1.gz)
    install(FILES ${folder}/${page}.1.gz DESTINATION ${destination})
  endforeach()
endforeach()

# The package is `pellox` while the project is `Pellox`: name the doc folder itself.
# The changelog is signed by the package's maintainer.
configure_file(docs/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
pellox_gzip(${CMAKE_BINARY_DIR}/changelog ${CMAKE_BINARY_DIR}/changelog.gz)
# The copyright file gives CLI11's years as the headers compiled into pellox-cli say them, which
# differ between releases of Debian.
find_path(PELLOX_CLI11_INCLUDE CLI/CLI.hpp REQUIRED)
file(GLOB_RECURSE cli11_headers ${PELLOX_CLI11_INCLUDE}/CLI/*.hpp)
set(cli11_years)
foreach(header IN LISTS cli11_headers)
  file(STRINGS ${header} lines REGEX "Copyright \\(c\\) [0-9]+-[0-9]+,")
  string(REGEX MATCHALL "[0-9]+-[0-9]+" spans "${lines}")
  list(APPEND cli11_years ${spans})
endforeach()
list(REMOVE_DUPLICATES cli11_years)
list(LENGTH cli11_years spans)
if(NOT spans EQUAL 1)
  message(FATAL_ERROR "The CLI11 headers in ${PELLOX_CLI11_INCLUDE}/CLI give the years «${cli11_years}», not one span")
endif()
file(READ docs/copyright copyright)
string(REGEX REPLACE "(\n Copyright \\(c\\) )[0-9]+-[0-9]+(, University of Cincinnati)" "\\1${cli11_years}\\2"
  copyright "${copyright}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/copyright CONTENT "${copyright}" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/copyright)
install(FILES ${CMAKE_BINARY_DIR}/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pellox)
add_custom_target(pellox-compressed-docs ALL DEPENDS ${compressed})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pellox)
set(CPACK_PACKAGE_CONTACT ${PELLOX_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PELLOX_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PelloxStagedFolders.cmake
  ${CMAKE_CURRENT_LIST_DIR}/PelloxStrip.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PelloxDebMembers.cmake)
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
if(PELLOX_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PELLOX_HOMEPAGE})
endif()
# dpkg-shlibdeps finds the linked libraries; nothing links the pieces Qt loads at run
# time: the X11 platform plugin and a Japanese font, without which there is no window or
# no caption. The Wayland plugin and Qt's own Japanese texts improve it: without them the
# window runs through XWayland, and its context menus are in English.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
pellox_cpack_source_date()
include(CPack)
