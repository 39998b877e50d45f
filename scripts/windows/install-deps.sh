#!/usr/bin/env bash
# Installs the Debian 12 packages the Windows build needs, and enables source entries
# for the machine's configured Debian archive when it has none (for apt-get source).
set -euo pipefail
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  nsis wine wine64 xvfb xauth x11-utils xdotool imagemagick
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  qt6-l10n-tools qt6-translations-l10n
  libgtest-dev googletest fonts-liberation2 fonts-lobster
  cmake ninja-build dpkg-dev zip unzip python3
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
updated=0
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -q
  updated=1
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [ "$updated" -eq 0 ]; then
  bash "$(dirname "$0")/../enable-deb-src.sh"
else
  bash "$(dirname "$0")/../enable-deb-src.sh" --updated
fi
