#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a private Xvfb that picks a free display itself (-displayfd),
# so that any number of these can start at once; exits with the command's status.
# Usage: with_xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENTS...]
set -euo pipefail
screen=$1
shift
ready=$(mktemp)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3> "$ready" > /dev/null 2>&1 < /dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$ready"' EXIT
# Xvfb writes the display's number, a whole line, once it takes connections.
until read -r display < "$ready"; do
    kill -0 "$server" 2>/dev/null || { echo "with_xvfb.sh: Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
status=0
DISPLAY=:$display "$@" || status=$?
exit "$status"
