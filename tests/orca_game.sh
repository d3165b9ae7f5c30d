#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays a whole game with the keyboard while Orca, the screen reader, listens,
# and checks what it says: a private Xvfb, a private D-Bus session (which starts
# the accessibility bus on demand), speech-dispatcher without a sound card, and
# empty HOME and XDG folders.
# Usage: orca_game.sh PROGRAM
set -euo pipefail
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work"/{home,runtime,config}
exec env -i PATH="$PATH" LANG=C.UTF-8 HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb ORCA_GAME_WORK="$work" \
    ORCA_GAME_KEEP_LOG="${ORCA_GAME_KEEP_LOG:-}" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" LSAN_OPTIONS="${LSAN_OPTIONS:-}" \
    UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
    "$here/with_xvfb.sh" 1024x768x24 dbus-run-session -- /usr/bin/python3 -B "$here/orca_game.py" "$1"
