#!/usr/bin/env bash
# Runs the README's test command on a busy machine: beside stress-ng keeping every core at work,
# as CI machines and developers' machines often are. A test that passes only on a quiet machine
# fails here.
#
#   scripts/busy-check.sh [stress-ng workers, default: one per core]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/ensure-deps.sh" "$here/deps/check-packages.txt"
workers=${1:-$(nproc)}
stress-ng --cpu "$workers" --quiet &
stress=$!
trap 'kill "$stress" 2>/dev/null; wait "$stress" 2>/dev/null || true' EXIT
echo "busy-check: stress-ng --cpu $workers beside ./test.sh"
start=$(date +%s)
set +e
"$here/test.sh"
rc=$?
set -e
echo "busy-check: ./test.sh exit $rc in $(($(date +%s) - start)) s beside stress-ng --cpu $workers"
exit "$rc"
