# SPDX-License-Identifier: MIT
# Cross-building for 64-bit Windows with Debian's MinGW-w64 (its POSIX-threads
# compilers, which C++ threads need), against Qt and libjpeg built for it by
# scripts/windows-dependencies.sh into a cache outside the source tree.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT TREBUZNA_WINDOWS_CACHE)
    if(DEFINED ENV{TREBUZNA_WINDOWS_CACHE})
        set(TREBUZNA_WINDOWS_CACHE "$ENV{TREBUZNA_WINDOWS_CACHE}")
    else()
        set(TREBUZNA_WINDOWS_CACHE "$ENV{HOME}/.cache/trebuzna-windows")
    endif()
endif()
# Try-compiles run in other folders and need the same cache.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TREBUZNA_WINDOWS_CACHE)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${TREBUZNA_WINDOWS_CACHE}/prefix")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Qt's code generators (moc, rcc, uic) run here: Debian's own, of the same version.
set(QT_HOST_PATH /usr)
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
    OUTPUT_VARIABLE build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${build_multiarch}/cmake)
