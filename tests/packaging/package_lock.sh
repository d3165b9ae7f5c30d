#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/ensure-packages.sh waits while another installation holds the package
# system's locks, and then installs: run against stand-ins for dpkg-query and
# apt-get (first on PATH) that report one package missing and answer the first two
# calls with apt's lock message. Nothing is installed.
# Usage: package_lock.sh SOURCE_DIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat > "$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
exit 1
STUB
cat > "$work/bin/apt-get" <<STUB
#!/bin/sh
echo "\$*" >> "$work/calls"
calls=\$(wc -l < "$work/calls")
if [ "\$calls" -le 2 ]; then
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
    exit 100
fi
exit 0
STUB
chmod +x "$work/bin/dpkg-query" "$work/bin/apt-get"
# As root, so that the script calls apt-get itself rather than through sudo.
if [ "$(id -u)" -ne 0 ]; then
    echo "needs root, as the script then runs apt-get without sudo"
    exit 77
fi
output=$(PATH="$work/bin:$PATH" "$source/scripts/ensure-packages.sh" no-such-package 2>&1)
calls=$(cat "$work/calls")
expected=$'update -qq\nupdate -qq\nupdate -qq\ninstall -y -qq --no-install-recommends no-such-package'
if [ "$calls" != "$expected" ] || ! grep -q "Waiting for another installation to finish (held by process 4242" <<< "$output"; then
    printf 'FAIL: apt-get was called:\n%s\nand the script said:\n%s\n' "$calls" "$output"
    exit 1
fi
echo "waited out the lock twice, then installed"
