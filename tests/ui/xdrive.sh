# shellcheck shell=bash disable=SC2034,SC2154 # variables for and from the drives
# Shared by the end-to-end drives: watching and steering the real window under
# Xvfb. Sourced, not run; it brings check.sh and xsession.sh along. open_window
# sets pid and win (the program and its window) and bar (the menu bar's
# height); the drive sets shots (the screenshot folder) and failure_shot (the
# name of the screenshot taken when a step fails).
here_xdrive=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
# shellcheck source=SCRIPTDIR/../support/check.sh
source "$here_xdrive/../support/check.sh"
# shellcheck source=SCRIPTDIR/../support/xsession.sh
source "$here_xdrive/../support/xsession.sh"

# Design size of the client area; below it the menu bar is all the window has.
readonly ClientWidth=735 ClientHeight=492
# The parent's squares on the grid.
readonly Blue='#0000FF'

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
  # The seconds are those of an idle machine; a busy one, or a program under the
  # sanitizers, gets six times as long. Nothing waits longer for it when the
  # condition comes.
  local seconds=$(($1 * 6)) what=$2
  shift 2
  local end=$((SECONDS + seconds))
  until "$@"; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for: $what"
    [ $SECONDS -lt $end ] || fail "waited ${seconds} s in vain for: $what"
    sleep 0.1
  done
}

# open_window PROGRAM: starts PROGRAM (its output in program.log), waits for its
# window, checks its width, and gives it the keyboard: no window manager runs
# here to do so. Sets pid, win, bar, and left and top, the client area's corner
# on the screen.
open_window() {
  pid='' win='' bar=0
  start_program program.log "$1"
  find_window || fail "no window titled Kalvor appeared within 30 s"
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$WIDTH" -eq "$ClientWidth" ] || fail "window is $WIDTH pixels wide, not $ClientWidth"
  bar=$((HEIGHT - ClientHeight))
  left=$X top=$((Y + bar))
  echo "window $win at $X,$Y, $WIDTH x $HEIGHT, menu bar $bar high"
  xdotool windowfocus --sync "$win"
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
readonly SaveImageItem="Up" SaveResultsItem="Up Up" SoundItem="Up Up Up"
readonly SeriesItem="Up Up Up Up" RandomDecayItem="Up Up Up Up Up"
readonly RegressionItem="Up Up Up Up Up Up" ChartTypeMenu="Up Up Up Up Up Up Up"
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
  ended_within 20 || fail "the program did not end within 20 s of Alt+K"
  wait "$pid"
  local rc=$?
  [ "$rc" -eq 0 ] || { echo "FAIL: the program exited with status $rc"; exit 1; }
  echo "program ended with status 0"
}

# Outside the X server, in the calling script: the X tools or a skip (77), the
# image tools or a failure, a fresh folder that is the current one from then on,
# then "$self --drive PROGRAM SHOTS" under Xvfb.
# usage: drive_under_xvfb WHAT PROGRAM SHOTS [TOOL...]; sets program, shots, work, started.
drive_under_xvfb() {
  local what=$1
  program=$(readlink -f "$2")
  shots=$3
  shift 3
  skip_unless_installed "$what" xvfb-run xdotool import
  require_installed xauth identify md5sum "$@"
  mkdir -p "$shots" && shots=$(readlink -f "$shots")
  prepare_session
  started=$SECONDS
  if ! under_xvfb bash "$self" --drive "$program" "$shots"; then
    echo "--- program output:"
    cat program.log 2>/dev/null
    exit 1
  fi
}
