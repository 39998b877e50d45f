#!/usr/bin/env bash
# Installs the Debian 12 or 13 packages needed to build, test and run the program.
# Only what is missing is installed; safe to run again. Where the releases name a
# package differently, the name is found from the release itself.
set -euo pipefail

packages=(
  cmake g++ make pkg-config git
  qt6-base-dev qt6-base-private-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-l10n-tools qt6-translations-l10n
  qt6-multimedia-dev pulseaudio pulseaudio-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-lobster
  xvfb xauth x11-utils xdotool imagemagick
  dbus at-spi2-core python3-pyatspi orca strace
  clang-format clang
  locales
  dpkg-dev file lintian desktop-file-utils appstream man-db
)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
updated=0

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

# install PACKAGE...: those of them not installed yet.
install() {
  local missing=() p
  for p in "$@"; do
    installed "$p" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$updated" -eq 0 ]; then
    $sudo apt-get update -q
    updated=1
  fi
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Liberation 2 (the faces the program's "Arial" and "Courier" fall back to) is
# fonts-liberation2 on Debian 12, fonts-liberation on 13 (where the other is a
# transitional package).
. /etc/os-release
case "${VERSION_ID:-}" in
  12) packages+=(fonts-liberation2) ;;
  *) packages+=(fonts-liberation) ;;
esac
install "${packages[@]}"

# The sanitizers' and libFuzzer's runtime of the release's own clang (14 on
# Debian 12, 19 on 13): clang's version from the compiler itself.
clang_major=$(clang -dumpversion | cut -d. -f1)
install "libclang-rt-$clang_major-dev"

# The locales of a Polish and a Ukrainian classroom, so that the tests of the
# program's numbers under them run on every machine.
for name in pl_PL uk_UA; do
  locale -a 2>/dev/null | grep -qix "$name.utf8" || $sudo localedef -i "$name" -f UTF-8 "$name.UTF-8"
done
