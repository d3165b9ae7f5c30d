#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one of the out-of-process test scripts on a desktop of its own: a private
# Xvfb, a private D-Bus session (which starts the accessibility bus on demand),
# and empty HOME, runtime and config folders in a work folder that the script
# finds in TEST_WORK and that is removed afterwards. ORCA_GAME_KEEP_LOG passes on;
# DESKTOP_SCREEN sets the screen's size (1024x768x24 unless set).
# Usage: on_private_desktop.sh SCRIPT.py [ARGUMENTS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
# Removed once the desktop's last writer is done: a service its session bus started
# (xfconfd, for xfwm4) may still save its settings there as the bus goes, and the
# test's verdict is the script's, not the removal's.
remove_work() {
    for _ in 1 2 3 4 5; do
        rm -rf "$work" 2> /dev/null && return
        sleep 0.2
    done
    echo "on_private_desktop.sh: could not remove $work" >&2
}
trap remove_work EXIT
mkdir -m 700 "$work"/{home,runtime,config}
# A sanitizer's report goes to a file of the process's own, which the script may
# read (desktop_session.ended_cleanly) and which is shown below in any case.
status=0
env -i PATH="$PATH" LANG=C.UTF-8 HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    XDG_CONFIG_HOME="$work/config" TEST_WORK="$work" \
    PYTHONPATH="$here" ORCA_GAME_KEEP_LOG="${ORCA_GAME_KEEP_LOG:-}" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:log_path=$work/sanitizer}" \
    LSAN_OPTIONS="${LSAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
    "$here/with_xvfb.sh" "${DESKTOP_SCREEN:-1024x768x24}" dbus-run-session -- /usr/bin/python3 -B "$@" \
    || status=$?
for report in "$work"/sanitizer.*; do
    [ -e "$report" ] && { echo "== $report"; cat "$report"; } >&2
done
exit $status
