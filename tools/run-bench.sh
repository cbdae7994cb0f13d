#!/usr/bin/env bash
# Builds in Release and prints every benchmark as a ratio against its floor, each beside its
# target, with where the files were and what each side does:
#   the edit cycle against the durable floor, on the disk and on tmpfs, with system calls;
#   loading a game with a 60 MiB tail against a plain read, in time and peak memory;
#   the name search against std::string_view::find on realistic ship data;
#   start-up to the first painted window against a bare label program, in wall time and in
#   callgrind instructions, and resident memory after a load against a bare program that used
#   the same Open dialog, both under a private Xvfb and D-Bus session.
# The wall times vary with the machine: run it on a quiet one.
# Environment: BENCH_BUILD (default build-bench/), BENCH_DISK_DIR (default the build folder;
# put it on the disk games are saved to), BENCH_TMPFS_DIR (default /dev/shm).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-$root/build-bench}
disk_dir=${BENCH_DISK_DIR:-$build}
tmpfs_dir=${BENCH_TMPFS_DIR:-/dev/shm}

"$root/tools/install-deps.sh" valgrind strace dbus-daemon libxcb-damage0-dev
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORLUND_BENCH=ON -DVORLUND_WIDGETS=ON
cmake --build "$build" -j4 --target vorlund bare_label bare_open_dialog \
  bench_edit_cycle bench_load bench_name_search bench_startup bench_memory

"$build/bench/bench_edit_cycle" "$disk_dir" "$tmpfs_dir"
"$build/bench/bench_load" "$disk_dir"
"$build/bench/bench_name_search"

# The programs must reach the X server, not Qt's offscreen platform; a session bus spares
# them the wait for a missing one.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" dbus-run-session -- \
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
    "$1/bench/bench_startup" "$1/vorlund" "$1/bench/bare_label" &&
    "$1/bench/bench_memory" "$1/vorlund" "$1/bench/bare_open_dialog"' bench "$build"
