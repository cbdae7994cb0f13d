#!/usr/bin/env bash
# Fuzzes both targets with libFuzzer for a bounded time over copies of the committed corpora:
# fuzz_editor (editing, checked against the harness's own model) and fuzz_load_save (real
# files in prepared folders). Both run at once, each with the given number of workers.
# Usage: tools/run-fuzz.sh [--workers N] [seconds]
#   seconds: else FUZZ_SECONDS, else 60. Workers per target: else FUZZ_JOBS, else 1.
# Prints the executions and exec/s of each target and of both together.
# Needs clang-14 and libclang-rt-14-dev (tools/install-deps.sh); skips without them.
# Exits non-zero on a finding; the inputs are left in build-fuzz/findings/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
workers=${FUZZ_JOBS:-1}
if [ "${1:-}" = "--workers" ]; then
  workers=${2:-}
  shift 2 || shift $#
fi
seconds=${1:-${FUZZ_SECONDS:-60}}
build="$root/build-fuzz"
targets=(fuzz_editor fuzz_load_save)
# Scripts of up to half a KB (some 170 actions, each filling lists and captions) are tried
# from the first run; longer ones would take the editing target below 1,000 runs a second
# under its sanitizers. A folder case needs only its header
# and a seed of the game's bytes.
declare -A max_len=([fuzz_editor]=512 [fuzz_load_save]=256)

# libFuzzer reads 0 as "no limit"; this script always stops.
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "run-fuzz: the time must be a whole number of seconds above 0, not '$seconds'." >&2
  exit 2
fi
if ! [[ "$workers" =~ ^[1-9][0-9]*$ ]]; then
  echo "run-fuzz: the number of workers must be a whole number above 0, not '$workers'." >&2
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
  -DVORLUND_FUZZ=ON -DVORLUND_WIDGETS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}" >/dev/null

findings="$build/findings"
logs="$build/fuzz-logs"
rm -rf "$logs"
mkdir -p "$findings" "$logs"

# The games and the prepared folders live in a memory-backed folder, so a save's sync is cheap.
# A target stopped by a finding leaves its folders behind; this run's own folder takes them
# along when the script ends, however it ends.
scratch_parent=${TMPDIR:-/tmp}
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  scratch_parent=/dev/shm
fi
scratch=$(mktemp -d "$scratch_parent/vorlund-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
trap 'exit 130' INT TERM
export TMPDIR=$scratch
# Allocation stacks cost more than the editor's own work on every caption, and a quarantine
# that hands back fresh pages makes every caption a page fault; a finding is replayed by the
# ordinary tests (or by hand without these options) for the full report.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0:quarantine_size_mb=16:allocator_release_to_os_interval_ms=-1}

echo "run-fuzz: fuzzing for ${seconds}s, ${workers} worker(s) per target; findings go to $findings/"
pids=()
names=()
for target in "${targets[@]}"; do
  # A fresh copy each run: the committed corpus only changes on purpose.
  corpus="$build/corpus/$target"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  cp "$root/tests/fuzz/corpus/${target#fuzz_}"/* "$corpus"/
  for ((n = 1; n <= workers; n++)); do
    (cd "$build" && exec "$build/tests/fuzz/$target" -max_total_time="$seconds" -len_control=0 \
      -max_len="${max_len[$target]}" -timeout=25 -artifact_prefix="$findings/$target-" \
      -print_final_stats=1 "$corpus") >"$logs/$target-$n.log" 2>&1 &
    pids+=($!)
    names+=("$target-$n")
  done
done

status=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    status=1
    echo "run-fuzz: ${names[$i]} found a fault:" >&2
    grep -E 'fuzz check failed|ERROR|SUMMARY|Test unit written' "$logs/${names[$i]}.log" >&2 || tail -40 "$logs/${names[$i]}.log" >&2
  fi
done

# Sums the executions of every worker; the rate is over the wall time given.
total=0
for target in "${targets[@]}"; do
  runs=0
  for log in "$logs/$target"-*.log; do
    runs=$((runs + $(grep -oP 'stat::number_of_executed_units: \K[0-9]+' "$log" || echo 0)))
  done
  # A worker stopped by a finding prints no final line.
  cov=$(grep -ohP 'DONE +cov: \K[0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9]+[a-zA-Z]*' "$logs/$target"-*.log | sort -n | tail -1 || true)
  echo "run-fuzz: $target: $runs executions, $((runs / seconds)) exec/s ($((runs / seconds / workers)) per worker); cov: ${cov:-?}"
  total=$((total + runs))
done
echo "run-fuzz: both targets: $total executions in ${seconds}s, $((total / seconds)) exec/s"

echo "run-fuzz: logs in $logs/"
if [ "$status" -ne 0 ]; then
  echo "run-fuzz: the inputs that failed are in $findings/:" >&2
  ls -l "$findings" >&2
  exit "$status"
fi
echo "run-fuzz: no findings in ${seconds}s"
