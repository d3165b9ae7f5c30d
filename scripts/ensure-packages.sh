#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the named Debian packages that are not installed yet.
set -euo pipefail

missing=()
for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# apt-get ARGUMENTS, waiting while another installation (unattended upgrades, on a
# new machine, often for minutes) holds the package system's locks; apt's own
# lock timeout does not cover the package lists that `update` writes.
apt_get() {
    local waited=0
    until "${sudo[@]}" apt-get "$@" 2> "$errors"; do
        if ! grep -q 'Could not get lock' "$errors" || [ "$waited" -ge 1800 ]; then
            cat "$errors" >&2
            return 1
        fi
        [ "$waited" -gt 0 ] || echo "Waiting for another installation to finish ($(grep -m1 -o 'held by process.*' "$errors"))"
        sleep 5
        waited=$((waited + 5))
    done
    cat "$errors" >&2
}

apt_get update -qq
DEBIAN_FRONTEND=noninteractive apt_get install -y -qq --no-install-recommends "${missing[@]}"
