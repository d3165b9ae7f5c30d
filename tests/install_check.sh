#!/usr/bin/env bash
# Installs the built game into a temporary DESTDIR and builds its .deb; both must
# hold exactly the application's files, and the desktop metadata must validate.
# Usage: install_check.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expected="/usr/bin/trebuzna
/usr/share/applications/cz.zudsoftware.Trebuzna.desktop
/usr/share/icons/hicolor/128x128/apps/cz.zudsoftware.Trebuzna.png
/usr/share/icons/hicolor/256x256/apps/cz.zudsoftware.Trebuzna.png
/usr/share/icons/hicolor/32x32/apps/cz.zudsoftware.Trebuzna.png
/usr/share/icons/hicolor/64x64/apps/cz.zudsoftware.Trebuzna.png
/usr/share/metainfo/cz.zudsoftware.Trebuzna.metainfo.xml"

DESTDIR="$work/root" cmake --install "$build" --prefix /usr > /dev/null
installed=$(cd "$work/root" && find . -type f | sed 's|^\.||' | LC_ALL=C sort)
if [ "$installed" != "$expected" ]; then
    printf 'installed files differ:\n%s\n' "$installed"
    exit 1
fi

desktop-file-validate "$work/root/usr/share/applications/cz.zudsoftware.Trebuzna.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/cz.zudsoftware.Trebuzna.metainfo.xml"

# Each icon is a PNG of its folder's size.
for size in 32 64 128 256; do
    png="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/cz.zudsoftware.Trebuzna.png"
    read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$png")
    if [ "$w" != "$size" ] || [ "$h" != "$size" ]; then
        echo "icon $png is ${w}x${h}"
        exit 1
    fi
done

cpack --config "$build/CPackConfig.cmake" -B "$work/package" > /dev/null
packaged=$(dpkg-deb -c "$work"/package/*.deb | awk '$1 ~ /^-/ { print $NF }' | sed 's|^\.||' | LC_ALL=C sort)
if [ "$packaged" != "$expected" ]; then
    printf 'packaged files differ:\n%s\n' "$packaged"
    exit 1
fi
echo "install and package hold exactly the application's files"
