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

# Hardening of every program the project builds, as Debian builds its packages
# (dpkg-buildflags with hardening=+all), set for the whole tree so that the objects that Qt's
# tools generate (resources, moc) carry it too: one object without -fcf-protection would drop
# the control-flow marking of the whole program.
function(pellox_hardening)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  if(WIN32)
    # The stack protector's checks live in mingw-w64's libssp, which the flag links in
    # (statically, as the programs link -static). Its _FORTIFY_SOURCE needs a newer mingw-w64
    # than Debian 12 has, and -fcf-protection marks ELF objects only. The PE flags are
    # binutils' defaults, spelled out to be sure.
    add_link_options(-fstack-protector-strong
      LINKER:--dynamicbase LINKER:--nxcompat LINKER:--high-entropy-va)
    return()
  endif()
  add_compile_options(-fstack-clash-protection -fcf-protection)
  # glibc's checked string and memory functions need the optimiser, and AddressSanitizer
  # replaces the same functions with its own: optimised builds without it get them.
  set(fortified Release RelWithDebInfo MinSizeRel)
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
    set(fortified)
  endif()
  set(PELLOX_FORTIFIED_CONFIGS ${fortified} PARENT_SCOPE)
  add_compile_options("$<$<IN_LIST:$<CONFIG>,${fortified}>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON PARENT_SCOPE)
endfunction()

# What the compiler and linker write depends on the sources alone, not on the folder or the
# time of the build: paths (__FILE__, debug information) relative to the tree, and no link
# time in the Windows programs' headers.
function(pellox_reproducible_output)
  # The later map wins where the build folder lies inside the sources.
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
  if(WIN32)
    add_link_options(LINKER:--no-insert-timestamp)
  endif()
endfunction()
