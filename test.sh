#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up a fresh Debian 12 machine, builds everything and runs the test suite,
# optimised, then with sanitizers, then cross-built for Windows and run under
# Wine; exits non-zero when anything failed in any pass.
set -euo pipefail
cd "$(dirname "$0")"

# dbus-x11 is what lets libdbus start a bus of its own: with it installed, the
# no-files test sees whether the program would.
scripts/ensure-packages.sh cmake g++ make qt6-base-dev qt6-base-private-dev libjpeg62-turbo-dev libfontconfig-dev libxcb1-dev pkgconf fonts-liberation2 \
    xvfb desktop-file-utils appstream strace dbus-daemon dbus-x11 \
    at-spi2-core python3-gi gir1.2-atspi-2.0 xdotool python3-xlib orca speech-dispatcher espeak-ng \
    weston xwayland qt6-wayland x11-utils x11-xserver-utils openbox mutter xfwm4 kwin-x11 fluxbox dwm i3-wm kwin-style-breeze gnome-shell gnome-settings-daemon \
    dpkg-dev lintian man-db locales \
    g++-mingw-w64-x86-64-posix ninja-build wine wine64 fonts-wine imagemagick zip

failed=0
# The builds are CMakePresets.json's: "test" runs every test; "sanitize" runs
# again what the sanitizers can see, any report failing the run.
for preset in test sanitize; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j"$(nproc)"
    ctest --preset "$preset" -j"$(nproc)" || failed=1
done

# Windows: Qt and libjpeg-turbo built for it from Debian's sources (once, into
# a cache outside the tree), the game, its zip, and the tests under Wine.
scripts/windows-dependencies.sh
cmake --preset windows
cmake --build --preset windows -j"$(nproc)"
cmake --build --preset windows --target package
ctest --preset windows -j"$(nproc)" || failed=1

exit $failed
