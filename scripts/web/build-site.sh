#!/usr/bin/env bash
# Builds Formivia for WebAssembly with the Qt that build-qt.sh made, inside the browser
# build's root (scripts/web-build.sh runs it there); the site lands in <build folder>/site,
# the bare window's for the benchmarks in <build folder>/bare.
#   build-site.sh <Qt prefix> <build folder>
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
prefix=$1
build=$2
jobs=${FORMIVIA_JOBS:-2}
export EMSDK=/usr/share/emscripten
sqlite=$(dirname "$prefix")/sqlite
mkdir -p "$build"
log=$build/build.log
# Debian's Qt turns the automatic linking of static plugins off; a static page needs it for
# its platform plugin, its SQLite driver and its SVG image plugin.
{ nice -n 19 "$prefix/bin/qt-cmake" -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
  -DSQLite3_INCLUDE_DIR="$sqlite/include" -DSQLite3_LIBRARY="$sqlite/lib/libsqlite3.a" &&
  nice -n 19 cmake --build "$build" -j"$jobs"; } >"$log" 2>&1 || {
  echo "Building Formivia for WebAssembly failed; the end of $log:" >&2
  grep -E 'error|Error' "$log" | head -n 40 >&2
  tail -n 30 "$log" >&2
  exit 1
}
