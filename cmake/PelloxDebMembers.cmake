# Run by cpack on the .deb that it made: its Installed-Size is set (PelloxDebInstalledSize.py),
# and cpack gives the ar members (debian-binary, control and
# data) the modes that its umask leaves on the files it packs, rw------- under 077. dpkg reads
# none of them, but they are the package's bytes: each member's mode field becomes rw-r--r--.
set(mode_field "${CPACK_TOPLEVEL_DIRECTORY}/pellox-ar-mode")
file(WRITE "${mode_field}" "100644  ")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  # Installed-Size as dpkg counts it, whatever the filesystem of the staged folders.
  execute_process(COMMAND /usr/bin/python3 "${CMAKE_CURRENT_LIST_DIR}/PelloxDebInstalledSize.py" "${package}"
    COMMAND_ERROR_IS_FATAL ANY)
  file(SIZE "${package}" size)
  # After the archive's magic, each member: a header of 60 characters (its mode at 40, its size
  # at 48, 10 characters), its bytes, and one byte of padding after an odd size.
  set(offset 8)
  while(offset LESS size)
    file(READ "${package}" header OFFSET ${offset} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 member_size)
    string(STRIP "${member_size}" member_size)
    if(NOT member_size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${package}: no ar member header at byte ${offset}")
    endif()
    math(EXPR mode_offset "${offset} + 40")
    execute_process(COMMAND dd "of=${package}" bs=1 seek=${mode_offset} conv=notrunc status=none
      INPUT_FILE "${mode_field}" COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
  endwhile()
endforeach()
file(REMOVE "${mode_field}")
