#!/usr/bin/env bash
# Fuzzes the editor with libFuzzer for a bounded time over a copy of the committed corpus.
# Usage: tools/run-fuzz.sh [seconds]   (else FUZZ_SECONDS, else 60; FUZZ_JOBS parallel runs, default 1)
# Needs clang-14 and libclang-rt-14-dev (tools/install-deps.sh); skips without them.
# Exits non-zero on a finding; the inputs are left in build-fuzz/findings/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-${FUZZ_SECONDS:-60}}
jobs=${FUZZ_JOBS:-1}
build="$root/build-fuzz"
# libFuzzer reads 0 as "no limit"; this script always stops.
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "run-fuzz: the time must be a whole number of seconds above 0, not '$seconds'." >&2
  exit 2
fi

if ! command -v clang-14 >/dev/null || ! command -v clang++-14 >/dev/null; then
  echo "run-fuzz: clang-14 is not installed; skipping the fuzzer." >&2
  exit 0
fi
if [ ! -f "$(clang++-14 -print-file-name=libclang_rt.fuzzer-x86_64.a)" ]; then
  echo "run-fuzz: libFuzzer (libclang-rt-14-dev) is not installed; skipping the fuzzer." >&2
  exit 0
fi

CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVORLUND_FUZZ=ON -DVORLUND_WIDGETS=OFF
cmake --build "$build" -j"$(nproc)" --target fuzz_editor

# A fresh copy each run: the committed corpus only changes on purpose.
corpus="$build/corpus"
findings="$build/findings"
rm -rf "$corpus"
mkdir -p "$corpus" "$findings"
cp "$root"/tests/fuzz/corpus/* "$corpus"/

# Every case saves its game; a memory-backed folder keeps the sync of each save cheap.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

# Parallel jobs run as child processes that log to build-fuzz/fuzz-<n>.log.
parallel=()
[ "$jobs" -gt 1 ] && parallel=(-jobs="$jobs" -workers="$jobs")

echo "run-fuzz: fuzzing for ${seconds}s with ${jobs} job(s); findings go to $findings/"
status=0
# The progress lines go to a log; its end is shown, all of it on a finding.
log="$build/fuzz.log"
(cd "$build" && "$build/tests/fuzz/fuzz_editor" -max_total_time="$seconds" -max_len=4096 -timeout=25 \
  -artifact_prefix="$findings/" -print_final_stats=1 "${parallel[@]}" "$corpus") >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  cat "$log" >&2
  echo "run-fuzz: the fuzzer found a fault (exit $status); inputs in $findings/" >&2
  ls -l "$findings" >&2
  exit "$status"
fi
grep -E '^(Done|stat::)' "$log" || true
echo "run-fuzz: no findings in ${seconds}s"
