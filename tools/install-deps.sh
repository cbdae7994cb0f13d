#!/usr/bin/env bash
# Installs the Debian 12 packages the editor and its tests need, only those missing.
set -euo pipefail

packages=(
  cmake g++ make qt6-base-dev libgl-dev
  fonts-liberation fonts-comic-neue
  xvfb xauth xdotool x11-utils libxcb1-dev
  clang-14 libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
