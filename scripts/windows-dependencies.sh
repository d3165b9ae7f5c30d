#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds what the game needs for Windows, from Debian's own sources, with
# Debian's MinGW-w64: Qt's base (Core, Gui, Widgets, Test, the windows platform)
# as DLLs, and libjpeg-turbo as a static library. They go into a cache outside
# the source tree (TREBUZNA_WINDOWS_CACHE, else ~/.cache/trebuzna-windows), and
# are built again only when what built them changed: this script, the toolchain
# file, the compiler or the Debian versions of the sources.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cache=${TREBUZNA_WINDOWS_CACHE:-$HOME/.cache/trebuzna-windows}
prefix=$cache/prefix
toolchain=$here/cmake/windows-toolchain.cmake

key=$( {
    cat "$0" "$toolchain"
    x86_64-w64-mingw32-g++-posix --version
    dpkg-query -W -f='${Package} ${Version}\n' qt6-base-dev libjpeg62-turbo-dev
} | sha256sum | cut -d' ' -f1)
if [ "$(cat "$prefix/.built-by" 2>/dev/null)" = "$key" ]; then
    exit 0
fi

echo "Building Qt and libjpeg-turbo for Windows into $cache (once)"
jobs=$(nproc)
work=$cache/work
rm -rf "$prefix" "$work"
mkdir -p "$prefix" "$work"

"$here/scripts/debian-source.sh" libjpeg-turbo "$work"
cmake -S "$work/libjpeg-turbo/source" -B "$work/libjpeg-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DTREBUZNA_WINDOWS_CACHE="$cache" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF > /dev/null
cmake --build "$work/libjpeg-build" -j"$jobs" > /dev/null
cmake --install "$work/libjpeg-build" > /dev/null

# Only what the game and its tests use. The dfsg source has no wintab, so no
# tablet events; with Direct2D off, Qt 6.4.2's windows plug-in links only with
# DirectWrite 3 off too.
"$here/scripts/debian-source.sh" qt6-base "$work"
mkdir -p "$work/qt-build"
(cd "$work/qt-build" && "$work/qt6-base/source/configure" -prefix "$prefix" \
    -xplatform win32-g++ -qt-host-path /usr -release -shared -nomake examples -nomake tests \
    -no-opengl -no-dbus -no-icu -no-glib -qt-zlib -qt-libpng -qt-pcre -qt-freetype -qt-harfbuzz \
    -qt-doubleconversion -no-libjpeg -no-gif -no-sql-sqlite \
    -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent \
    -no-feature-xml -no-feature-vulkan -no-feature-tabletevent \
    -no-feature-direct2d -no-feature-directwrite3 \
    -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DTREBUZNA_WINDOWS_CACHE="$cache" \
    -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--no-insert-timestamp -DCMAKE_MODULE_LINKER_FLAGS=-Wl,--no-insert-timestamp \
    > "$work/qt-configure.log")
cmake --build "$work/qt-build" -j"$jobs" > "$work/qt-build.log"
cmake --install "$work/qt-build" > /dev/null

# The licences of what the game's zip carries from here.
mkdir -p "$prefix/licences/qt" "$prefix/licences/libjpeg-turbo"
cp "$work/qt6-base/source/LICENSES/LGPL-3.0-only.txt" "$work/qt6-base/source/LICENSES/GPL-3.0-only.txt" \
    "$prefix/licences/qt/"
cp "$work/libjpeg-turbo/source/LICENSE.md" "$work/libjpeg-turbo/source/README.ijg" "$prefix/licences/libjpeg-turbo/"
# Qt's DLLs hold libraries of its 3rdparty folder: their licences too.
(cd "$work/qt6-base/source/src/3rdparty" && find blake2 double-conversion easing freetype harfbuzz-ng icc \
    libpng md4c pcre2 rfc6234 tinycbor zlib -maxdepth 1 -type f \
    \( -iname 'LICEN[CS]E*' -o -iname 'COPYING*' \) -exec cp --parents {} "$prefix/licences/qt/" \;)
for package in qt6-base libjpeg-turbo; do
    printf 'Built from the Debian source package %s %s.\n' "$package" \
        "$(sed -n 's/^Version: //p' "$work/$package/"*.dsc)" > "$prefix/licences/$package-source.txt"
done

echo "$key" > "$prefix/.built-by"
rm -rf "$work"
