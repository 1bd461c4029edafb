#!/usr/bin/env bash
# Builds Formivia (installing what is missing) and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/ensure-deps.sh" "$here/deps/run-packages.txt"
# Warnings are shown, never fatal: a newer compiler or Qt that warns must not stop the program
# from starting (test.sh keeps them errors). Its own build folder: sharing test.sh's, each
# command's different flags would rebuild everything the other one built.
cmake -S "$here" -B "$here/build-run" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFORMIVIA_WERROR=OFF \
  -DFORMIVIA_SANITIZE=OFF >/dev/null
cmake --build "$here/build-run" --target formivia
exec "$here/build-run/formivia"
