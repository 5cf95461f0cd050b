# What Explorer, shortcuts and Properties show of a Windows program, compiled with windres
# into the program: its icon, its version and its maker, and a manifest naming the Windows
# versions it was made for and the display scaling it handles itself.
enable_language(RC)
find_program(PELLOX_ICOTOOL icotool REQUIRED)

# The copyright line is the one the Debian copyright file gives for the whole tree.
file(STRINGS ${PROJECT_SOURCE_DIR}/docs/copyright PELLOX_COPYRIGHT REGEX "^Copyright: " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright: " "Copyright " PELLOX_COPYRIGHT "${PELLOX_COPYRIGHT}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/copyright)

# What Properties > Details shows of every Windows file of Pellox, the programs and the
# installer, in each language of its version blocks; each file adds its own description.
set(PELLOX_VERSION_TEXTS
  "CompanyName=${PELLOX_VENDOR}"
  "LegalCopyright=${PELLOX_COPYRIGHT}"
  "ProductName=${PROJECT_NAME}"
  "ProductVersion=${PROJECT_VERSION}"
  "FileVersion=${PROJECT_VERSION}")
# The languages of those blocks, Japanese Windows reading the first: Japanese (0411) and US
# English (0409).
set(PELLOX_VERSION_LANGUAGES 0411 0409)

# pellox_version_texts(OUT FORMAT FILENAME DESCRIPTION_JA DESCRIPTION_EN): the version texts of
# one file, in each language, as the lines of a resource script (FORMAT rc) or of an NSIS
# script (FORMAT nsis).
function(pellox_version_texts out format filename description_ja description_en)
  set(lines "")
  set(descriptions "${description_ja}" "${description_en}")
  foreach(language description IN ZIP_LISTS PELLOX_VERSION_LANGUAGES descriptions)
    set(texts ${PELLOX_VERSION_TEXTS} "FileDescription=${description}")
    if(filename)
      list(APPEND texts "InternalName=${filename}" "OriginalFilename=${filename}")
    endif()
    list(SORT texts)
    if(format STREQUAL "rc")
      string(APPEND lines "    BLOCK \"${language}04B0\"\n    BEGIN\n")
    endif()
    math(EXPR language_id "0x${language}")
    foreach(text IN LISTS texts)
      string(REGEX MATCH "^([^=]*)=(.*)$" _ "${text}")
      if(format STREQUAL "rc")
        string(APPEND lines "      VALUE \"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_2}\"\n")
      else()
        string(APPEND lines "VIAddVersionKey /LANG=${language_id} \"${CMAKE_MATCH_1}\" \"${CMAKE_MATCH_2}\"\n")
      endif()
    endforeach()
    if(format STREQUAL "rc")
      string(APPEND lines "    END\n")
    endif()
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# pellox_windows_resources(TARGET DESCRIPTION text DESCRIPTION_JA text
#   [ICON_IMAGES a.png... [ICON_PNG_IMAGES b.png...]])
# The icon, when given, is made from the PNG images at build time: the small ones become
# bitmaps, as every reader of icons takes them; the large ones stay PNG, as Windows reads them
# since Vista, at a fraction of a bitmap's size.
function(pellox_windows_resources target)
  cmake_parse_arguments(ARG "" "DESCRIPTION;DESCRIPTION_JA" "ICON_IMAGES;ICON_PNG_IMAGES" ${ARGN})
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
    # The installer shows the program's icon too.
    set_target_properties(${target} PROPERTIES PELLOX_ICON_FILE ${ico})
  endif()
  set(PELLOX_RC_FILENAME ${target}.exe)
  pellox_version_texts(PELLOX_RC_VERSION_BLOCKS rc ${PELLOX_RC_FILENAME} "${ARG_DESCRIPTION_JA}" "${ARG_DESCRIPTION}")
  list(TRANSFORM PELLOX_VERSION_LANGUAGES PREPEND "0x" OUTPUT_VARIABLE languages)
  list(TRANSFORM languages APPEND ", 1200")
  list(JOIN languages ", " PELLOX_RC_TRANSLATIONS)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows-app.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${depends}")
  target_sources(${target} PRIVATE ${rc})
endfunction()
