#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The committed sources, cloned into two folders whose files carry different
# times, built in Release and packaged: the two .debs must be byte for byte the
# same. (Uncommitted changes are not part of it.)
# Usage: reproducible.sh SOURCE_DIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for copy in first second; do
    git clone -q --no-hardlinks "$source" "$work/$copy"
done
# The second checkout's files are a day older and its build runs later.
find "$work/second" -path "$work/second/.git" -prune -o -exec touch -h -d "yesterday" {} +

for copy in first second; do
    cmake -S "$work/$copy" -B "$work/$copy-build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        > /dev/null
    cmake --build "$work/$copy-build" -j"$(nproc)" > /dev/null
    cpack --config "$work/$copy-build/CPackConfig.cmake" -B "$work/$copy-package" > /dev/null
done
if ! cmp "$work"/first-package/*.deb "$work"/second-package/*.deb; then
    for copy in first second; do
        dpkg-deb -c "$work"/$copy-package/*.deb > "$work/$copy.list"
    done
    diff "$work/first.list" "$work/second.list" || true
    exit 1
fi
echo "two checkouts of $(git -C "$source" rev-parse --short HEAD) give the same package"
