#!/usr/bin/env bash
# Validates the menu entry and the AppStream metadata, builds the .deb, checks that it
# carries the program, the entry, the metadata, the icon and its documents where they
# belong, and that lintian finds no error and no warning in it.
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
            ./usr/share/icons/hicolor/scalable/apps/org.formivia.Formivia.svg \
            ./usr/share/doc/formivia/copyright \
            ./usr/share/doc/formivia/changelog.gz \
            ./usr/share/man/man1/formivia.1.gz; do
  grep -qx "$want" <<<"$files" || { echo "missing from the package: $want"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6svg6 fonts-comic-neue; do
  grep -q "$lib" <<<"$depends" || { echo "the package does not depend on $lib: $depends"; exit 1; }
done
# Every tag is shown (pedantic and informational ones too) so a new one is seen; errors
# and warnings fail. No tag is accepted.
if ! report=$(lintian --pedantic --display-info --fail-on error,warning "$deb" 2>&1); then
  echo "$report"
  echo "lintian finds errors or warnings in $(basename "$deb")"
  exit 1
fi
grep -v '^running with root privileges' <<<"$report" || true
echo "package ok: $(basename "$deb")"
