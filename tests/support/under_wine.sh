#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program of the build under Wine, in the build's own Wine prefix
# (TREBUZNA_WINEPREFIX, made by the wine_prefix test), with Qt's and MinGW's DLLs
# found where they were built, and no display: the in-process tests draw offscreen.
# A QtTest's log is written to a file and shown from there: QtTest's own standard
# output never reaches the pipe under Wine (a program of Wine's has no console).
# Usage: under_wine.sh PROGRAM.exe [ARGUMENT ...]
set -euo pipefail
: "${TREBUZNA_WINEPREFIX:?names the Wine prefix of the build}"
cache=${TREBUZNA_WINDOWS_CACHE:-$HOME/.cache/trebuzna-windows}
export WINEPREFIX=$TREBUZNA_WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY
folders=("$cache/prefix/bin" /usr/lib/gcc/x86_64-w64-mingw32/*-posix /usr/x86_64-w64-mingw32/lib)
WINEPATH=$(for folder in "${folders[@]}"; do printf '%s;' "$(winepath -w "$folder" 2> /dev/null)"; done)
export WINEPATH
QT_PLUGIN_PATH=$(winepath -w "$cache/prefix/plugins" 2> /dev/null)
export QT_PLUGIN_PATH
# Offscreen, Qt reads the fonts from a folder: the prefix's own.
export QT_QPA_FONTDIR='C:\windows\Fonts'
# Wine keeps Linux's QT_ variables from Windows programs, and passes them on
# under the name WINEQT_.
for variable in $(compgen -e QT_); do
    export "WINE$variable=${!variable}"
done

case $1 in
*/trebuzna_tst_*.exe | trebuzna_tst_*.exe)
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    status=0
    wine "$@" -o "$(winepath -w "$log" 2> /dev/null),txt" || status=$?
    cat "$log"
    exit $status
    ;;
esac
exec wine "$@"
