# Compiler settings shared by every Pellox target.
function(pellox_defaults target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${PELLOX_WERROR}>:/WX>)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
      $<$<BOOL:${PELLOX_WERROR}>:-Werror>)
  endif()
endfunction()

# Picks the platform file of a unit: NAME_win32.cpp on Windows, NAME_posix.cpp elsewhere.
function(pellox_platform_source out name)
  if(WIN32)
    set(${out} ${name}_win32.cpp PARENT_SCOPE)
  else()
    set(${out} ${name}_posix.cpp PARENT_SCOPE)
  endif()
endfunction()
