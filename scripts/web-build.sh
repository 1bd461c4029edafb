#!/usr/bin/env bash
# Builds Formivia for the browser: in a minimal Debian 13 root made here (as fresh-check.sh makes
# one), a static single-threaded Qt 6.8 for WebAssembly from Debian's own sources, built once and
# cached under ~/.cache/formivia/web/ keyed by its recipe, then the program, into the static site
# build-web/site/ that any web server serves (index.html, the loader, the .wasm, the icon, the
# manifest, the service worker). Fonts and pictures are inside the .wasm.
#
#   scripts/web-build.sh [--keep] [--refresh]
#
#   --refresh  make the root's tarball again
#   --keep     keep the root afterwards (its path is printed), to look into a failure
#
# Needs root (mounts, chroot) and Debian's mmdebstrap. The first run takes about an hour on two
# cores (Qt); later runs only the program's few minutes. scripts/web-test.sh tests the site.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/formivia"
keep=0 refresh=0
args=("$@")
while [ $# -gt 0 ]; do
  case "$1" in
    --keep) keep=1 ;;
    --refresh) refresh=1 ;;
    -h | --help)
      awk 'NR > 1 && !/^#/ { exit } NR > 1' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    *)
      echo "web-build: unknown option $1 (--keep, --refresh)" >&2
      exit 2
      ;;
  esac
  shift
done
if [ "$(id -u)" -ne 0 ]; then
  echo "web-build: needs root (it mounts /proc, /sys and /dev into a new root and chroots)" >&2
  exit 1
fi

. "$here/scripts/lib/debian-root.sh"
if [ -z "${DEBIAN_ROOT_INSIDE:-}" ]; then
  "$here/scripts/ensure-deps.sh" "$here/deps/check-packages.txt"
fi
debian_root_unshare "${args[@]}"
started=$(date +%s)

debian_root_tarball trixie
debian_root_enter
# The repository, read-only, and the cache (Qt, the sources, the program's build folder) at
# fixed places inside the root: Qt's CMake files name its prefix, which must stay put.
mkdir -p "$root/root/formivia" "$root/opt/formivia-web" "$cache/web"
mount --bind "$here" "$root/root/formivia"
mount -o remount,bind,ro "$root/root/formivia"
mount --bind "$cache/web" "$root/opt/formivia-web"

# Debian's sources from the same archives as the root's packages: each list again for deb-src,
# and its main suite once more as Debian 12's, whose qtsvg 5.15 source the Svg renderer is
# ported from (the archive serves no Qt 6 qtsvg source).
in_root /bin/sh -c '
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed "s/^Types: deb\$/Types: deb-src/" "$f" >"${f%.sources}-src.sources"
    awk -v RS= -v ORS="\n\n" "/Suites:[^\n]* trixie( |\n|\$)/ {
      sub(/Types: deb/, \"Types: deb-src\"); sub(/Suites:[^\n]*/, \"Suites: bookworm\"); print }" \
      "$f" >"${f%.sources}-bookworm-src.sources"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n "s/^deb /deb-src /p" "$f" >"${f%.list}-src.list"
    sed -n "s/^deb \(.*\) trixie /deb-src \1 bookworm /p" "$f" >"${f%.list}-bookworm-src.list"
  done
  exit 0'
log="$cache/logs/web-build-apt.log"
mapfile -t packages < <(sed -n 's/^\[root\] //p' "$here/deps/web-packages.txt")
echo "Installing the build's packages in a Debian 13 root (log: $log)"
in_root /bin/sh -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
  --no-install-recommends "$@"' sh "${packages[@]}" >"$log" 2>&1 || {
  tail -n 30 "$log" >&2
  exit 1
}
in_root /bin/sh -c 'emcc --version | head -n1'

# One build at a time in the cache: a second run waits here for the first to end.
exec 9>"$cache/web/build.lock"
if ! flock -n 9; then
  echo "Waiting for another browser build to end..."
  flock 9
fi
prefix=$(in_root /root/formivia/scripts/web/build-qt.sh /opt/formivia-web | tail -n1)
qt_done=$(date +%s)
echo "Qt for WebAssembly: $prefix ($((qt_done - started)) s)"

in_root /root/formivia/scripts/web/build-site.sh "$prefix" /opt/formivia-web/build-formivia
# The site, and the bare window's for the benchmarks, out of the root.
rm -rf "$here/build-web/site" "$here/build-web/bare"
mkdir -p "$here/build-web"
cp -r "$cache/web/build-formivia/site" "$here/build-web/site"
cp -r "$cache/web/build-formivia/bare" "$here/build-web/bare"
echo "Site: $here/build-web/site ($(du -sh "$here/build-web/site" | cut -f1);" \
  "$(cat "$here"/build-web/site/* | gzip -6 | wc -c) bytes compressed)"
echo "Done in $(($(date +%s) - started)) s (Qt $((qt_done - started)) s, program $(($(date +%s) - qt_done)) s)."
