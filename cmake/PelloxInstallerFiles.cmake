# Run by cpack on the staged folder before it makes the installer: the uninstaller's list of
# what the installer puts there (PELLOX_NSIS_REMOVE, for cmake/NSIS.template.in), each file
# and then each folder, deepest first. Sorted, so that the same files make the same installer
# in whatever order the disk lists them (cpack's own list follows the disk's).
if(NOT CPACK_GENERATOR STREQUAL "NSIS")
  return()
endif()
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${staged}" "${staged}/*")
list(SORT entries)
set(files)
set(folders)
foreach(entry IN LISTS entries)
  string(REPLACE "/" "\\" windows_path "${entry}")
  if(IS_DIRECTORY "${staged}/${entry}")
    list(PREPEND folders "  RMDir \"$INSTDIR\\${windows_path}\"")
  else()
    list(APPEND files "  Delete \"$INSTDIR\\${windows_path}\"")
  endif()
endforeach()
list(JOIN files "\n" files)
list(JOIN folders "\n" folders)
set(PELLOX_NSIS_REMOVE "${files}\n${folders}")
