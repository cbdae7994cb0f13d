#!/usr/bin/env bash
# Builds everything and runs every test: once plainly, then a short fuzzing run, then every
# test again under the address and undefined-behaviour sanitizers. Needs no display: widget
# tests run offscreen and the end-to-end scenarios start their own Xvfb.
# FUZZ_SECONDS sets the fuzzing time (60 unless set; 0 skips it). Run with sudo to include the
# drills that need root; the build folders are given back to the checkout's owner afterwards.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

fuzz_seconds=${FUZZ_SECONDS:-60}
if ! [[ "$fuzz_seconds" =~ ^(0|[1-9][0-9]*)$ ]]; then
  echo "run-tests: FUZZ_SECONDS must be a whole number of seconds (0 skips fuzzing), not '$fuzz_seconds'." >&2
  exit 2
fi

source "$root/tools/build-folders.sh"
folders=("$root/build" "$root/build-fuzz" "$root/build-sanitize")
build_folders_check "${folders[@]}"
build_folders_give_back "${folders[@]}"

"$root/tools/install-deps.sh" editor tests

# One style for all the code (.clang-format); a change that strays from it fails here.
echo "run-tests: checking the code's format"
find "$root/src" "$root/tests" "$root/bench" -name '*.cpp' -o -name '*.h' -o -name '*.c' \
  | xargs clang-format-14 --dry-run -Werror

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Debug
cmake --build "$root/build" -j"$jobs"
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"

# A short fuzzing run beyond the committed corpus.
if [ "$fuzz_seconds" -gt 0 ]; then
  "$root/tools/run-fuzz.sh" "$fuzz_seconds"
fi

cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DVORLUND_SANITIZE=ON
cmake --build "$root/build-sanitize" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$jobs"
