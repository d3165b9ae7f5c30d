#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs an out-of-process test script as on_private_desktop.sh does, in a mount
# namespace of its own whose /tmp/.X11-unix holds the socket files of 64 X
# servers that died (nothing listens on them): the files a killed Xvfb or
# XWayland leaves behind, which the next server to take the number ignores.
# Every client of the test must still reach the server the test started. The
# machine's own /tmp/.X11-unix is not touched. Exits 77 where no namespace can
# be made.
# Usage: stale_sockets.sh SCRIPT.py [ARGUMENTS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# A new machine may have no such folder to mount over.
[ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(--user --map-root-user)
unshare "${as_root[@]}" --mount --propagation private true 2>/dev/null \
    || { echo "stale_sockets.sh: no mount namespace can be made here" >&2; exit 77; }
exec unshare "${as_root[@]}" --mount --propagation private bash -c '
    set -e
    mount -t tmpfs -o mode=1777 stale-sockets /tmp/.X11-unix
    /usr/bin/python3 -c "
import socket
for number in range(64):
    socket.socket(socket.AF_UNIX).bind(f\"/tmp/.X11-unix/X{number}\")
"
    exec "$0" "$@"' "$here/../support/on_private_desktop.sh" "$@"
