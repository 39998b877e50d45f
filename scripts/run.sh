#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in its own working
# folder run/; the program itself gives the folder the shipped files of data/
# it does not hold yet (a file already there is the user's own and stays).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
bash scripts/install-deps.sh
build=${KALVOR_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target kalvor

work="$repo/run"
echo "Kalvor working folder: $work"
echo "(catalogue Zestaw, opis.txt, zadania.txt and the results file Wynik.dat live there)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Kalvor: brak ekranu graficznego (DISPLAY ani WAYLAND_DISPLAY nie są ustawione)." >&2
  echo "Kalvor: no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Start it from a desktop session, or under a virtual display: xvfb-run bash scripts/run.sh" >&2
  exit 1
fi

exec "$build/ui/kalvor" "$work"
