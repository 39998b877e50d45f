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
# shellcheck source=SCRIPTDIR/../support/check.sh
source "$here/../support/check.sh"
# shellcheck source=SCRIPTDIR/../support/xsession.sh
source "$here/../support/xsession.sh"

if [ "${1:-}" = --inside ]; then
  "$launcher" --launch-immediately &
  bus=$!
  sleep 1
  kill -0 "$bus" 2>/dev/null || { echo "the accessibility bus did not start: test skipped"; exit 77; }
  start_program program.log env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$2"
  find_window || { echo "FAIL: no window titled Kalvor appeared"; kill "$pid"; exit 1; }
  xdotool mousemove --sync 0 0
  xdotool windowfocus --sync "$win"
  "$python" "$here/atspi_read.py"
  rc=$?
  # The reader's last key is Alt+K; a program still running 5 s later is killed.
  ended_within 5
  kill "$pid" "$bus" 2>/dev/null
  exit $rc
fi

program=${1:?usage: atspi.sh PROGRAM}
skip_unless_installed "AT-SPI test" xvfb-run xdotool dbus-run-session "$launcher"
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "python3-pyatspi is not installed: AT-SPI test skipped"
  exit 77
fi
program=$(readlink -f "$program")
prepare_session
under_xvfb dbus-run-session -- bash "$self" --inside "$program" 2> >(grep -v 'fd limit' >&2)
rc=$?
[ $rc -eq 0 ] || [ $rc -eq 77 ] || { echo "--- program output:"; cat program.log 2>/dev/null; }
exit $rc
