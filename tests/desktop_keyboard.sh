#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The keyboard after message boxes and dialogs under a real window manager: a
# private Xvfb, a private D-Bus session, and empty HOME and XDG folders.
# Usage: desktop_keyboard.sh MANAGER PROGRAM (MANAGER: openbox, mutter, kwin, xfwm4)
set -euo pipefail
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work"/{home,runtime,config}
exec env -i PATH="$PATH" LANG=C.UTF-8 HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
    LSAN_OPTIONS="${LSAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
    "$here/with_xvfb.sh" 1024x768x24 dbus-run-session -- /usr/bin/python3 -B \
    "$here/desktop_keyboard.py" "$1" "$2"
