#!/usr/bin/env bash
# Builds Formivia (installing what is missing) and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/ensure-deps.sh" "$here/deps/run-packages.txt"
# The same build folder and settings as test.sh, so the two never rebuild each other's work.
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFORMIVIA_WERROR=ON >/dev/null
cmake --build "$here/build" --target formivia
exec "$here/build/formivia"
