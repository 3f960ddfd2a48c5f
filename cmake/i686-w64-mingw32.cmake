# Builds for 32-bit Windows, where `long` has 32 bits, with Debian's MinGW-w64 compilers (posix threads).
#
#     cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake \
#           -DCMAKE_PREFIX_PATH=<SQLite and GoogleTest built for the target> -DBoost_INCLUDE_DIR=<Boost's headers>
#
# The library is libdovu_taxation.dll with its import library. It and the programs use the compiler's
# runtime as DLLs, so that one C++ runtime (and one unwinder for exceptions) serves the library and its
# host, and SQLite as sqlite3.dll: ship libstdc++-6.dll, libgcc_s_dw2-1.dll, libwinpthread-1.dll and
# sqlite3.dll beside them, or put their folders on PATH (under Wine, on WINEPATH).
# Built on another system, the programs run under Wine, which ctest and GoogleTest's test discovery use.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(triplet i686-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

# The dependencies built for the target are found where CMAKE_PREFIX_PATH points, as well as beside the compiler.
set(CMAKE_FIND_ROOT_PATH /usr/${triplet} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(DOVU_WINE wine)
if(DOVU_WINE AND NOT CMAKE_HOST_WIN32)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${DOVU_WINE})
endif()
