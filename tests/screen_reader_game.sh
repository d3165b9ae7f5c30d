#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays a whole game with the keyboard and follows it through AT-SPI, out of
# process: a private Xvfb, a private D-Bus session (which starts the
# accessibility bus on demand) and empty HOME and XDG folders.
# Usage: screen_reader_game.sh PROGRAM
set -euo pipefail
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work"/{home,runtime}
exec env -i PATH="$PATH" LANG=C.UTF-8 HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    QT_QPA_PLATFORM=xcb ASAN_OPTIONS="${ASAN_OPTIONS:-}" LSAN_OPTIONS="${LSAN_OPTIONS:-}" \
    UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
    "$here/with_xvfb.sh" 1024x768x24 dbus-run-session -- /usr/bin/python3 -B "$here/screen_reader_game.py" "$1"
