#!/usr/bin/env bash
# Validates the menu entry and the AppStream metadata, builds the .deb and checks
# that it carries the program, the entry, the metadata and the icon where they belong.
set -euo pipefail
src=$1 build=$2
desktop-file-validate "$src/packaging/org.formivia.Formivia.desktop"
appstreamcli validate --no-net "$src/packaging/org.formivia.Formivia.metainfo.xml"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null)
deb=$(ls "$out"/formivia_*.deb)
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for want in ./usr/bin/formivia \
            ./usr/share/applications/org.formivia.Formivia.desktop \
            ./usr/share/metainfo/org.formivia.Formivia.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/org.formivia.Formivia.svg; do
  grep -qx "$want" <<<"$files" || { echo "missing from the package: $want"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6svg6 fonts-comic-neue; do
  grep -q "$lib" <<<"$depends" || { echo "the package does not depend on $lib: $depends"; exit 1; }
done
echo "package ok: $(basename "$deb")"
