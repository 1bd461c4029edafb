#!/usr/bin/env bash
# Runs the small-screen test in a private D-Bus session; it starts and stops its own X
# server, accessibility bus and program.
set -euo pipefail
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/small_screen.py" "$1"
