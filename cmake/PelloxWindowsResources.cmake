# What Explorer, shortcuts and Properties show of a Windows program, compiled with windres
# into the program: its icon, its version and its maker, and a manifest naming the Windows
# versions it was made for and the display scaling it handles itself.
enable_language(RC)
find_program(PELLOX_ICOTOOL icotool REQUIRED)

# The copyright line is the one the Debian copyright file gives for the whole tree.
file(STRINGS ${PROJECT_SOURCE_DIR}/docs/copyright PELLOX_COPYRIGHT REGEX "^Copyright: " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright: " "Copyright " PELLOX_COPYRIGHT "${PELLOX_COPYRIGHT}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/copyright)

# pellox_windows_resources(TARGET DESCRIPTION text [ICON_IMAGES a.png... [ICON_PNG_IMAGES b.png...]])
# The icon, when given, is made from the PNG images at build time: the small ones become
# bitmaps, as every reader of icons takes them; the large ones stay PNG, as Windows reads them
# since Vista, at a fraction of a bitmap's size.
function(pellox_windows_resources target)
  cmake_parse_arguments(ARG "" "DESCRIPTION" "ICON_IMAGES;ICON_PNG_IMAGES" ${ARGN})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  set(depends ${PROJECT_SOURCE_DIR}/cmake/windows-app.manifest)
  set(PELLOX_RC_ICON "")
  if(ARG_ICON_IMAGES OR ARG_ICON_PNG_IMAGES)
    set(ico ${CMAKE_CURRENT_BINARY_DIR}/${target}.ico)
    list(TRANSFORM ARG_ICON_IMAGES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(TRANSFORM ARG_ICON_PNG_IMAGES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(TRANSFORM ARG_ICON_PNG_IMAGES PREPEND --raw= OUTPUT_VARIABLE raw)
    add_custom_command(OUTPUT ${ico}
      COMMAND ${PELLOX_ICOTOOL} --create --output=${ico} ${ARG_ICON_IMAGES} ${raw}
      DEPENDS ${ARG_ICON_IMAGES} ${ARG_ICON_PNG_IMAGES}
      COMMENT "Making ${target}.ico")
    set(PELLOX_RC_ICON "1 ICON \"${ico}\"")
    list(APPEND depends ${ico})
  endif()
  set(PELLOX_RC_DESCRIPTION ${ARG_DESCRIPTION})
  set(PELLOX_RC_FILENAME ${target}.exe)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows-app.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${depends}")
  target_sources(${target} PRIVATE ${rc})
endfunction()
