#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks in Release and prints their figures as a table.
# With the folder of the team's start-up benchmark (startup.sh, callgrind.sh) as
# the argument, also measures start-up, CPU and memory against a bare Qt window.
set -euo pipefail
cd "$(dirname "$0")/.."
startup_tools=${1:-}

# What the build with its tests needs (they are configured too: the benchmarks
# share their support), and what the benchmarks themselves run.
scripts/ensure-packages.sh cmake g++ make qt6-base-dev qt6-base-private-dev libjpeg62-turbo-dev libfontconfig-dev \
    libxcb1-dev pkgconf strace fonts-liberation2 \
    xvfb xauth valgrind libx11-dev dbus-daemon \
    at-spi2-core python3-gi gir1.2-atspi-2.0 xdotool python3-xlib
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build/bench -j"$(nproc)" > /dev/null

# QBENCHMARK prints milliseconds per iteration; the table shows microseconds.
rules=$(build/bench/bench/trebuzna_bench_rules)
per_call() {
    echo "$rules" | grep -A1 "$1" | awk '/msecs per iteration/ { printf "%.3f", $1 * 1000 }'
}
widgets=$(QT_QPA_PLATFORM=offscreen build/bench/bench/trebuzna_bench_move)
move=$(echo "$widgets" | sed -n 's/.*MOVE median \([0-9.]*\) us.*/\1/p')
extents=$(QT_QPA_PLATFORM=offscreen build/bench/bench/trebuzna_bench_extents)
extents_of() { # ours or Qt
    echo "$extents" | sed -n "s/.*EXTENTS $1 ours \([0-9.]*\) ms, Qt \([0-9.]*\) ms.*/\\$2/p"
}
long_name() {
    echo "$widgets" | sed -n "s/.*LONGNAME $1 median \([0-9.]*\) ms.*/\1/p"
}

# The targets stand in one place, doc/performance.md's table, and are read from there.
row() {
    local target
    target=$(awk -F' [|] ' -v what="| $1" '$1 == what { sub(/ [|]$/, "", $3); print $3 }' doc/performance.md)
    echo "| $1 | $2 | ${target:?no target for '$1' in doc/performance.md} |"
}
ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'
}

echo "| what | measured | target |"
echo "|---|---|---|"
row "five-in-a-row test, full board without a line" "$(per_call fiveInARow) µs"
row "draw test, full board" "$(per_call drawTest) µs"
row "one move through the widgets (offscreen), median" "$move µs"
row "the winning click, O named with 32,767 characters, median" "$(long_name 32767) ms"
row "the winning click, O named with 100,000 characters, median" "$(long_name 100000) ms"
row "the winning click, O named with 1,000,000 characters, median" \
    "$(long_name 1000000) ms, $(ratio "$(long_name 1000000)" "$(long_name 100000)") × the 100,000 row"
for length in 8000 32000; do
    row "the extents of every character of a name of $length characters, as a screen reader asks" \
        "$(extents_of $length 1) ms, $(ratio "$(extents_of $length 1)" "$(extents_of $length 2)") × Qt's own entry"
done
# Many games with a screen reader's listener on the bus, on a private desktop.
memory=$(tests/support/on_private_desktop.sh bench/memory_listening.py build/bench/src/trebuzna 100 2> /dev/null)
row "resident memory over 100 games with a listener on the bus, growth per game" \
    "$(echo "$memory" | sed -n 's/MEMORY growth per game: \([-0-9.]*\) KiB.*/\1/p') KiB"

if [ -n "$startup_tools" ]; then
    echo
    "$startup_tools/startup.sh" --title='Zud Software CZ  Trebuzna ver. 1.3' build/bench/src/trebuzna
    echo
    "$startup_tools/callgrind.sh" build/bench/src/trebuzna
fi
