#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One commit packaged twice: from a clone under umask 0022, and from a `git archive`
# export (no history) whose files are a day older, under umask 0002 and later. The
# two .debs must be byte for byte the same, and lintian --pedantic finds nothing
# to warn of. (Uncommitted changes are not part of it.)
# Usage: reproducible.sh SOURCE_DIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

git clone -q --no-hardlinks "$source" "$work/clone"
mkdir "$work/export"
git -C "$source" archive HEAD | tar -x -C "$work/export"
find "$work/export" -exec touch -h -d "yesterday" {} +

package() {
    umask "$2"
    cmake -S "$work/$1" -B "$work/$1-build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > /dev/null
    cmake --build "$work/$1-build" -j"$(nproc)" > /dev/null
    cmake --build "$work/$1-build" --target deb > /dev/null
}
(package clone 0022)
(package export 0002)

first=$(echo "$work"/clone-build/package/*.deb)
second=$(echo "$work"/export-build/package/*.deb)
if ! cmp "$first" "$second"; then
    diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") || true
    diff <(ar tv "$first") <(ar tv "$second") || true
    exit 1
fi

# Debian's own checker: no error and no warning.
lint=$(lintian --pedantic --display-info --tag-display-limit 0 "$second" 2>&1 || true)
if grep -E '^[EW]: ' <<< "$lint"; then
    printf 'lintian:\n%s\n' "$lint"
    exit 1
fi
printf 'lintian, informational only:\n%s\n' "$lint"
echo "a clone and an export of $(git -C "$source" rev-parse --short HEAD), under umasks 0022 and 0002, give the same package"
