#!/usr/bin/env bash
# Builds Qt 6.8 for WebAssembly from Debian 13's sources, once, inside the browser build's root
# (scripts/web-build.sh runs it there), and prints the installed prefix. Static, single-threaded,
# with the modules the program uses and no more; SQLite is Debian's sqlite3 source compiled with
# emscripten and linked as the system SQLite. The prefix's name carries a hash of the recipe
# (the options below and the root's package list), so a changed recipe builds a new Qt and an
# unchanged one is reused.
#   build-qt.sh <cache folder>
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
cache=$1
jobs=${FORMIVIA_JOBS:-2}
run_low() { nice "$@"; } # the build shares the machine as every build here does
export EMSDK=/usr/share/emscripten
toolchain=$EMSDK/cmake/Modules/Platform/Emscripten.cmake
host=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)

# qtbase: Core, Gui, Widgets, Sql with its SQLite driver, PrintSupport; no network, no tests.
# The page has no threads (Qt's wasm default); nested event loops come from asyncify, which
# the program's link turns on.
features=(
  -DFEATURE_thread=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_testlib=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_sql=ON -DFEATURE_sql_sqlite=ON
  -DFEATURE_system_sqlite=ON -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF
  -DFEATURE_sql_ibase=OFF -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF -DFEATURE_sql_mimer=OFF
  -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_jpeg=OFF -DFEATURE_printsupport=ON
)
configure=(-platform wasm-emscripten -qt-host-path /usr -static -release
  -nomake examples -nomake tests -nomake benchmarks -device-option QT_EMSCRIPTEN_ASYNCIFY=1)
sqlite_flags=(-O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_ENABLE_COLUMN_METADATA)
recipe="6.8 qtbase qtsvg ${configure[*]} ${features[*]} sqlite ${sqlite_flags[*]}
$(grep '^\[root\]' "$here/deps/web-packages.txt")"
hash=$(printf '%s' "$recipe" | sha256sum | cut -c1-12)
root=$cache/qt-wasm-$hash
prefix=$root/prefix
src=$cache/src
mkdir -p "$root" "$src"
log=$root/build.log
[ -f "$root/done" ] && { echo "$prefix"; exit 0; }

fetch() { # fetch <source package>[/<release>] <folder name's start> -> prints the unpacked folder
  local wanted=$1 pkg=${1%%/*} dir
  dir=$(find "$src" -maxdepth 1 -type d -name "${2}*" | head -n1)
  if [ -z "$dir" ]; then
    (cd "$src" && apt-get source -qq --download-only "$wanted" >&2) || {
      echo "Could not download the Debian source of $pkg" >&2
      exit 1
    }
    # The main tarball, not the extra ones (sqlite3 also has an .orig-www one).
    (cd "$src" && tar xf "$(ls "$pkg"_*.orig.tar.* | grep -v -- '\.orig-' | head -n1)")
    dir=$(find "$src" -maxdepth 1 -type d -name "${2}*" | head -n1)
  fi
  echo "$dir"
}

# SQLite: the amalgamation made from Debian's source by the host compiler, then compiled for
# WebAssembly into a static library. No threads in the page, no extensions loaded.
sqlite=$root/sqlite
if [ ! -f "$sqlite/lib/libsqlite3.a" ]; then
  echo "Building SQLite for WebAssembly (log: $log)" >&2
  dir=$(fetch sqlite3 sqlite3-)
  work=$root/build-sqlite
  rm -rf "$work" && mkdir -p "$work" "$sqlite/lib" "$sqlite/include"
  {
    (cd "$work" && "$dir/configure" >/dev/null && run_low make -s sqlite3.c) &&
      run_low emcc "${sqlite_flags[@]}" -c "$work/sqlite3.c" -o "$work/sqlite3.o" &&
      emar rcs "$sqlite/lib/libsqlite3.a" "$work/sqlite3.o" &&
      cp "$work/sqlite3.h" "$sqlite/include/"
  } >>"$log" 2>&1 || { echo "Building SQLite failed; the end of $log:" >&2; tail -n 30 "$log" >&2; exit 1; }
fi
sqlite_vars=(-DSQLite3_INCLUDE_DIR="$sqlite/include" -DSQLite3_LIBRARY="$sqlite/lib/libsqlite3.a")

if [ ! -f "$root/qtbase.done" ]; then
  dir=$(fetch qt6-base qtbase-everywhere-src-6.8)
  build=$root/build-qtbase
  echo "Building Qt's qtbase for WebAssembly (log: $log)" >&2
  if [ ! -f "$build/build.ninja" ]; then
    mkdir -p "$build"
    (cd "$build" && run_low "$dir/configure" "${configure[@]}" -prefix "$prefix" \
      -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${host[@]}" "${sqlite_vars[@]}" "${features[@]}") >>"$log" 2>&1 || {
      echo "Configuring qtbase failed; the end of $log:" >&2
      tail -n 40 "$log" >&2
      rm -rf "$build"
      exit 1
    }
  fi
  run_low cmake --build "$build" -j"$jobs" >>"$log" 2>&1 || {
    echo "Building qtbase failed; the end of $log:" >&2
    tail -n 40 "$log" >&2
    exit 1
  }
  cmake --install "$build" >>"$log" 2>&1
  touch "$root/qtbase.done"
fi

# Qt Svg's renderer: Debian's archive here serves no Qt 6 qtsvg source, so the Windows build's
# port of Debian 12's qtsvg 5.15.8 (packaging/windows/qtsvg/) is built, as for Windows.
if [ ! -f "$root/qtsvg.done" ]; then
  port=$here/packaging/windows/qtsvg
  dir=$(fetch qtsvg-opensource-src/bookworm qtsvg-everywhere-src-5.15.8)
  work=$root/src-qtsvg
  build=$root/build-qtsvg
  rm -rf "$work" "$build" && mkdir -p "$work/src"
  cp -r "$dir/src/svg" "$work/src/"
  patch -s -p1 -d "$work" <"$port/qtsvg-qt6.patch"
  sed -i 's/^\(static FontSize[A-Za-z]* [A-Za-z]*\)(const QStringRef &/\1(const QStringView \&/' \
    "$work/src/svg/qsvghandler.cpp"
  echo "Building Qt Svg's renderer for WebAssembly (log: $log)" >&2
  {
    run_low "$prefix/bin/qt-cmake" -S "$port" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DSVG_SOURCE="$work/src/svg" "${host[@]}" &&
      run_low cmake --build "$build" -j"$jobs" &&
      cmake --install "$build"
  } >>"$log" 2>&1 || {
    echo "Building Qt Svg failed; the end of $log:" >&2
    tail -n 40 "$log" >&2
    exit 1
  }
  touch "$root/qtsvg.done"
fi
touch "$root/done"
echo "$prefix"
