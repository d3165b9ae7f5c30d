#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up a fresh Debian 12 machine, builds everything and runs the whole test suite
# twice; exits non-zero when anything failed in either pass.
set -euo pipefail
cd "$(dirname "$0")"

# dbus-x11 is what lets libdbus start a bus of its own: with it installed, the
# no-files test sees whether the program would.
scripts/ensure-packages.sh cmake g++ make qt6-base-dev qt6-base-private-dev libjpeg62-turbo-dev libfontconfig-dev libxcb1-dev pkgconf fonts-liberation2 \
    xvfb desktop-file-utils appstream strace dbus-daemon dbus-x11 \
    at-spi2-core python3-gi gir1.2-atspi-2.0 xdotool python3-xlib orca speech-dispatcher espeak-ng \
    weston xwayland qt6-wayland x11-utils x11-xserver-utils openbox mutter xfwm4 kwin-x11 fluxbox dwm i3-wm kwin-style-breeze \
    dpkg-dev lintian man-db

failed=0

# Optimised, with assertions kept on, and every warning an error.
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build/test -j"$(nproc)"
ctest --test-dir build/test --output-on-failure -j"$(nproc)" || failed=1

# The whole suite again with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer;
# any report fails the run.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
# The build runs the icon tool, whose exit is not what these checks are about.
ASAN_OPTIONS=detect_leaks=0 cmake --build build/sanitize -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
    LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/sanitize --output-on-failure -j"$(nproc)" || failed=1

exit $failed
