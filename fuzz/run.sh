#!/usr/bin/env bash
# Builds the fuzz target with clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# runs it for the given seconds (default 600) starting from the kept corpus, then
# folds whatever new coverage it found back into fuzz/corpus/numbers, minimised.
# Usage: fuzz/run.sh [seconds]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
"$here/scripts/ensure-deps.sh" "$here/deps/run-packages.txt" "$here/deps/fuzz-packages.txt"

build="$here/build-fuzz"
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFORMIVIA_WERROR=ON -DFORMIVIA_SANITIZE=ON -DFORMIVIA_FUZZ=ON >/dev/null
cmake --build "$build" --target fuzz-numbers

kept="$here/fuzz/corpus/numbers"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/grown" "$work/merged"
# An Italian desktop locale where one is installed: numbers must not follow it.
if locale -a | grep -qix 'it_IT.utf-\?8'; then export LC_ALL=it_IT.UTF-8; fi
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
"$build/fuzz/fuzz-numbers" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=4096 -print_final_stats=1 -artifact_prefix="$build/" "$work/grown" "$kept"
"$build/fuzz/fuzz-numbers" -merge=1 "$work/merged" "$kept" "$work/grown" 2>/dev/null
rm -f "$kept"/*
cp "$work/merged"/* "$kept"/
echo "fuzz/corpus/numbers: $(ls "$kept" | wc -l) inputs"
