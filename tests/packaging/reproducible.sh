#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The sources as they stand (uncommitted changes included) packaged twice: once with
# the git history beside them under umask 0022, once without it, the files a day
# older, under umask 0002 and later. The two .debs must be byte for byte the same,
# dated the newest changelog entry's time (no SOURCE_DATE_EPOCH is set), and
# lintian --pedantic finds nothing to warn of.
# Usage: reproducible.sh SOURCE_DIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# copy_sources FOLDER: the files git tracks or would track, as they are in the work tree.
copy_sources() {
    mkdir "$1"
    git -C "$source" ls-files -z --cached --others --exclude-standard \
        | tar -C "$source" --null -T - --ignore-failed-read -cf - 2> /dev/null | tar -x -C "$1"
}
copy_sources "$work/clone"
cp -a "$source/.git" "$work/clone/.git"
copy_sources "$work/export"
find "$work/export" -exec touch -h -d "yesterday" {} +

unset SOURCE_DATE_EPOCH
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

# Every file of the package dated the newest changelog entry's time.
dated=$(date -u -d "@$(dpkg-parsechangelog -l "$source/packaging/changelog" -STimestamp)" '+%Y-%m-%d %H:%M')
if TZ=UTC dpkg-deb -c "$second" | awk '{ print $4 " " $5 }' | grep -v -x -F "$dated"; then
    echo "files of the package above not dated $dated, the changelog's"
    exit 1
fi

# Debian's own checker: no error and no warning.
lint=$(lintian --pedantic --display-info --tag-display-limit 0 "$second" 2>&1 || true)
if grep -E '^[EW]: ' <<< "$lint"; then
    printf 'lintian:\n%s\n' "$lint"
    exit 1
fi
printf 'lintian, informational only:\n%s\n' "$lint"
echo "the sources with and without their history, under umasks 0022 and 0002, give the same package"
