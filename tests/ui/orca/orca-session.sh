#!/usr/bin/env bash
# Runs a program with Orca 43 or 48 (speech off, debug log line-buffered) on a
# virtual X server with its own D-Bus session and accessibility bus, drives it
# with a scenario (a bash file that uses the helpers below), and prints what
# Orca would have spoken ("SPEECH OUTPUT" lines) interleaved with the
# scenario's markers, in time order.
#
# usage: orca-session.sh SCENARIO OUTDIR PROGRAM [ARGS...]
#   SCENARIO: bash file sourced after the program's window is up; may call
#     key KEYS..., mark TEXT, wait_speech REGEX [SECONDS], focus_window,
#     expect WHAT REGEX [SECONDS] (wait_speech, its outcome kept as ok/FAIL)
#   OUTDIR: gets orca.log (full debug), program.log, markers, speech.txt,
#     timing, results (the expect lines)
# Exits 1 when an expectation failed, 77 (skipped) without Orca or its tools.
set -u
here=$(dirname "$(readlink -f "$0")")
launcher=/usr/libexec/at-spi-bus-launcher

if [ "${1:-}" = --inside ]; then
  shift
  scenario=$1 out=$2; shift 2
  # Orca's start script, its debug file line-buffered (it is never flushed
  # otherwise) and another Orca of the same user allowed, so sessions can run
  # side by side; its settings in a folder of the session's own.
  sed -e "s/open(args.debug_file, 'w')/open(args.debug_file, 'w', buffering=1)/" \
    -e 's/    if otherOrcas():/    if os.environ.get("ORCA_ALLOW_OTHERS") is None and otherOrcas():/' \
    /usr/bin/orca >"$out/orca-lb"
  prefs=$out/prefs
  mkdir -p "$prefs"
  cp "$here/prefs/user-settings.conf" "$prefs/"
  # Orca's default speaks every key as it is pressed: ORCA_KEY_ECHO=1 keeps that.
  if [ -n "${ORCA_KEY_ECHO:-}" ]; then
    sed -i 's/"enableKeyEcho": false/"enableKeyEcho": true/' "$prefs/user-settings.conf"
  fi
  ms() { echo $(($(date +%s%N) / 1000000)); }
  t0=$(ms)
  ts() { date +%H:%M:%S.%6N; }
  mark() { echo "$(ts) - MARK: $*" >>"$out/markers"; }
  key() { mark "key $*"; xdotool key --clearmodifiers "$@"; }
  focus_window() { xdotool windowfocus --sync "$win" 2>/dev/null; }
  # wait_speech REGEX [SECONDS]: until a SPEECH OUTPUT line after the last
  # call matches REGEX; returns 1 on timeout.
  seen=0
  wait_speech() {
    local re=$1 secs=${2:-10} end n
    end=$(( $(date +%s) + secs ))
    while [ "$(date +%s)" -le "$end" ]; do
      n=$(grep -c 'SPEECH OUTPUT' "$out/orca.log")
      if grep 'SPEECH OUTPUT' "$out/orca.log" | tail -n +$((seen + 1)) | grep -Eq -- "$re"; then
        seen=$n; return 0
      fi
      sleep 0.1
    done
    mark "TIMEOUT waiting for /$re/"; return 1
  }
  expect() {
    if wait_speech "$2" "${3:-10}"; then
      echo "ok: $1" >>"$out/results"
    else
      echo "FAIL: $1 (no speech matched /$2/)" >>"$out/results"
    fi
  }
  "$launcher" --launch-immediately &
  bus=$!
  sleep 0.5
  if [ -n "${WATCH:-}" ]; then /usr/bin/python3 "$here/watch.py" >"$out/watch.log" 2>&1 & watcher=$!; fi
  # Orca: speech server none (SPEECH OUTPUT still logged), prefs of our own.
  if [ -n "${NO_ORCA:-}" ]; then
    echo "$(date +%H:%M:%S.%6N) - ORCA: Starting ATSPI registry (no Orca)" >"$out/orca.log"; sleep 86400 & orca=$!
  else
  ORCA_ALLOW_OTHERS=1 timeout 600 /usr/bin/python3 "$out/orca-lb" -u "$prefs" --debug-file="$out/orca.log" >"$out/orca.stdout" 2>&1 &
  orca=$!
  fi
  # Orca listens from this line on: "Starting ATSPI registry" in Orca 43,
  # "Starting Atspi main event loop" in Orca 48.
  for _ in $(seq 1200); do
    grep -qE 'ORCA: Starting (ATSPI registry|Atspi main event loop)' "$out/orca.log" 2>/dev/null && break
    kill -0 "$orca" 2>/dev/null || { echo "Orca ended:"; cat "$out/orca.stdout"; [ -n "${watcher:-}" ] && kill "$watcher"; kill "$bus"; exit 1; }
    sleep 0.1
  done
  echo "orca_ready $(($(ms) - t0)) ms" >>"$out/timing"
  mark "program start"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" >"$out/program.log" 2>&1 &
  pid=$!
  win=$(timeout 120 xdotool search --sync --name "${WINDOW_NAME:-^Kalvor$}" | head -n 1)
  [ -n "$win" ] || echo "FAIL: the program's window did not appear" >>"$out/results"
  echo "window $(($(ms) - t0)) ms" >>"$out/timing"
  xdotool mousemove --sync 0 0
  focus_window
  mark "window focused"
  # shellcheck disable=SC1090
  source "$scenario"
  echo "scenario_end $(($(ms) - t0)) ms" >>"$out/timing"
  sleep 0.5
  kill "$pid" 2>/dev/null; sleep 0.3; kill -9 "$pid" 2>/dev/null
  kill "$orca" 2>/dev/null; sleep 0.3; kill -9 "$orca" 2>/dev/null
  [ -n "${watcher:-}" ] && kill "$watcher" 2>/dev/null
  kill "$bus" 2>/dev/null
  exit 0
