#!/usr/bin/env bash
# Tests the Windows build (scripts/windows-build.sh) under Wine, on its own Xvfb
# server: the cross-built test suites, a smoke test that plays one circle exercise
# through the real screens by keyboard (screenshots in <build>/wine-results/shots),
# the real program's first window, a worksheet PDF whose text matches the Linux
# program's for the same seed (Italian and English), start-up against a bare Qt window
# built the same way, and the installer installing and uninstalling itself.
# Usage: scripts/windows-test.sh [build folder]   (default: build-windows)
# FORMIVIA_WINE_STEPS picks steps: "tests smoke program worksheet startup installer".
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build-windows}" && pwd)
steps=${FORMIVIA_WINE_STEPS:-tests smoke program worksheet startup installer}
runs=${FORMIVIA_WINE_RUNS:-10}
"$here/scripts/ensure-deps.sh" "$here/deps/windows-packages.txt"

export WINEPREFIX=${WINEPREFIX:-$build/wine}
export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
results=$build/wine-results
shots=$results/shots
rm -rf "$results" && mkdir -p "$shots"

# A display of our own, so nothing depends on (or disturbs) the caller's.
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 3840x2400x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  wineserver -k 2>/dev/null || true
  kill "${wm:-}" "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# Windows always has a window manager; without one Wine waits up to a second on every
# window that closes, for an answer that never comes.
openbox >/dev/null 2>&1 &
wm=$!
if [ ! -d "$WINEPREFIX/drive_c" ]; then
  echo "Preparing the Wine prefix $WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w # wineboot's server lingers a while; the persistent one below replaces it
fi
wineserver -p # one server for the whole run: every start-up pays the same

failures=()
pass() { echo "PASS  $1"; }
fail() { echo "FAIL  $1"; failures+=("$1"); }

step_tests() {
  local exe name
  while read -r exe; do
    name=$(basename "$exe" .exe)
    # QtTest writes its log itself: Wine gives a redirected stdout nothing of it.
    if QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 timeout 900 wine "$build/$exe" \
      -o "$(winepath -w "$results/$name.log"),txt" >"$results/$name.out" 2>&1; then
      pass "$name ($(grep -o 'Totals: .*' "$results/$name.log" | head -n1))"
    else
      fail "$name (log: $results/$name.log)"
      grep -E '^(FAIL|QFATAL)' "$results/$name.log" | head -n5 || true
    fi
  done <"$build/wine-tests.txt"
}

step_smoke() {
  if FORMIVIA_SMOKE_SHOTS="$(winepath -w "$shots")" timeout 300 wine "$build/smoke-windows.exe" \
    -o "$(winepath -w "$results/smoke.log"),txt" >"$results/smoke.out" 2>&1; then
    pass "smoke: start screen, keyboard to the circle, Esatto!, menu 1 and 0 (shots in $shots)"
  else
    fail "smoke (log: $results/smoke.log)"
    grep -E '^(FAIL|QFATAL|   Loc)' "$results/smoke.log" | head -n6 || true
  fi
}

step_program() {
  wine "$build/stage/Formivia/formivia.exe" >"$results/program.log" 2>&1 &
  local pid=$! found=
  for _ in $(seq 100); do
    if xwininfo -root -tree 2>/dev/null | grep -q '"Formivia!"'; then found=1 && break; fi
    sleep 0.2
  done
  sleep 1
  import -window root "$shots/0-program.png"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ -n "$found" ]; then pass "formivia.exe opens its start screen (shot: $shots/0-program.png)"
  else fail "formivia.exe showed no \"Formivia!\" window (log: $results/program.log)"; fi
}

