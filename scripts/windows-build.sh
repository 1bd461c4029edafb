#!/usr/bin/env bash
# Builds Formivia for 64-bit Windows on Debian 12: a static Qt made once from
# Debian's sources (cached in ${XDG_CACHE_HOME:-~/.cache}/formivia-windows),
# the program and its tests cross-compiled with mingw-w64 into build-windows/,
# then formivia-<version>-windows-x64.zip and its installer beside them.
# As root it installs the Debian packages it misses (deps/windows-packages.txt)
# and adds a deb-src line for bookworm main; as another user it says what to run.
# scripts/windows-test.sh then tests the result under Wine.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build-windows
jobs=${FORMIVIA_JOBS:-2}
run_low() { nice -n 19 ionice -c3 "$@"; } # the build shares the machine politely
started=$(date +%s)

"$here/scripts/ensure-deps.sh" "$here/deps/windows-packages.txt"

# Qt's and SQLite's sources come from Debian's deb-src archive: the same archive the
# machine's apt already uses for bookworm main, so no address is written here.
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then
  uri=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT) $(TARGET_OF)' |
    awk '$2 == "bookworm" && $3 == "main" && $4 == "deb" { print $1; exit }')
  if [ -z "$uri" ]; then
    echo "The Windows build needs Debian's source packages, and apt has no bookworm main" >&2
    echo "archive configured to take them from." >&2
    exit 1
  fi
  line="Types: deb-src
URIs: $uri
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
  if [ "$(id -u)" -ne 0 ]; then
    echo "The Windows build needs Debian's source packages. As root, write these lines" >&2
    echo "to /etc/apt/sources.list.d/formivia-deb-src.sources and run apt-get update:" >&2
    echo "$line" >&2
    exit 1
  fi
  echo "Adding a deb-src entry for bookworm main (from $uri, as apt's own entry)"
  printf '%s\n' "$line" >/etc/apt/sources.list.d/formivia-deb-src.sources
  apt-get update -qq
fi

toolchain=$here/cmake/mingw-w64-x86_64.cmake
mapfile -t modules < <(grep -v -E '^\s*(#|$)' "$here/deps/windows-qt-modules.txt")
prefix=$("$here/scripts/windows/build-qt.sh" "$toolchain" "${modules[@]}" | tail -n1)
qt_done=$(date +%s)
echo "Qt for Windows: $prefix ($((qt_done - started)) s)"

mkdir -p "$build"
host=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
run_low cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$prefix" "${host[@]}" \
  -DFORMIVIA_WERROR=ON >"$build/configure.log" 2>&1 || {
  cat "$build/configure.log" >&2
  exit 1
}

# The test programs (not the scripts among the tests), minus the two that play for
# minutes on Linux already: the monkey and the soak. A test program is a test named as a
# target; ctest names its file only once it is built, so the list is written after the build.
wine_tests() {
  (cd "$build" && ctest --show-only=json-v1) | python3 -c '
import json, os, sys
for t in json.load(sys.stdin)["tests"]:
    exe = (t.get("command") or [""])[0]
    if t["name"] in ("test_monkey", "test_soak"):
        continue
    if sys.argv[2] == "targets":
        print(t["name"])
    elif exe.endswith(".exe"):
        print(os.path.relpath(exe, sys.argv[1]))
' "$build" "$1"
}
mapfile -t targets < <(cmake --build "$build" --target help | sed -n 's/^\([^ :]*\): .*/\1/p')
mapfile -t test_targets < <(comm -12 <(wine_tests targets | sort) <(printf '%s\n' "${targets[@]}" | sort))

run_low cmake --build "$build" -j"$jobs" --target formivia smoke-windows bench-startup \
  bench-minimal "${test_targets[@]}"
wine_tests files >"$build/wine-tests.txt"
built=$(date +%s)

version=$(sed -n "s/^project(Formivia VERSION \([0-9.]*\).*/\1/p" "$here/CMakeLists.txt")
qtsrc=$(find "${XDG_CACHE_HOME:-$HOME/.cache}/formivia-windows/src" -maxdepth 1 -type d \
  -name 'qtbase-everywhere-src-*' | head -n1)
mapfile -t made < <("$here/scripts/windows/package.sh" "$build" "$version" "$qtsrc")
for f in "${made[@]}"; do
  echo "$(du -h "$f" | cut -f1)  $f"
done
echo "Done in $(($(date +%s) - started)) s (Qt $((qt_done - started)) s, program and tests $((built - qt_done)) s)."
echo "Test it under Wine with: scripts/windows-test.sh"
