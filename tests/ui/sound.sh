#!/usr/bin/env bash
# The counter heard on a real sound server: PulseAudio with a null sink,
# started here in a private runtime folder; the built program on a virtual X
# server, driven by its keys and read through the accessibility bus
# (sound_check.py), with "Dźwięk" turned on from its menu for a few seconds of
# the random model, the sink's monitor recorded; then the same with it off.
# Skipped with a message where the tools are missing or the server cannot start.
#
# usage: sound.sh PROGRAM [OUT-FOLDER]  (the recordings are kept there, 48 kHz mono floats)
set -u
self=$(readlink -f "$0")
here=$(dirname "$self")
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3  # Debian's, which has pyatspi
# shellcheck source=SCRIPTDIR/../support/check.sh
source "$here/../support/check.sh"
# shellcheck source=SCRIPTDIR/../support/xsession.sh
source "$here/../support/xsession.sh"
# shellcheck source=SCRIPTDIR/../support/pulse.sh
source "$here/../support/pulse.sh"

if [ "${1:-}" = --inside ]; then
  "$launcher" --launch-immediately &
  bus=$!
  sleep 1
  kill -0 "$bus" 2>/dev/null || { echo "the accessibility bus did not start: test skipped"; exit 77; }
  rc=0
  for sound in on off; do
    rm -rf lesson && mkdir lesson
    if [ "$sound" = off ]; then
      # Remembered for the next start, then forgotten: a first start again.
      grep -q '^sound=true' "$XDG_CONFIG_HOME/Kalvor/Kalvor.conf" ||
        { echo "FAIL: Dźwięk on is not remembered"; rc=1; break; }
      echo "ok: Dźwięk on is remembered"
      printf '[General]\nlanguage=pl\n' >"$XDG_CONFIG_HOME/Kalvor/Kalvor.conf"
    fi
    start_program "program-$sound.log" env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$2" lesson
    find_window || { echo "FAIL: no window titled Kalvor appeared"; kill "$pid"; exit 1; }
    xdotool mousemove --sync 0 0
    xdotool windowfocus --sync "$win"
    "$python" "$here/sound_check.py" "$sound" "$pid" "recording-$sound.raw" || rc=$?
    ended_within 10 || kill "$pid" 2>/dev/null
    [ $rc -eq 0 ] || break
  done
  kill "$bus" 2>/dev/null
  exit $rc
fi

program=${1:?usage: sound.sh PROGRAM [OUT-FOLDER]}
out=${2:-}
[ -z "$out" ] || { mkdir -p "$out" && out=$(readlink -f "$out"); }
skip_unless_installed "sound test" xvfb-run xdotool dbus-run-session "$launcher" pulseaudio pactl parec
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "python3-pyatspi is not installed: sound test skipped"
  exit 77
fi
program=$(readlink -f "$program")
prepare_session

# The sound server of this test alone.
trap 'kill $pulse_pid 2>/dev/null; rm -rf "$work"' EXIT
start_pulse "$work" || { echo "the sound server did not start: test skipped"; exit 77; }

under_xvfb dbus-run-session -- bash "$self" --inside "$program" 2> >(grep -v 'fd limit' >&2)
rc=$?
[ -z "$out" ] || cp recording-*.raw "$out/" 2>/dev/null
[ $rc -eq 0 ] || [ $rc -eq 77 ] || { echo "--- program output:"; cat program-*.log 2>/dev/null; }
exit $rc
