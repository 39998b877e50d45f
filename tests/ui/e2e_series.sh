#!/usr/bin/env bash
# "Seria pomiarów" in the built program on a virtual X server, by keyboard
# alone: Alt+E and Enter choose the first chain, Alt+S then P opens the series
# window, the number of runs is typed and Enter starts a small series; Alt+Z
# saves it through the file dialog, Escape closes the window and Alt+K ends the
# program. Then the table it wrote is checked row by row.
#
# usage: e2e_series.sh PROGRAM SHOTS_FOLDER [--docs]
# The series window's screenshot goes to SHOTS_FOLDER; --docs also copies it to
# docs/ of the source tree for the README.
set -u
self=$(readlink -f "$0")
# shellcheck source=SCRIPTDIR/xdrive.sh
source "$(dirname "$self")/xdrive.sh"
failure_shot=e2e-series-failure.png
# A small series for the test; the README's picture shows a thousand runs.
Runs=${KALVOR_SERIES_RUNS:-25}

# The program's visible window titled "Seria pomiarów", by its name as the window system has it.
series_window() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    if [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Seria pomiarów" ]; then
      echo "$w"
      return
    fi
  done
}
series_open() { [ -n "$(series_window)" ]; }
series_closed() { [ -z "$(series_window)" ]; }

drive() {
  local program=$1
  shots=$2
  open_window "$program"
  xdotool mousemove --sync 0 0
  wait_until 20 "the title screen painted" painted

  step "Alt+E, Down, Enter: the first chain chosen"
  local title
  title=$(region 0 0 735 492)
  xdotool key --clearmodifiers alt+e
  wait_until 10 "the chain list shown" differs "$title" 16 8 681 105
  xdotool key Down Return
  wait_until 10 "the grid of parent atoms shown" pixel_is 11 11 "$Blue"

  step "Alt+S, P: the series window"
  open_menu s
  xdotool key p
  wait_until 10 "the series window open" series_open
  local series
  series=$(series_window)
  # No window manager hands it the keyboard.
  xdotool windowfocus --sync "$series"

  step "the number of runs typed, Enter starts the series"
  xdotool key ctrl+a
  xdotool type --delay 50 "$Runs"
  xdotool key Return
  step "Alt+Z: Zapisz serię..., the name the dialog offers"
  local shown_before
  shown_before=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)
  dialog_shown() {
    [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -gt "$shown_before" ]
  }
  # The save button takes the key once the series is done; until then Alt+Z is
  # pressed again, for as long as a slow machine may need.
  local deadline=$((SECONDS + 120)) _
  until dialog_shown; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no file dialog after Alt+Z"
    xdotool windowfocus --sync "$series"
    xdotool key --clearmodifiers alt+z
    for _ in $(seq 30); do
      dialog_shown && break
      sleep 0.1
    done
  done
  wait_until 10 "the file dialog open" test \
    "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -gt "$shown_before"
  local dialog
  dialog=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx -e "$win" -e "$series" |
    head -n 1)
  [ -n "$dialog" ] || fail "no file dialog"
  xdotool windowfocus --sync "$dialog"
  xdotool key Return
  wait_until 10 "Seria.csv written" test -s Seria.csv
  xdotool windowfocus --sync "$series"
  import -window "$series" "$shots/e2e-series.png" || fail "no screenshot of the series window"

  step "Escape closes the series window"
  xdotool key Escape
  wait_until 10 "the series window closed" series_closed

  step "Alt+K ends the program"
  xdotool windowfocus --sync "$win"
  quit_with_alt_k
}

if [ "${1:-}" = --drive ]; then
  drive "$2" "$3"
  exit 0
fi

program=${1:?usage: e2e_series.sh PROGRAM SHOTS_FOLDER [--docs]}
shots=${2:?usage: e2e_series.sh PROGRAM SHOTS_FOLDER [--docs]}
docs=
if [ "${3:-}" = --docs ]; then
  docs=$(dirname "$self")/../../docs
  export KALVOR_SERIES_RUNS=1000
  Runs=1000
fi
drive_under_xvfb "series end-to-end test" "$program" "$shots"

rows=$(wc -l <Seria.csv)
check "Seria.csv has a header and $Runs rows (has $rows lines)" test "$rows" -eq $((Runs + 1))
check "Seria.csv starts with the byte-order mark" \
  test "$(head -c 3 Seria.csv | od -An -tx1 | tr -d ' ')" = efbbbf
check "every line ends with CR LF" test "$(grep -c $'\r$' Seria.csv)" -eq "$rows"
check "the header names the run, the seed, the species, the fit, the half-life and both errors" \
  test "$(head -n 1 Seria.csv)" = $'\xef\xbb\xbfNr;Ziarno;Polon Po218;O\xc5\x82\xc3\xb3w Pb214;Bizmut Bi214;Dalsze;a;b;r;T [min.];T z rozpad\xc3\xb3w [min.];\xce\x94T z rozpad\xc3\xb3w [min.];\xce\x94T dopasowania [min.]\r'
check "every row: its number, a seed, four counts adding up to 3400, a, b, r, T and the decay count's T and both errors" \
  awk -F ';' 'NR > 1 { sub(/\r$/, "")
      if (NF != 13 || $1 != NR - 1 || $2 !~ /^[0-9]+$/ || $3 + $4 + $5 + $6 != 3400) bad = 1
      for (i = 7; i <= 13; ++i) if ($i !~ /^-?[0-9]+([.,][0-9]+)?(E[-+][0-9]+)?$/) bad = 1 }
    END { exit bad }' Seria.csv
check "the measured half-lives lie near the chain's 3,05 min" \
  awk -F ';' 'NR > 1 { sub(/\r$/, ""); t = $10; sub(/,/, ".", t)
      if (t + 0 < 2.7 || t + 0 > 3.4) bad = 1 } END { exit bad }' Seria.csv
check "the runs differ: more than one count of the parent" \
  test "$(tail -n +2 Seria.csv | cut -d ';' -f 3 | sort -u | wc -l)" -gt 1
check "screenshot $shots/e2e-series.png" test -s "$shots/e2e-series.png"
if [ $failed -ne 0 ]; then
  head -n 5 Seria.csv | cat -A
  exit 1
fi
if [ -n "$docs" ]; then
  cp "$shots/e2e-series.png" "$docs/series.png"
fi
echo "series end-to-end test passed in $((SECONDS - started)) s"
