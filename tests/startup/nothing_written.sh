#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a program under Xvfb and strace with HOME, TMPDIR and every XDG folder empty,
# four times: with no session bus address at all (where libdbus would start a bus of
# its own), with an address that leads nowhere, with a private bus that starts no
# services, and without XDG_RUNTIME_DIR (where Qt would make a runtime folder under
# TMPDIR). Fails if a run created anything in those folders, opened any file for
# writing outside /dev and /proc, started any process, or did not end in time.
# Usage: nothing_written.sh PROGRAM [ARGUMENTS...]
# (LeakSanitizer cannot work under strace, so a sanitized build runs without it here.)
set -euo pipefail
work=$(mktemp -d)
bus_pid=
cleanup() {
    [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cat > "$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$work/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile > /dev/null 2>&1 < /dev/null &
bus_pid=$!
for _ in $(seq 100); do
    [ -S "$work/bus" ] && break
    sleep 0.1
done
[ -S "$work/bus" ] || { echo "the private bus did not start"; exit 1; }

# run NAME [VARIABLE=VALUE]: one traced run of the program.
run() {
    local name=$1 dir=$work/$1
    shift
    mkdir -p "$dir"
    mkdir -m 700 "$dir"/{home,config,data,state,cache,runtime,tmp}
    local status=0
    env -i PATH="$PATH" LANG=C.UTF-8 HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" \
        XDG_DATA_HOME="$dir/data" XDG_STATE_HOME="$dir/state" XDG_CACHE_HOME="$dir/cache" \
        XDG_RUNTIME_DIR="$dir/runtime" QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 "$@" \
        "$(dirname "$0")/../support/with_xvfb.sh" 1024x768x24 \
        env TMPDIR="$dir/tmp" timeout -k 10 240 strace -f -qq -e trace=%file,%process -o "$dir/trace" "${program[@]}" \
        > "$dir/output" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        echo "$name: the program failed or did not end in time ($status)"
        cat "$dir/output"
        return 1
    fi

    if grep -q "QStandardPaths" "$dir/output"; then
        echo "$name: Qt complained about its folders:"
        cat "$dir/output"
        return 1
    fi
    local left
    left=$(find "$dir"/{home,config,data,state,cache,runtime,tmp} -mindepth 1)
    if [ -n "$left" ]; then
        printf '%s: written into the empty folders:\n%s\n' "$name" "$left"
        return 1
    fi
    # Every execve but the first, which is the program's own, starts another program.
    local started
    started=$(grep -E '(^|[ )])execve(at)?\(' "$dir/trace" | tail -n +2 || true)
    if [ -n "$started" ]; then
        printf '%s: started other programs:\n%s\n' "$name" "$started"
        return 1
    fi
    # Opens for writing or creating, and calls that change the file system.
    local writes
    writes=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|(^|[ )])(creat|mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|utimensat)\(' "$dir/trace" \
        | grep -v -E '= -1 ' | grep -v -E '"/(dev|proc)/' || true)
    if [ -n "$writes" ]; then
        printf '%s: file writes:\n%s\n' "$name" "$writes"
        return 1
    fi
    echo "$name: nothing written, nothing started ($(grep -c . "$dir/trace") calls checked)"
}

program=("$@")
status=0
run "no bus" || status=1
run "a bus address that leads nowhere" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" || status=1
run "a private bus" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus" || status=1
run "no runtime folder" XDG_RUNTIME_DIR= || status=1
exit $status
