#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# debian-source.sh PACKAGE FOLDER: unpacks the Debian source of PACKAGE into
# FOLDER/PACKAGE, from the archive this machine installs from. The machine's
# own package lists stay untouched: the source lists live in a folder of ours.
set -euo pipefail
package=$1
folder=$2
apt_dir=$folder/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"

# The machine's Debian entries for its own release, as deb-src: its one-line
# lists and its deb822 files alike.
. /etc/os-release
release="^${VERSION_CODENAME}(-updates|-security)?$"
: > "$apt_dir/sources.list"
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] || continue
    awk -v release="$release" '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ release) { $1 = "deb-src"; print; next } }' \
        "$list" >> "$apt_dir/sources.list"
done
for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] || continue
    awk -v release="$release" 'BEGIN { RS = ""; ORS = "\n\n" }
        { n = split($0, lines, "\n"); ours = 0
          for (i = 1; i <= n; i++) if (lines[i] ~ /^Suites:/) {
              m = split(lines[i], words, /[ \t]+/)
              for (j = 2; j <= m; j++) if (words[j] ~ release) ours = 1 }
          if (ours) { sub(/Types:[^\n]*/, "Types: deb-src"); print } }' \
        "$list" > "$apt_dir/sources.list.d/$(basename "$list")"
done

apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
apt-get "${apt_options[@]}" update -qq
rm -rf "${folder:?}/$package"
mkdir -p "$folder/$package"
(cd "$folder/$package" && apt-get "${apt_options[@]}" source -qq --download-only "$package" \
    && dpkg-source --no-check -x ./*.dsc source > /dev/null)
