#!/usr/bin/env bash
# Checks the formatting, then builds Formivia and runs the whole test suite twice: a
# normal build with warnings as errors, then an AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/ensure-deps.sh" "$here/deps/run-packages.txt" "$here/deps/test-packages.txt"
# Every C++ file as .clang-format writes it.
"$here/scripts/check-format.sh"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFORMIVIA_WERROR=ON >/dev/null
cmake --build "$here/build" -j "$jobs"
ctest --test-dir "$here/build" --output-on-failure -j "$jobs"
cmake -S "$here" -B "$here/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFORMIVIA_WERROR=ON -DFORMIVIA_SANITIZE=ON >/dev/null
cmake --build "$here/build-asan" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$here/tests/support/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir "$here/build-asan" --output-on-failure -j "$jobs"
