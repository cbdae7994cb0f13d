#!/usr/bin/env bash
# Builds the editor and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# The editor places its own windows, which Wayland does not let a program do, so it runs
# through X11; Wayland desktops offer that as XWayland, which sets DISPLAY.
if [ -z "${DISPLAY:-}" ]; then
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    echo "run-editor: this Wayland session offers no X display (DISPLAY is unset)." >&2
    echo "The editor runs through X11: turn on XWayland for the desktop, or log in to an X11 session." >&2
  else
    echo "run-editor: no display found (DISPLAY is unset)." >&2
    echo "The editor is a desktop program; start it from a graphical session." >&2
  fi
  exit 1
fi

source "$root/tools/build-folders.sh"
build_folders_check "$root/build-release"
build_folders_give_back "$root/build-release"

"$root/tools/install-deps.sh" editor
cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build-release" -j"$(nproc)" --target vorlund
"$root/build-release/vorlund"
