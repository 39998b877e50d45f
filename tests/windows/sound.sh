#!/usr/bin/env bash
# The Windows program's clicks under Wine, heard on a PulseAudio server of the
# test's own (Wine's sound goes to the same server a Linux classroom has): a
# fresh Wine prefix, the program on a virtual X server, driven by its keys. A
# chain whose daughters are all but stable, so that every decay is the
# parent's; "Rozpad losowy", slider 10, "Dźwięk" on; the run to its automatic
# pause, the sink's monitor recorded meanwhile: one click for every decay
# (3400 less the parent's last count in Wynik.dat).
#
# usage: sound.sh KALVOR.EXE OUT-FOLDER  (the recording is kept there)
set -u
self=$(readlink -f "$0")
here=$(dirname "$self")
data=$(readlink -f "$here/../../data")
source "$here/../ui/xdrive.sh"
# shellcheck source=SCRIPTDIR/../support/pulse.sh
source "$here/../support/pulse.sh"
failure_shot=windows-sound-failure.png

if [ "${1:-}" = --drive ]; then
  program=$2 shots=$3
  export WINEPREFIX=$PWD/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  export HOME=$PWD/home LANG=C.UTF-8
  mkdir -p "$HOME" lesson
  wine wineboot -i >/dev/null 2>&1
  wine reg add 'HKCU\Software\Kalvor\Kalvor' /v language /d pl /f >/dev/null 2>&1
  cp "$program" lesson/kalvor.exe
  cp "$data/opis.txt" "$data/zadania.txt" lesson/
  # The default chain's line, its daughters' half-lives 1e30 minutes (Windows-1250).
  printf 'Polon Po218 O\xb3\xf3w Pb214 Bizmut Bi214 Dalsze min. 3.05 1e30 1e30\r\n' >lesson/Zestaw
  cd lesson || exit 1
  pid= win= bar=0
  step "sound: kalvor.exe"
  wine kalvor.exe >"../program-sound.log" 2>&1 &
  pid=$!
  win=$(window_named 90 '^Kalvor$')
  [ -n "$win" ] || fail "no window titled Kalvor appeared within 90 s"
  xdotool mousemove --sync 0 0
  xdotool windowfocus --sync "$win"
  step "sound: the chain, Rozpad losowy, slider 10, Dźwięk on"
  xdotool key --clearmodifiers alt+e
  sleep 2
  xdotool key Down Return
  sleep 2
  pick "$RandomDecayItem"
  sleep 1
  xdotool key Tab End
  menu s w
  # Wine's first second and a bit of a new stream jumps: heard from after it.
  sleep 3
  parec -d counter.monitor --format=float32le --rate=48000 --channels=1 --raw >../recording.raw &
  recorder=$!
  wait_until 60 "the recorder hears the sink" test -s ../recording.raw
  step "sound: Alt+S T runs to the automatic pause"
  menu s t
  wait_until 200 "the run paused and wrote Wynik.dat" test -s Wynik.dat
  sleep 3
  kill "$recorder"
  quit_with_alt_k
  wineserver -k
  exit 0
fi

program=$(readlink -f "${1:?usage: sound.sh KALVOR.EXE OUT-FOLDER}")
shots=${2:?usage: sound.sh KALVOR.EXE OUT-FOLDER}
for tool in xvfb-run xdotool wine wineserver pulseaudio pactl parec; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
mkdir -p "$shots" && shots=$(readlink -f "$shots")
work=$(mktemp -d)
trap 'WINEPREFIX=$work/prefix wineserver -k 2>/dev/null; kill $pulse_pid 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
unset QT_QPA_PLATFORM
start_pulse "$work" || { echo "FAIL: the sound server did not start"; exit 1; }
if ! xvfb-run -a -n $((200 + RANDOM % 500)) -s "-screen 0 1280x1024x24" \
  bash "$self" --drive "$program" "$shots"; then
  cat program-sound.log 2>/dev/null
  exit 1
fi
cp recording.raw "$shots/windows-recording.raw"
last=$(tail -n 1 lesson/Wynik.dat | tr -d '\r' | awk '{print $2}')
decays=$((3400 - last))
read -r clicks peak < <(clicks_in recording.raw)
echo "decays: $decays (the parent's last count $last); recorded: $clicks clicks' worth, peak $peak"
rounded=$(printf '%.0f' "$clicks")
check "Windows: one click for every decay" test "$rounded" -eq "$decays"
check "Windows: no sample near full scale" python3 -c "import sys; sys.exit(not $peak < 0.9)"
[ "$failed" -eq 0 ] || exit 1
echo "the Windows program's clicks passed"
