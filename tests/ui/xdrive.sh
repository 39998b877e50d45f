# Shared by the end-to-end drives: watching and steering the real window under
# Xvfb. Sourced, not run. The drive sets pid and win (the program and its
# window), bar (the menu bar's height), shots (the screenshot folder) and
# failure_shot (the name of the screenshot taken when a step fails).

step() { echo "-- $*"; }

fail() {
  echo "FAIL: $*"
  if [ -n "${win:-}" ] && import -window "$win" "$shots/$failure_shot" 2>/dev/null; then
    echo "the window at the failure: $shots/$failure_shot"
  fi
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

# Polls a condition every tenth of a second while the program runs.
wait_until() {
  local seconds=$1 what=$2
  shift 2
  local end=$((SECONDS + seconds))
  until "$@"; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for: $what"
    [ $SECONDS -lt $end ] || fail "waited ${seconds} s in vain for: $what"
    sleep 0.1
  done
}

shot() { import -window "$win" "$1" || fail "no screenshot $1"; }

# Client-area coordinates, below the menu bar.
pixel() {
  import -window "$win" -crop "1x1+$1+$(($2 + bar))" -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-F]\{6\}' | head -n 1
}
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
pixel_is_not() { local p; p=$(pixel "$1" "$2") && [ -n "$p" ] && [ "$p" != "$3" ]; }
region() {
  import -window "$win" -crop "$3x$4+$1+$(($2 + bar))" -depth 8 rgb:- 2>/dev/null | md5sum
}
differs() { [ "$(region "$2" "$3" "$4" "$5")" != "$1" ]; }
same() { [ "$(region "$2" "$3" "$4" "$5")" = "$1" ]; }
still() {
  local a
  a=$(region "$@")
  sleep 1  # more than three ticks of the timer
  [ "$(region "$@")" = "$a" ]
}
# The title screen's pictures have thousands of colours; a bare window has a few.
painted() {
  local colours
  colours=$(import -window "$win" -depth 8 png:- 2>/dev/null | identify -format %k - 2>/dev/null)
  [ "${colours:-0}" -gt 1000 ]
}

# Open menus and boxes are windows of their own.
popups_are() {
  [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -cvx "$win")" -eq "$1" ]
}
open_menu() {
  xdotool key --clearmodifiers "alt+$1"
  wait_until 5 "the menu of Alt+$1 open" popups_are 1
}
# A menu by its accelerator, then an item by its own.
menu() {
  open_menu "$1"
  xdotool key "$2"
  wait_until 5 "the menu closed" popups_are 0
}

# Items without an accelerator are reached with Up from the top of their menu, which
# wraps to the last item: counted from the bottom, past separators and disabled items.
# Every drive reads them here, so a new item at the end of "Symulacja" is one change.
readonly SaveImageItem="Up" SaveResultsItem="Up Up" RandomDecayItem="Up Up Up"
readonly RegressionItem="Up Up Up Up" ChartTypeMenu="Up Up Up Up Up"
readonly LogarithmicItem="Down" TheoryCurvesItem="Up Up" ScaleItem="Up"

# pick ITEM: opens "Symulacja" and chooses ITEM; the caller waits for what it opens.
pick() {
  open_menu s
  xdotool key $1 Return
}
# pick_chart_type ITEM: the same inside "Typ wykresu"; waits until the menus are closed.
pick_chart_type() {
  open_menu s
  xdotool key $ChartTypeMenu Right
  wait_until 5 "the Typ wykresu submenu open" popups_are 2
  xdotool key $1 Return
  wait_until 5 "the menus closed" popups_are 0
}

# "Koniec programu" by Alt+K; the program must end by itself with status 0.
quit_with_alt_k() {
  xdotool key --clearmodifiers alt+k
  local waited=0
  while kill -0 "$pid" 2>/dev/null; do
    [ $waited -lt 200 ] || fail "the program did not end within 20 s of Alt+K"
    sleep 0.1
    waited=$((waited + 1))
  done
  wait "$pid"
  local rc=$?
  [ "$rc" -eq 0 ] || { echo "FAIL: the program exited with status $rc"; exit 1; }
  echo "program ended with status 0"
}

# Outside the X server, in the calling script: the X tools or a skip (77), the
# image tools or a failure, a fresh folder that is the current one from then on,
# then "$self --drive PROGRAM SHOTS" under Xvfb, on a display number of its own
# rather than the first free one that other tests may be taking at the same moment.
# usage: drive_under_xvfb WHAT PROGRAM SHOTS [TOOL...]; sets program, shots, work, started.
drive_under_xvfb() {
  local what=$1 tool
  program=$(readlink -f "$2")
  shots=$3
  shift 3
  for tool in xvfb-run xdotool import; do
    if ! command -v "$tool" >/dev/null; then
      echo "$tool is not installed: $what skipped"
      exit 77
    fi
  done
  for tool in xauth identify md5sum "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
  done
  unset QT_QPA_PLATFORM
  mkdir -p "$shots" && shots=$(readlink -f "$shots")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work" || exit 1
  started=$SECONDS
  if ! xvfb-run -a -n $((200 + RANDOM % 500)) -s "-screen 0 1280x1024x24" \
    bash "$self" --drive "$program" "$shots"; then
    echo "--- program output:"
    cat program.log 2>/dev/null
    exit 1
  fi
}
