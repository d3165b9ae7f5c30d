#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up a fresh Debian 12 desktop, builds the game in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    exit 1
fi

scripts/ensure-packages.sh cmake g++ make qt6-base-dev qt6-wayland libjpeg62-turbo-dev libfontconfig-dev libxcb1-dev pkgconf \
    fonts-liberation2

cmake --preset release
cmake --build --preset release -j"$(nproc)"
exec build/release/src/trebuzna
