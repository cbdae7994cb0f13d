#!/usr/bin/env bash
# Builds in Release and prints each benchmark ratio with its target: the edit cycle against
# plain file I/O, the name search against std::string_view::find, then start-up and resident
# memory of the real program against a bare Qt window, under a private Xvfb.
# The figures are measured in this run and vary with the machine: run it on a quiet one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"

"$root/tools/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORLUND_BENCH=ON -DVORLUND_WIDGETS=ON
cmake --build "$build" -j"$(nproc)" --target vorlund bare_window bare_open_dialog bench_edit_cycle bench_name_search bench_startup

"$build/bench/bench_edit_cycle"
"$build/bench/bench_name_search"

# The programs must reach the X server, not Qt's offscreen platform.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  "$build/bench/bench_startup" "$build/vorlund" "$build/bench/bare_window" "$build/bench/bare_open_dialog"
