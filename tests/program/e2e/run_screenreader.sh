#!/usr/bin/env bash
# Runs the screen-reader test in a private D-Bus session; it starts and stops
# its own X server, accessibility bus and program. The second argument is the
# language to play in: it (the default) or en.
set -euo pipefail
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/screenreader.py" "$1" "${2:-it}"
