# The configure line of Qt for Windows (tools/qt-windows), as an initial cache: a minimal
# qtbase with Core, Gui, Widgets, the windows platform plugin and QtTest. A change here
# builds Qt anew.
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(BUILD_SHARED_LIBS ON CACHE BOOL "")
set(QT_BUILD_EXAMPLES OFF CACHE BOOL "")
set(QT_BUILD_TESTS OFF CACHE BOOL "")

# moc, rcc and uic come from Debian's native Qt of the same version.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

# The same DLLs from any machine: no link time in their headers, and the build folder
# (PELLOX_QT_WORK, given by tools/qt-windows) out of every path the code keeps.
foreach(language C CXX)
  set(CMAKE_${language}_FLAGS "-ffile-prefix-map=${PELLOX_QT_WORK}=." CACHE STRING "")
endforeach()
foreach(kind SHARED MODULE EXE)
  set(CMAKE_${kind}_LINKER_FLAGS "-Wl,--no-insert-timestamp" CACHE STRING "")
endforeach()

# Modules and features Pellox does not use.
foreach(feature opengl dynamicgl dbus network sql printsupport xml concurrent vulkan
    jpeg gif freetype fontconfig zstd pkg_config)
  set(FEATURE_${feature} OFF CACHE BOOL "")
endforeach()

# Everything a Windows program needs comes with Qt's own copies, not the Linux libraries.
foreach(library zlib pcre2 harfbuzz png jpeg doubleconversion freetype)
  set(FEATURE_system_${library} OFF CACHE BOOL "")
endforeach()

# In 6.4 the windows plugin needs a DirectWrite font database that is only compiled with
# direct2d; the GDI font engine is enough for Pellox.
set(FEATURE_directwrite3 OFF CACHE BOOL "")
# Debian's source drops the wintab headers that tablet events need.
set(FEATURE_tabletevent OFF CACHE BOOL "")
