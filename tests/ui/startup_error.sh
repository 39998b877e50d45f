#!/usr/bin/env bash
# A folder on the command line that cannot be used, with a display: the error
# box opens without a nested event loop of its own (the browser edition has
# none), the program waits with it open, and ends with 1 once it is answered.
set -u
program=${1:?usage: startup_error.sh PROGRAM}
program=$(readlink -f "$program")
support=$(dirname "$(readlink -f "$0")")/../support
# shellcheck source=SCRIPTDIR/../support/check.sh
source "$support/check.sh"
# shellcheck source=SCRIPTDIR/../support/xsession.sh
source "$support/xsession.sh"

skip_unless_installed "start-up error test" xvfb-run
require_installed xdotool xauth

# Under Xvfb: the box, Return on it, the exit status.
drive() {
  start_program program.log "$program" "$PWD/plik"
  find_window || { echo "no error box titled Kalvor"; kill "$pid"; return 1; }
  kill -0 "$pid" 2>/dev/null || { echo "the program ended under its open box"; return 1; }
  # Pressed again each second for up to two minutes: a busy machine may take
  # the first keys late.
  local deadline=$((SECONDS + 120))
  while [ "$SECONDS" -lt "$deadline" ]; do
    xdotool windowfocus --sync "$win" 2>/dev/null
    xdotool key Return 2>/dev/null
    ended_within 1 && break
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "the box did not end the program"
    kill "$pid"
    return 1
  fi
  wait "$pid"
}

if [ "${1:-}" = --drive ]; then
  program=$2
  drive
  exit $?
fi

prepare_session
printf 'x' >plik
under_xvfb bash "$(readlink -f "$0")" --drive "$program"
rc=$?
check "the box answered, the program ended with 1" test "$rc" -eq 1
check "the reason on standard error too" grep -qF "pod tą nazwą jest plik, a nie folder." program.log
check "the file is left as it was" test "$(cat plik)" = x
check "nothing written beside it" test "$(ls)" = "$(printf 'plik\nprogram.log')"
exit $failed
