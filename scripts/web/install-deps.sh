#!/usr/bin/env bash
# Installs the Debian 12 packages the browser build needs (Debian's emscripten,
# the host's Qt tools, headless Chromium and Firefox ESR with an X server for the
# tests, fontTools to cut the page's fonts) and enables source
# entries for `apt-get source qt6-base`.
set -euo pipefail
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

packages=(
  emscripten node-acorn cmake ninja-build dpkg-dev python3
  qt6-base-dev qt6-base-dev-tools qt6-l10n-tools qt6-translations-l10n
  chromium firefox-esr xvfb xauth python3-websocket python3-fonttools
  fonts-liberation2 fonts-lobster
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
  bash "$(dirname "$0")/../enable-deb-src.sh" --updated
else
  bash "$(dirname "$0")/../enable-deb-src.sh"
fi
