#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows zip built again from the sources as they stand, in another folder,
# with the files a day older and under another umask: byte for byte the zip
# the build made.
# Usage: reproducible.sh SOURCE_DIR ZIP
set -euo pipefail
source=$1
zip=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

git -C "$source" ls-files -z --cached --others --exclude-standard \
    | tar -C "$source" --null -T - --ignore-failed-read -cf - 2> /dev/null | tar -x -C "$work" --one-top-level=copy
find "$work/copy" -exec touch -h -d "yesterday" {} +
umask 0002
cmake -S "$work/copy" -B "$work/build" -DCMAKE_TOOLCHAIN_FILE="$work/copy/cmake/windows-toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF > /dev/null
cmake --build "$work/build" -j"$(nproc)" --target package > /dev/null
again=$work/build/package/$(basename "$zip")
if ! cmp "$zip" "$again"; then
    diff <(unzip -lv "$zip" | awk '{print $1, $7, $8}') <(unzip -lv "$again" | awk '{print $1, $7, $8}') || true
    exit 1
fi
echo "the zip is the same when built again: $(sha256sum < "$zip" | cut -c1-16)"
