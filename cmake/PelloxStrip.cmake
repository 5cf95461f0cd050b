# Run by cpack on the staged tree before it packs it: strips the programs as Debian's dh_strip
# does, which also drops the compiler's version notes (.comment, .note) that a plain strip keeps.
file(GLOB_RECURSE files LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS files)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(
      COMMAND ${CPACK_PELLOX_STRIP} --remove-section=.comment --remove-section=.note
        --strip-unneeded "${file}"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
