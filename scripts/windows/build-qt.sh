#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows from Debian's Qt sources, once, into a
# cache folder outside the repository, and prints that folder's prefix.
# The folder's name carries a hash of the module list and of the configure
# options, so a changed list builds a new Qt and an unchanged one is reused.
# Usage: build-qt.sh <toolchain file> <module>...   (qtbase first)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
toolchain=$1
shift
modules=("$@")
version=6.4.2
cache=${XDG_CACHE_HOME:-$HOME/.cache}/formivia-windows
jobs=${FORMIVIA_JOBS:-2}
run_low() { nice -n 19 ionice -c3 "$@"; }

# Static, no tablets (Debian's source lacks the wintab headers), SQLite built
# in from the amalgamation, OpenGL left on: the 6.4 Windows platform plugin
# needs it to compile.
qtbase_options=(
  -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_pkg_config=OFF -DFEATURE_icu=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=OFF
  -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF
  -DFEATURE_sql_ibase=OFF -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF
)
recipe="$version ${modules[*]} ${qtbase_options[*]}"
hash=$(printf '%s' "$recipe" | sha256sum | cut -c1-12)
root=$cache/qt-$version-$hash
prefix=$root/prefix
src=$cache/src
mkdir -p "$root" "$src"
log=$root/build.log

# Debian source package of each module.
source_package() {
  case $1 in
    qtbase) echo qt6-base ;;
    *) echo "unknown Qt module: $1" >&2; exit 1 ;;
  esac
}

fetch() { # fetch <source package> -> prints the unpacked folder
  local pkg=$1 dir
  dir=$(find "$src" -maxdepth 1 -type d -name "${2}*" | head -n1)
  if [ -z "$dir" ]; then
    (cd "$src" && apt-get source -qq --download-only "$pkg" >&2) || {
      echo "Could not download the Debian source of $pkg (is a deb-src line for bookworm main configured?)" >&2
      exit 1
    }
    # The main tarball, not the extra ones (sqlite3 also has an .orig-www one).
    (cd "$src" && tar xf "$(ls "$pkg"_*.orig.tar.* | grep -v -- '\.orig-' | head -n1)")
    dir=$(find "$src" -maxdepth 1 -type d -name "${2}*" | head -n1)
  fi
  echo "$dir"
}

# Qt's SQLite driver compiles SQLite in from its 3rdparty folder, which
# Debian's source leaves out: the amalgamation is made from Debian's sqlite3.
sqlite_amalgamation() {
  local out=$src/sqlite-amalgamation
  if [ ! -f "$out/sqlite3.c" ]; then
    local dir
    dir=$(fetch sqlite3 sqlite3-)
    rm -rf "$out" && mkdir -p "$out"
    (cd "$out" && "$dir/configure" >/dev/null && run_low make -s sqlite3.c >/dev/null)
  fi
  echo "$out"
}

# Qt Svg's renderer from Debian's qtsvg 5.15.8 source, ported to Qt 6 by a
# patch kept in the repository (the mirror serves no Qt 6 qtsvg source here);
# it renders every picture of the program exactly as Debian's Qt 6 Svg does.
build_qtsvg() {
  local port=$here/packaging/windows/qtsvg stamp dir work
  stamp=$root/qtsvg-$(cat "$port"/* | sha256sum | cut -c1-12).done
  [ -f "$stamp" ] && return 0
  dir=$(fetch qtsvg-opensource-src qtsvg-everywhere-src-5.15.8)
  work=$root/src-qtsvg
  rm -rf "$work" "$root/build-qtsvg" && mkdir -p "$work/src"
  cp -r "$dir/src/svg" "$work/src/"
  patch -s -p1 -d "$work" <"$port/qtsvg-qt6.patch"
  # The font-size parser takes a string view too; changed here rather than in the patch,
  # whose context lines would otherwise carry that function's own parameter name.
  sed -i 's/^\(static FontSize[A-Za-z]* [A-Za-z]*\)(const QStringRef &/\1(const QStringView \&/' \
    "$work/src/svg/qsvghandler.cpp"
  echo "Building Qt Svg's renderer for Windows (log: $log)" >&2
  {
    run_low cmake -S "$port" -B "$root/build-qtsvg" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DSVG_SOURCE="$work/src/svg" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake &&
      run_low cmake --build "$root/build-qtsvg" -j"$jobs" &&
      cmake --install "$root/build-qtsvg"
  } >>"$log" 2>&1 || { echo "Building Qt Svg failed; the end of $log:" >&2; tail -n 30 "$log" >&2; exit 1; }
  rm -f "$root"/qtsvg-*.done
  touch "$stamp"
}

build_module() { # build_module <module>
  local m=$1 dir build
  [ "$m" = qtsvg ] && { build_qtsvg; return 0; }
  [ -f "$root/$m.done" ] && return 0
  dir=$(fetch "$(source_package "$m")" "$m-everywhere-src-$version")
  build=$root/build-$m
  echo "Building Qt $version $m for Windows (log: $log)" >&2
  # An interrupted build goes on where it stopped.
  if [ -f "$build/build.ninja" ]; then
    :
  elif [ "$m" = qtbase ]; then
    local sq
    sq=$(sqlite_amalgamation)
    mkdir -p "$dir/src/3rdparty/sqlite"
    cp "$sq/sqlite3.c" "$sq/sqlite3.h" "$dir/src/3rdparty/sqlite/"
    run_low cmake -S "$dir" -B "$build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
      "${qtbase_options[@]}" >>"$log" 2>&1
  else
    run_low cmake -S "$dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
      -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF >>"$log" 2>&1
  fi || { echo "Configuring Qt $m failed; the end of $log:" >&2; tail -n 30 "$log" >&2; rm -rf "$build"; exit 1; }
  run_low cmake --build "$build" -j"$jobs" >>"$log" 2>&1 || {
    echo "Building Qt $m failed; the end of $log:" >&2
    tail -n 30 "$log" >&2
    exit 1
  }
  cmake --install "$build" >>"$log" 2>&1
  touch "$root/$m.done"
}

for m in "${modules[@]}"; do build_module "$m"; done
echo "$prefix"
