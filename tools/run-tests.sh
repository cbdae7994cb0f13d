#!/usr/bin/env bash
# Builds everything and runs every test: once plainly, then a short fuzzing run, then every
# test again under the address and undefined-behaviour sanitizers. Needs no display: widget
# tests run offscreen and the end-to-end scenarios start their own Xvfb.
# FUZZ_SECONDS sets the fuzzing time (60 unless set; 0 skips it). Run with sudo to include the
# drills that need root; the build folders are given back to the checkout's owner afterwards.
# With --root-drills (as root) it builds both folders and runs only the tests labelled root,
# the drills an ordinary user sees skipped; CI runs everything as an ordinary user, then these.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

only_root_drills=false
if [ "${1:-}" = --root-drills ]; then
  only_root_drills=true
  if [ "$(id -u)" -ne 0 ]; then
    echo "run-tests: --root-drills needs root (sudo $0 --root-drills)." >&2
    exit 2
  fi
elif [ $# -gt 0 ]; then
  echo "usage: $0 [--root-drills]" >&2
  exit 2
fi

fuzz_seconds=${FUZZ_SECONDS:-60}
if ! [[ "$fuzz_seconds" =~ ^(0|[1-9][0-9]*)$ ]]; then
  echo "run-tests: FUZZ_SECONDS must be a whole number of seconds (0 skips fuzzing), not '$fuzz_seconds'." >&2
  exit 2
fi

source "$root/tools/build-folders.sh"
folders=("$root/build" "$root/build-fuzz" "$root/build-sanitize")
build_folders_check "${folders[@]}"
build_folders_give_back "${folders[@]}"

if [ "$(id -u)" -eq 0 ]; then
  "$root/tools/install-deps.sh" editor tests drills
else
  "$root/tools/install-deps.sh" editor tests
fi

# The run's own folder, removed when it ends: the runtime folder that programs otherwise make
# as /tmp/runtime-<user> and leave, the settings, caches and data that would go to the home
# folder (the widget tests' Open dialogs keep their history there), and one font cache for
# every test (tools/font-cache.sh). Others may pass through it, for the drills' editor run as
# another user.
run_folder=$(mktemp -d "${TMPDIR:-/tmp}/vorlund-run.XXXXXX")
trap 'rm -rf "$run_folder"; eval "$build_folders_on_exit"' EXIT
chmod 711 "$run_folder"
mkdir -m 700 "$run_folder/runtime" "$run_folder/config" "$run_folder/cache" "$run_folder/data"
export XDG_RUNTIME_DIR=$run_folder/runtime XDG_CONFIG_HOME=$run_folder/config XDG_CACHE_HOME=$run_folder/cache \
  XDG_DATA_HOME=$run_folder/data
source "$root/tools/font-cache.sh"
font_cache_make "$run_folder/fonts"

# Every end-to-end scenario takes one "xserver" slot (tests/e2e/CMakeLists.txt). Half the cores:
# the editor, its X server and the steps that drive it need about one core between them while
# a scenario runs, and the other tests share the rest.
e2e_slots=$((jobs / 2 > 0 ? jobs / 2 : 1))

# Builds a folder and runs its tests; extra arguments go to ctest.
build_and_test() {
  local folder=$1
  shift
  cmake -S "$root" -B "$folder" -DCMAKE_BUILD_TYPE=Debug "${cmake_options[@]}"
  cmake --build "$folder" -j"$jobs"
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"xserver": [{"id": "0", "slots": %d}]}]}\n' \
    "$e2e_slots" >"$folder/e2e-resources.json"
  ctest --test-dir "$folder" --output-on-failure -j"$jobs" --resource-spec-file "$folder/e2e-resources.json" "$@"
}

if $only_root_drills; then
  cmake_options=()
  build_and_test "$root/build" -L root
  cmake_options=(-DVORLUND_SANITIZE=ON)
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 build_and_test "$root/build-sanitize" -L root
  exit 0
fi

# One style for all the code (.clang-format); a change that strays from it fails here.
echo "run-tests: checking the code's format"
find "$root/src" "$root/tests" "$root/bench" -name '*.cpp' -o -name '*.h' -o -name '*.c' \
  | xargs clang-format-14 --dry-run -Werror

cmake_options=()
build_and_test "$root/build"

# A short fuzzing run beyond the committed corpus.
if [ "$fuzz_seconds" -gt 0 ]; then
  "$root/tools/run-fuzz.sh" "$fuzz_seconds"
fi

cmake_options=(-DVORLUND_SANITIZE=ON)
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 build_and_test "$root/build-sanitize"
