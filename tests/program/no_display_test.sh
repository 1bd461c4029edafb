#!/usr/bin/env bash
# A display that cannot be opened, local, remote or Wayland, ends the program with its
# one line on stderr and exit 1: no Qt complaint, no abort, no hang.
set -euo pipefail
program=$1
runtime=$(mktemp -d) # a private runtime folder: no compositor socket in it
trap 'rm -rf "$runtime"' EXIT
free_x=
for n in $(seq 150 250); do
  [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { free_x=:$n; break; }
done
[ -n "$free_x" ] || { echo "no free X display number"; exit 1; }

# name | environment
cases=(
  "remote display that is gone|DISPLAY=localhost:10.0"
  "local display with no server|DISPLAY=$free_x"
  "Wayland with no compositor|WAYLAND_DISPLAY=wayland-9 QT_QPA_PLATFORM=wayland"
  "Wayland then X11, neither there|WAYLAND_DISPLAY=wayland-9 DISPLAY=$free_x QT_QPA_PLATFORM=wayland;xcb"
  "no display at all|"
)
failed=0
for c in "${cases[@]}"; do
  name=${c%%|*} vars=${c#*|}
  set +e
  # shellcheck disable=SC2086 # the variables are words on purpose
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" $vars \
        timeout -k 5 120 "$program" 2>"$runtime/err")
  code=$?
  set -e
  err=$(cat "$runtime/err")
  lines=$(grep -c '' <<<"$err" || true)
  if [ "$code" -ne 1 ] || [ -n "$out" ] || [ "$lines" -ne 1 ] ||
     ! grep -q '^Formivia needs a graphical display' <<<"$err"; then
    echo "FAIL $name: exit $code, stdout '$out', stderr:"
    echo "$err"
    failed=1
  else
    echo "ok   $name: $err"
  fi
done
exit $failed
