# Run by cpack on the zip that it made: its members in the order of their names
# (PelloxZipMembers.py), so that the same files make the same zip on any filesystem.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.zip$")
    execute_process(COMMAND /usr/bin/python3 "${CMAKE_CURRENT_LIST_DIR}/PelloxZipMembers.py" "${package}"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