fi

for tool in xvfb-run xdotool dbus-run-session "$launcher" /usr/bin/orca; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: Orca session skipped"; exit 77; }
done
# The scenarios' expectations differ where Orca's versions speak differently.
ORCA_MAJOR=$(dpkg-query -W -f='${Version}' orca 2>/dev/null | sed 's/^[0-9]*://; s/[^0-9].*//')
export ORCA_MAJOR
scenario=$(readlink -f "${1:?usage: orca-session.sh SCENARIO OUTDIR PROGRAM [ARGS...]}")
out=$(mkdir -p "$2" && readlink -f "$2")
shift 2
program=$(readlink -f "$1"); shift
[ -x "$program" ] || { echo "FAIL: no program at $program"; exit 1; }
rm -f "$out"/{orca.log,markers,speech.txt,timing,program.log,watch.log,results}
work=$(mktemp -d); config=$(mktemp -d)
trap 'rm -rf "$work" "$config"' EXIT
cp "$here/../../../data/Zestaw" "$here"/../../../data/*.txt "$work/"
mkdir -p "$config/Kalvor"
printf '[General]\nlanguage=%s\n' "${KALVOR_LANG:-pl}" >"$config/Kalvor/Kalvor.conf"
cd "$work" || exit 1
start=$(($(date +%s%N) / 1000000))
XDG_CONFIG_HOME=$config GSETTINGS_BACKEND=memory NO_AT_BRIDGE=0 \
  timeout "${SESSION_TIMEOUT:-180}" xvfb-run -a -n $((200 + RANDOM % 500)) -s "-screen 0 1280x1024x24" \
  dbus-run-session -- bash "$here/orca-session.sh" --inside "$scenario" "$out" "$program" "$@" \
  2> >(grep -v 'fd limit' >&2)
echo "total $(($(date +%s%N) / 1000000 - start)) ms" >>"$out/timing"
# speech and markers in time order
{ grep -h 'SPEECH OUTPUT' "$out/orca.log"; cat "$out/markers"; grep -h WATCH "$out/watch.log"; } 2>/dev/null | sort -s -k1,1 >"$out/speech.txt"
cat "$out/speech.txt"
cat "$out/timing"
if [ -f "$out/results" ]; then
  cat "$out/results"
  ! grep -q '^FAIL' "$out/results"
fi
