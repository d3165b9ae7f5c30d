#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The game on a Wayland desktop: weston (its X11 backend on a private Xvfb, with
# XWayland), a private D-Bus session, and empty HOME and runtime folders.
# Usage: wayland_desktop.sh PROGRAM
set -euo pipefail
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work"/{home,runtime}
exec env -i PATH="$PATH" LANG=C.UTF-8 HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    WAYLAND_DESKTOP_WORK="$work" ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
    LSAN_OPTIONS="${LSAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
    "$here/with_xvfb.sh" 1024x768x24 dbus-run-session -- /usr/bin/python3 -B "$here/wayland_desktop.py" "$1"
