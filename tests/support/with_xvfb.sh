#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a private Xvfb that picks a free display itself (-displayfd),
# so that any number of these can start at once; exits with the command's status.
# Needs xdpyinfo (x11-utils).
# Usage: with_xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND [ARGUMENTS...]
set -euo pipefail
screen=$1
shift
ready=$(mktemp)
# Listening on the abstract socket alone: a server trying a number in use would
# unlink that server's socket file before moving on, leaving its clients nothing
# to connect to; an abstract socket is taken or not, at once. Without a reset when
# the last client leaves: a client connecting meanwhile would be refused.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -nolisten unix -noreset 3> "$ready" > /dev/null 2>&1 < /dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$ready"' EXIT
# Xvfb writes the display's number, a whole line, once it takes connections.
until read -r display < "$ready"; do
    kill -0 "$server" 2>/dev/null || { echo "with_xvfb.sh: Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
# And answers a client before anything else connects.
until DISPLAY=:$display xdpyinfo > /dev/null 2>&1; do
    kill -0 "$server" 2>/dev/null || { echo "with_xvfb.sh: Xvfb on :$display ended" >&2; exit 1; }
    sleep 0.05
done
status=0
DISPLAY=:$display "$@" || status=$?
exit "$status"
