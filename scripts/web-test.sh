#!/usr/bin/env bash
# Tests the browser build's site (build-web/site, made by scripts/web-build.sh) in Debian's
# chromium, headless, driven through puppeteer-core from npm (no browser is downloaded), the
# site served on 127.0.0.1: the start screen drawn as the desktop draws it, the circle answered
# right by keyboard and by touch, the check still there after a reload, the worksheet's PDF
# text equal to the desktop's for the same seed, play going on when the browser refuses its
# storage. Screenshots land in build-web/test/.
#   scripts/web-test.sh [--bench <desktop bench-screens output>]
#   (--bench: the browser's rows of bench/run.sh instead, page changes against that output)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
site=$here/build-web/site
out=$here/build-web/test
cache="${XDG_CACHE_HOME:-$HOME/.cache}/formivia/web-test"
mode=test desktop_bench=
if [ "${1:-}" = --bench ]; then
  mode=bench
  desktop_bench=${2:-}
fi
[ -f "$site/index.html" ] || {
  echo "web-test: no site in $site: run scripts/web-build.sh first" >&2
  exit 1
}

# This machine's packages: the [test] lines of the list (npm comes with some nodejs builds).
list=$(mktemp)
trap 'rm -f "$list"' EXIT
sed -n 's/^\[test\] //p' "$here/deps/web-packages.txt" | { if command -v npm >/dev/null; then grep -vx npm; else cat; fi; } >"$list"
"$here/scripts/ensure-deps.sh" "$list" "$here/deps/run-packages.txt"

# puppeteer-core, kept in the cache; it never fetches a browser of its own.
export PUPPETEER_SKIP_DOWNLOAD=1
if [ ! -d "$cache/node_modules/puppeteer-core" ]; then
  mkdir -p "$cache"
  (cd "$cache" && npm install --no-audit --no-fund --silent puppeteer-core@26.1.0)
fi

# The desktop's pictures and worksheet to compare with, from the desktop build.
if [ "$mode" = test ]; then
  cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$here/build" --target formivia formivia-gallery >/dev/null
  rm -rf "$out" && mkdir -p "$out/desktop"
  for variant in "" "@2x"; do
    QT_QPA_PLATFORM=offscreen "$here/build/gallery/formivia-gallery" "$out/desktop" "$variant" >/dev/null 2>&1
  done
  QT_QPA_PLATFORM=offscreen "$here/build/formivia" --esercizi 10 --seme 7 \
    --output "$out/desktop/scheda-7.pdf"
fi

# The site and the bare window's, each on a free port of 127.0.0.1.
serve() { # folder -> prints the port
  local port
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  python3 -m http.server --bind 127.0.0.1 --directory "$1" "$port" >/dev/null 2>&1 &
  servers+=($!)
  for _ in $(seq 50); do
    python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
    sleep 0.1
  done
  echo "$port"
}
servers=()
trap 'rm -f "$list"; for p in "${servers[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT
site_port=$(serve "$site")
bare_port=
[ -d "$here/build-web/bare" ] && bare_port=$(serve "$here/build-web/bare")

NODE_PATH="$cache/node_modules" node "$here/scripts/web/test.mjs" "$mode" \
  "http://127.0.0.1:$site_port/" "${bare_port:+http://127.0.0.1:$bare_port/bench-minimal-web.html}" "$out" \
  "$desktop_bench"
