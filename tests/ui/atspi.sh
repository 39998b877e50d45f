#!/usr/bin/env bash
# The built program read through the desktop accessibility bus (AT-SPI) on a
# virtual X server, as a screen reader reads it (atspi_read.py). Skipped with
# a message where the tools are missing or the bus cannot start.
#
# usage: atspi.sh PROGRAM
set -u
self=$(readlink -f "$0")
here=$(dirname "$self")
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3  # Debian's, which has pyatspi

if [ "${1:-}" = --inside ]; then
  "$launcher" --launch-immediately &
  bus=$!
  sleep 1
  kill -0 "$bus" 2>/dev/null || { echo "the accessibility bus did not start: test skipped"; exit 77; }
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$2" >program.log 2>&1 &
  pid=$!
  win=$(timeout 30 xdotool search --sync --name '^Kalvor$' | head -n 1)
  [ -n "$win" ] || { echo "FAIL: no window titled Kalvor appeared"; kill "$pid"; exit 1; }
  xdotool mousemove --sync 0 0
  xdotool windowfocus --sync "$win"
  "$python" "$here/atspi_read.py"
  rc=$?
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill "$pid" "$bus" 2>/dev/null
  exit $rc
fi

program=${1:?usage: atspi.sh PROGRAM}
for tool in xvfb-run xdotool dbus-run-session "$launcher"; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: AT-SPI test skipped"; exit 77; }
done
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "python3-pyatspi is not installed: AT-SPI test skipped"
  exit 77
fi
unset QT_QPA_PLATFORM
program=$(readlink -f "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
xvfb-run -a -n $((200 + RANDOM % 500)) -s "-screen 0 1280x1024x24" \
  dbus-run-session -- bash "$self" --inside "$program" 2> >(grep -v 'fd limit' >&2)
rc=$?
[ $rc -eq 0 ] || [ $rc -eq 77 ] || { echo "--- program output:"; cat program.log 2>/dev/null; }
exit $rc
