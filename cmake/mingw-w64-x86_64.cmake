# Cross-build of Pellox for 64-bit Windows; tests run under Wine through tools/wine-run.
# CMake reads this file again for each of its own try-compiles, so it names the compilers
# and nothing else; PelloxWindowsSetup.cmake finds Qt for Windows and the DLLs once.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64-compilers.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run)
