#!/usr/bin/env bash
# Builds the editor and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run-editor: no display found (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  echo "The editor is a desktop program; start it from a graphical session." >&2
  exit 1
fi

"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build-release" -j"$(nproc)" --target vorlund
exec "$root/build-release/vorlund"
