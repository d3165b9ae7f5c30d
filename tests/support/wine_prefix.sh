#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes a new Wine prefix for the Windows tests at PREFIX, with fonts where Qt
# looks for them, in C:\windows\Fonts (Debian's Wine finds them only there):
# Wine's own, and the stand-in the game takes for the design's face, which Wine
# lacks (Liberation Sans, as on Linux, so that both draw the same pixels).
# Usage: wine_prefix.sh PREFIX
set -euo pipefail
prefix=$1
rm -rf "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY
wineboot --init
wineserver --wait
cp /usr/share/wine/fonts/* /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf \
    "$prefix/drive_c/windows/Fonts/"
echo "Wine prefix ready: $(du -sh "$prefix" | cut -f1)"
