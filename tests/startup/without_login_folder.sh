#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs an out-of-process test script as on_private_desktop.sh does, in a mount
# namespace of its own whose /run/user is empty: a login session's folder
# (/run/user/UID, on every real desktop) would otherwise be the one the game
# takes. The machine's own /run/user is not touched. Exits 77 where no namespace
# can be made.
# Usage: without_login_folder.sh SCRIPT.py [ARGUMENTS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(--user --map-root-user)
unshare "${as_root[@]}" --mount --propagation private true 2>/dev/null \
    || { echo "without_login_folder.sh: no mount namespace can be made here" >&2; exit 77; }
mkdir -p /run/user 2>/dev/null || [ -d /run/user ] \
    || { echo "without_login_folder.sh: no /run/user to mount over" >&2; exit 77; }
exec unshare "${as_root[@]}" --mount --propagation private bash -c '
    set -e
    mount -t tmpfs -o mode=755 no-login-folder /run/user
    exec "$0" "$@"' "$here/../support/on_private_desktop.sh" "$@"
