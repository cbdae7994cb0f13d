#!/usr/bin/env bash
# Installs the Debian 12 packages a command needs, only those missing.
# Usage: install-deps.sh [LIST...] [PACKAGE...]
#   LIST names one of the lists below; any other word is one more package to install.
#   Without a LIST, every list is installed.
#   --print LIST... prints the packages of those lists, one a line, and installs nothing
#   (for asking an administrator for them).
set -euo pipefail

declare -A lists
# What building and running the editor needs (tools/run-editor.sh).
lists[editor]='cmake g++ make qt6-base-dev libgl-dev libxcb1-dev fonts-liberation fonts-comic-neue'
# What the tests add (tools/run-tests.sh): a private X server, a window manager and the tools
# that drive the real program, clang's libFuzzer, and the format check.
lists[tests]='xvfb xauth xdotool x11-utils xclip openbox fontconfig clang-14 libclang-rt-14-dev clang-format-14 acl strace'
# What the drills that only root runs add: NTFS, FAT and exFAT through FUSE, and bindfs's
# mapped folders, each made from an image or a folder of the drill's own.
lists[drills]='ntfs-3g dosfstools fusefat exfatprogs exfat-fuse bindfs'

print_only=false
if [ "${1:-}" = --print ]; then
  print_only=true
  shift
fi

chosen=()
extra=()
for word in "$@"; do
  if [ -n "${lists[$word]:-}" ]; then
    chosen+=("$word")
  else
    extra+=("$word")
  fi
done
[ ${#chosen[@]} -eq 0 ] && chosen=(editor tests)

packages=()
for list in "${chosen[@]}"; do
  read -ra named <<<"${lists[$list]}"
  packages+=("${named[@]}")
done
packages+=("${extra[@]}")

if $print_only; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: these Debian packages are missing: ${missing[*]}" >&2
    echo "Without sudo, ask an administrator to install them (apt-get install ${missing[*]})." >&2
    exit 1
  fi
  # sudo resets the environment, so the setting goes in through env.
  as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
else
  export DEBIAN_FRONTEND=noninteractive
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y "${missing[@]}"
