#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the built game into a temporary DESTDIR and builds its .deb; both must
# hold exactly the application's files, and the desktop metadata must validate.
# Usage: install_check.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expected="/usr/games/trebuzna
/usr/share/applications/cz.zudsoftware.Trebuzna.desktop
/usr/share/doc/trebuzna/changelog.gz
/usr/share/doc/trebuzna/copyright
/usr/share/icons/hicolor/128x128/apps/cz.zudsoftware.Trebuzna.png
/usr/share/icons/hicolor/256x256/apps/cz.zudsoftware.Trebuzna.png
/usr/share/icons/hicolor/32x32/apps/cz.zudsoftware.Trebuzna.png
/usr/share/icons/hicolor/64x64/apps/cz.zudsoftware.Trebuzna.png
/usr/share/man/cs/man6/trebuzna.6.gz
/usr/share/man/man6/trebuzna.6.gz
/usr/share/metainfo/cz.zudsoftware.Trebuzna.metainfo.xml"

DESTDIR="$work/root" cmake --install "$build" --prefix /usr > /dev/null
installed=$(cd "$work/root" && find . -type f | sed 's|^\.||' | LC_ALL=C sort)
if [ "$installed" != "$expected" ]; then
    printf 'installed files differ:\n%s\n' "$installed"
    exit 1
fi

desktop-file-validate "$work/root/usr/share/applications/cz.zudsoftware.Trebuzna.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/cz.zudsoftware.Trebuzna.metainfo.xml"

# Docks and task bars match the running window to the entry by its X11 class.
entry_class=$(sed -n 's/^StartupWMClass=//p' "$work/root/usr/share/applications/cz.zudsoftware.Trebuzna.desktop")
window_class=$(env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb \
    DBUS_SESSION_BUS_ADDRESS=disabled: "$(dirname "$0")/../support/with_xvfb.sh" 800x600x24 bash -c '
    "$0" & game=$!
    for _ in $(seq 200); do
        window=$(xdotool search --class trebuzna 2>/dev/null | head -1) && [ -n "$window" ] && break
        sleep 0.05
    done
    xprop -id "$window" WM_CLASS | sed -n "s/.*= \"[^\"]*\", \"\([^\"]*\)\"/\1/p"
    kill "$game"' "$build/src/trebuzna")
if [ -z "$entry_class" ] || [ "$entry_class" != "$window_class" ]; then
    echo "the window's class '$window_class' is not the entry's StartupWMClass '$entry_class'"
    exit 1
fi

# A desktop that launches the entry (StartupNotify) shows feedback until the game
# ends the startup sequence, which it does as its window shows.
grep -qx 'StartupNotify=true' "$work/root/usr/share/applications/cz.zudsoftware.Trebuzna.desktop"
env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work" DBUS_SESSION_BUS_ADDRESS=disabled: \
    PYTHONPATH="$(dirname "$0")/../support" \
    "$(dirname "$0")/../support/with_xvfb.sh" 800x600x24 /usr/bin/python3 -B "$(dirname "$0")/startup_notice.py" "$build/src/trebuzna"

# Each icon is a PNG of its folder's size.
for size in 32 64 128 256; do
    png="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/cz.zudsoftware.Trebuzna.png"
    read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$png")
    if [ "$w" != "$size" ] || [ "$h" != "$size" ]; then
        echo "icon $png is ${w}x${h}"
        exit 1
    fi
done

cmake --build "$build" --target deb > /dev/null
packaged=$(dpkg-deb -c "$build"/package/*.deb | awk '$1 ~ /^-/ { print $NF }' | sed 's|^\.||' | LC_ALL=C sort)
if [ "$packaged" != "$expected" ]; then
    printf 'packaged files differ:\n%s\n' "$packaged"
    exit 1
fi
# A packager's SOURCE_DATE_EPOCH stamps the package's files, not the changelog's
# date (1000000000 is 2001-09-09).
SOURCE_DATE_EPOCH=1000000000 cmake --build "$build" --target deb > /dev/null
stamps=$(dpkg-deb -c "$build"/package/*.deb | awk '{ print $4 }' | sort -u)
if [ "$stamps" != "2001-09-09" ]; then
    printf 'with SOURCE_DATE_EPOCH=1000000000 the files are dated:\n%s\n' "$stamps"
    exit 1
fi
# Both manual pages format without a warning; man-db picks the Czech one from
# man/cs under a Czech locale.
for page in man/man6:"five in a row for two players" man/cs/man6:"piškvorky pro dva hráče"; do
    text=$(MANWIDTH=80 LANG=C.UTF-8 man --warnings -E UTF-8 -l "$work/root/usr/share/${page%%:*}/trebuzna.6.gz" 2>&1)
    if ! grep -q "${page#*:}" <<< "$text" || grep -qi "warning" <<< "$text"; then
        printf 'manual page %s:\n%s\n' "${page%%:*}" "$text"
        exit 1
    fi
done

# The program answers --help and --version without a display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/root/usr/games/trebuzna" --version)
if [ "$version" != "trebuzna 1.3" ]; then
    echo "--version printed: $version"
    exit 1
fi
env -u DISPLAY -u WAYLAND_DISPLAY "$work/root/usr/games/trebuzna" --help | grep -q -- "--version"

echo "install and package hold exactly the application's files"
