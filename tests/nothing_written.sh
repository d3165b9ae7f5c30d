#!/usr/bin/env bash
# Runs a program under Xvfb and strace with HOME and every XDG folder empty, and
# fails if it created anything there or opened any file for writing outside
# /dev and /proc. Usage: nothing_written.sh PROGRAM [ARGUMENTS...]
# (LeakSanitizer cannot work under strace, so a sanitized build runs without it here.)
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work"/{home,config,data,state,cache,runtime}

status=0
env -i PATH="$PATH" LANG=C.UTF-8 HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" XDG_CACHE_HOME="$work/cache" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    ASAN_OPTIONS=detect_leaks=0 \
    xvfb-run -a -s "-screen 0 1024x768x24" \
    strace -f -qq -e trace=%file -o "$work/trace" "$@" || status=$?
[ "$status" -eq 0 ] || { echo "the program failed ($status)"; exit 1; }

left=$(find "$work"/{home,config,data,state,cache,runtime} -mindepth 1)
if [ -n "$left" ]; then
    printf 'written into the empty folders:\n%s\n' "$left"
    exit 1
fi

# Opens for writing or creating, and calls that change the file system.
writes=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|(^|[ )])(creat|mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|utimensat)\(' "$work/trace" \
    | grep -v -E '= -1 ' | grep -v -E '"/(dev|proc)/' || true)
if [ -n "$writes" ]; then
    printf 'file writes:\n%s\n' "$writes"
    exit 1
fi
echo "nothing written: $(grep -c . "$work/trace") file calls checked"
