#!/usr/bin/env bash
# A whole lesson in the built program on a virtual X server with the keyboard
# alone, as a pupil who cannot use a mouse drives it: no click anywhere, the
# pointer parked off the window. Alt+E and the arrows choose a chain, Enter
# opens it, Tab reaches the slider and End sets it, the "Symulacja" menu runs,
# pauses, goes on, stops, switches the scale and the regression and ends;
# Escape hides the list again; Alt+O's warning box is answered with Enter;
# Alt+K ends the program. Then the results file is checked.
#
# usage: e2e_keyboard.sh PROGRAM SHOTS_FOLDER
set -u
self=$(readlink -f "$0")
# shellcheck source=SCRIPTDIR/xdrive.sh
source "$(dirname "$self")/xdrive.sh"
failure_shot=e2e-keyboard-failure.png

drive() {
  local program=$1
  shots=$2
  open_window "$program"
  # No hints over the pictures, and no mouse in this lesson.
  xdotool mousemove --sync 0 0
  wait_until 20 "the title screen painted" painted

  step "Alt+E shows the list, Escape hides it again"
  local title
  title=$(region 0 0 735 492)
  xdotool key --clearmodifiers alt+e
  wait_until 10 "the chain list shown" differs "$title" 16 8 681 105
  xdotool key Escape
  wait_until 10 "the title screen as it was" same "$title" 0 0 735 492

  step "Alt+E, Down, Enter: the first chain chosen"
  xdotool key --clearmodifiers alt+e
  wait_until 10 "the chain list shown" differs "$title" 16 8 681 105
  xdotool key Down Return
  wait_until 10 "the grid of parent atoms shown" pixel_is 11 11 "$Blue"

  step "Tab to the slider, End moves it to 10"
  local slider
  slider=$(region 384 24 169 33)
  xdotool key Tab
  wait_until 10 "the slider marked as focused" differs "$slider" 384 24 169 33
  shot "$shots/e2e-keyboard-slider.png"
  slider=$(region 384 24 169 33)
  xdotool key End
  wait_until 10 "the slider moved" differs "$slider" 384 24 169 33

  step "Symulacja > Start, then the automatic pause"
  menu s t
  wait_until 150 "the run paused and wrote Wynik.dat" test -f Wynik.dat
  cp Wynik.dat first-pause.dat

  step "Symulacja > Dalej, then Stop"
  local before
  before=$(region 574 26 150 28)
  menu s d
  wait_until 10 "the run going on (time shown changes)" differs "$before" 574 26 150 28
  menu s s
  wait_until 10 "the run stopped (nothing changes for a second)" still 0 0 735 492

  step "Symulacja > Typ wykresu > Logarytmiczny, then Regresja liniowa"
  before=$(region 360 176 370 311)
  pick_chart_type "$LogarithmicItem"
  wait_until 10 "the chart redrawn on the logarithmic scale" differs "$before" 360 176 370 311
  before=$(region 360 176 370 311)
  pick "$RegressionItem"
  wait_until 5 "the menu closed" popups_are 0
  wait_until 10 "the regression drawn" differs "$before" 360 176 370 311
  wait_until 10 "the chart settled" still 360 176 370 311
  shot "$shots/e2e-keyboard-chart.png"

  step "Symulacja > Koniec"
  menu s k
  wait_until 10 "the title screen back" pixel_is_not 11 11 "$Blue"

  step "Alt+O without opis.txt: the warning box, closed with Enter"
  xdotool key --clearmodifiers alt+o
  wait_until 10 "the warning box open" popups_are 1
  xdotool key Return
  wait_until 10 "the warning box closed" popups_are 0

  step "Alt+K ends the program"
  xdotool windowfocus --sync "$win"
  quit_with_alt_k
}

if [ "${1:-}" = --drive ]; then
  drive "$2" "$3"
  exit 0
fi

program=${1:?usage: e2e_keyboard.sh PROGRAM SHOTS_FOLDER}
shots=${2:?usage: e2e_keyboard.sh PROGRAM SHOTS_FOLDER}
drive_under_xvfb "keyboard end-to-end test" "$program" "$shots"

# At slider 10 the run passes its end time of 3 x 3.05 min at the 36th step:
# 37 lines, as when the slider is set by the mouse.
lines=$(wc -l <Wynik.dat)
if [ "$lines" -ne 37 ]; then
  echo "FAIL: Wynik.dat has $lines lines, not 37 (the slider did not reach 10 by End?)"
  exit 1
fi
if ! cmp -s Wynik.dat first-pause.dat; then
  echo "FAIL: Wynik.dat changed after the first pause"
  exit 1
fi
echo "keyboard end-to-end test passed in $((SECONDS - started)) s"