step_worksheet() {
  # The Linux program, built as run.sh builds it, writes the sheet to compare with.
  "$here/scripts/ensure-deps.sh" "$here/deps/run-packages.txt" "$here/deps/test-packages.txt"
  cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFORMIVIA_WERROR=ON >/dev/null
  cmake --build "$here/build" --target formivia >/dev/null
  local lang args ok=1
  for lang in it en; do
    args=(--scheda triangoli,quadrilateri,poligoni,cerchio --esercizi 12 --seme 2026 --lang "$lang")
    QT_QPA_PLATFORM=offscreen "$here/build/formivia" "${args[@]}" \
      --output "$results/sheet-linux-$lang.pdf" >"$results/sheet-linux-$lang.log" 2>&1 || ok=0
    timeout 300 wine "$build/stage/Formivia/formivia.exe" "${args[@]}" \
      --output "$(winepath -w "$results/sheet-windows-$lang.pdf")" \
      >"$results/sheet-windows-$lang.log" 2>&1 || ok=0
    # Same words at the same places (DirectWrite and FreeType give glyph boxes a point or
    # two apart, which can change pdftotext's reading order, so its plain text is no test).
    if [ "$ok" = 1 ] && "$here/scripts/windows/same-sheet.py" "$results/sheet-linux-$lang.pdf" \
      "$results/sheet-windows-$lang.pdf" >"$results/sheet-$lang.compare" 2>&1; then
      pass "worksheet ($lang, seed 2026, 12 exercises): the Linux program's sheet, $(cat "$results/sheet-$lang.compare")"
    else
      fail "worksheet ($lang): $(cat "$results/sheet-$lang.compare" 2>/dev/null); see $results/sheet-*-$lang.*"
    fi
    ok=1
  done
}

step_startup() {
  hyperfine -N --warmup 3 --runs "$runs" --style none --export-csv "$results/startup.csv" \
    -n minimal "wine $build/bench/bench-minimal.exe" \
    -n formivia "wine $build/bench/bench-startup.exe" >/dev/null
  local bare ours ratio
  bare=$(awk -F, '$1 == "minimal" { print $4 * 1000 }' "$results/startup.csv")
  ours=$(awk -F, '$1 == "formivia" { print $4 * 1000 }' "$results/startup.csv")
  ratio=$(awk -v a="$ours" -v b="$bare" 'BEGIN { printf "%.2f", a / b }')
  local line="start-up under Wine, median of $runs: bare Qt window ${bare} ms, Formivia ${ours} ms, ${ratio}x (target <= 1.2x)"
  if awk -v r="$ratio" 'BEGIN { exit !(r <= 1.2) }'; then pass "$line"; else fail "$line"; fi
}

step_installer() {
  local setup user dir menu key
  setup=$(ls "$build"/formivia-*-windows-x64-setup.exe | head -n1)
  user=$(wine cmd /c echo %USERNAME% 2>/dev/null | tr -d '\r')
  dir=$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/Formivia
  menu="$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Formivia.lnk"
  key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Formivia'
  wine "$setup" /S
  local missing=0
  for f in formivia.exe "Disinstalla Formivia.exe" LICENSE.txt licenze/LEGGIMI.txt; do
    [ -f "$dir/$f" ] || { echo "  missing after install: $dir/$f"; missing=1; }
  done
  [ -f "$menu" ] || { echo "  missing after install: $menu"; missing=1; }
  wine reg query "$key" /v InstallLocation >/dev/null 2>&1 || { echo "  missing: $key"; missing=1; }
  if [ "$missing" = 0 ]; then pass "installer /S: program, licences, Start-menu entry, uninstall entry in place"
  else fail "installer /S"; fi

  # The uninstaller runs from a copy of itself in %TEMP%: wait for its work.
  wine "$dir/Disinstalla Formivia.exe" /S
  for _ in $(seq 100); do [ -e "$dir" ] || break; sleep 0.2; done
  local left=0
  [ ! -e "$dir" ] || { echo "  left after uninstall: $(find "$dir" | head -n5)"; left=1; }
  [ ! -e "$menu" ] || { echo "  left after uninstall: $menu"; left=1; }
  ! wine reg query "$key" >/dev/null 2>&1 || { echo "  left after uninstall: $key"; left=1; }
  if [ "$left" = 0 ]; then pass "uninstaller /S: files, Start-menu entry and uninstall entry gone"
  else fail "uninstaller /S"; fi
}

for s in $steps; do "step_$s"; done
if [ ${#failures[@]} -gt 0 ]; then
  echo "${#failures[@]} Wine check(s) failed: ${failures[*]}"
  exit 1
fi
echo "All Wine checks passed."
