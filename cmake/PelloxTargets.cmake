# Compiler settings shared by every Pellox target.
function(pellox_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    $<$<BOOL:${PELLOX_WERROR}>:-Werror>)
endfunction()

# Picks the platform file of a unit: NAME_win32.cpp on Windows, NAME_posix.cpp elsewhere.
function(pellox_platform_source out name)
  if(WIN32)
    set(${out} ${name}_win32.cpp PARENT_SCOPE)
  else()
    set(${out} ${name}_posix.cpp PARENT_SCOPE)
  endif()
endfunction()

# Shows a library's folder to what links it, and to the library itself, as "folder/Header.h":
# each include names the layer it draws on, and a layer that does not link another cannot
# reach that one's headers, as nothing else of src/ is on its include path.
function(pellox_folder_includes target)
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
