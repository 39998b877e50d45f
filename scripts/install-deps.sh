#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, test and run the program.
# Only what is missing is installed; safe to run again.
set -euo pipefail

packages=(
  cmake g++ make pkg-config git
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-l10n-tools qt6-translations-l10n
  qt6-multimedia-dev pulseaudio pulseaudio-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-lobster
  xvfb xauth x11-utils xdotool imagemagick
  dbus at-spi2-core python3-pyatspi orca strace
  clang-format clang libclang-rt-14-dev
  locales
  dpkg-dev file lintian desktop-file-utils appstream man-db
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The locales of a Polish and a Ukrainian classroom, so that the tests of the
# program's numbers under them run on every machine.
for name in pl_PL uk_UA; do
  locale -a 2>/dev/null | grep -qix "$name.utf8" || $sudo localedef -i "$name" -f UTF-8 "$name.UTF-8"
done
