#!/usr/bin/env bash
# Benchmarks, every figure a median and every target a ratio measured side by side in
# this one run: start-up against a bare Qt window (hyperfine, /usr/bin/time), a worksheet
# written from the command line, moving between screens and a new exercise (in-process).
# Runs on its own X server (Xvfb) unless BENCH_DISPLAY names one. Usage: bench/run.sh [runs]   (default 15)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
"$here/scripts/ensure-deps.sh" "$here/deps/run-packages.txt" "$here/deps/bench-packages.txt"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFORMIVIA_WERROR=ON >/dev/null
cmake --build "$here/build" --target bench-startup bench-minimal bench-screens bench-sheet formivia \
  formivia-class-client >/dev/null
bin="$here/build/bench"

if [ -n "${BENCH_DISPLAY:-}" ]; then
  export DISPLAY=$BENCH_DISPLAY
else
  number=77
  while [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
  Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null || true' EXIT
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
  export DISPLAY=":$number"
fi
unset QT_QPA_PLATFORM
out=$(mktemp -d)

# Start-up: process start to the first painted start screen, whole process.
hyperfine -N --warmup 3 --runs "$runs" --style none --export-csv "$out/startup.csv" \
  -n minimal "$bin/bench-minimal" -n formivia "$bin/bench-startup" >/dev/null
median_of() { awk -F, -v n="$1" '$1 == n { print $4 * 1000 }' "$out/startup.csv"; }
peak_of() { # median peak resident memory in MB over the runs
  for _ in $(seq "$runs"); do /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -1; done |
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] / 1024 }'
}
min_ms=$(median_of minimal) fv_ms=$(median_of formivia)
min_mb=$(peak_of "$bin/bench-minimal") fv_mb=$(peak_of "$bin/bench-startup")

echo "Start-up (whole process, first paint, median of $runs after 3 warm-ups)"
awk -v a="$min_ms" -v b="$fv_ms" -v c="$min_mb" -v d="$fv_mb" 'BEGIN {
  printf "  %-44s %8.2f ms  %6.1f MB peak  (floor)\n", "bare Qt window, same size", a, c
  printf "  %-44s %8.2f ms  %6.1f MB peak\n", "Formivia start screen", b, d
  r = b / a; m = d - c
  printf "  time %.2fx (target <= 1.1x): %s; memory %+.1f MB (target <= +10 MB): %s\n",
         r, r <= 1.1 ? "ok" : "MISSED", m, m <= 10 ? "ok" : "MISSED"
  exit !(r <= 1.1 && m <= 10)
}' && startup_ok=1 || startup_ok=0

# A worksheet of 40 exercises of every figure with its key, the whole command-line run
# (process start to the PDF complete on disk).
hyperfine -N --warmup 2 --runs "$runs" --style none --export-csv "$out/sheet.csv" \
  -n sheet "$here/build/formivia --esercizi 40 --seme 7 --output $out/scheda.pdf" >/dev/null
sheet_ms=$(awk -F, '$1 == "sheet" { print $4 * 1000 }' "$out/sheet.csv")
echo
echo "Worksheet (whole process, median of $runs after 2 warm-ups)"
awk -v a="$sheet_ms" 'BEGIN {
  printf "  %-44s %8.2f ms  (target <= 1000 ms): %s\n", "40 exercises and the key, written as PDF", a,
         a <= 1000 ? "ok" : "MISSED"
  exit !(a <= 1000)
}' && sheet_ok=1 || sheet_ok=0
"$bin/bench-sheet" "$runs" || sheet_ok=0

set +e
"$bin/bench-screens" "$runs" | tee "$out/screens.txt"
[ "${PIPESTATUS[0]}" -eq 0 ] && screens_ok=1 || screens_ok=0
set -e

# In a browser, when scripts/web-build.sh has made the site: start-up and bytes sent against a
# bare Qt window built by the same script, page changes against the desktop's medians above.
web_ok=1
if [ -f "$here/build-web/site/index.html" ]; then
  echo
  WEB_BENCH_RUNS=$runs "$here/scripts/web-test.sh" --bench "$out/screens.txt" || web_ok=0
else
  echo
  echo "In a browser: no site in build-web/site (scripts/web-build.sh makes it); not measured"
fi
# The class server's rows, against a PostgreSQL of its own.
"$here/bench/server.sh" "$here/build" "$runs" && server_ok=1 || server_ok=0
rm -rf "$out"
[ "$startup_ok$screens_ok$sheet_ok$web_ok$server_ok" = 11111 ]
