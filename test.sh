#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"

scripts/ensure-packages.sh cmake g++ make qt6-base-dev libjpeg62-turbo-dev fonts-liberation2 \
    xvfb xauth desktop-file-utils appstream

# Optimised, with assertions kept on, and every warning an error.
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build/test -j"$(nproc)"
ctest --test-dir build/test --output-on-failure
