#!/usr/bin/env bash
# The built program on a virtual X server, in a fresh empty folder, driven
# with real key presses and mouse clicks as a pupil drives it: "Zestawy", a
# double click on the first chain, the slider to its fastest setting, "Start",
# the automatic pause, "Dalej", "Stop", the logarithmic scale, "Regresja
# liniowa", "Zapisz wyniki..." and "Zapisz obraz..." through the file dialog,
# then "Rozpad losowy", "Krzywe teoretyczne" and "Podziałka" and a second run
# to its pause, "Koniec", "Koniec programu". Then the files it wrote are checked.
#
# usage: e2e.sh PROGRAM SHOTS_FOLDER [--docs]
# Screenshots of the title screen, the chart and the random run go to SHOTS_FOLDER; --docs
# also copies them to docs/ of the source tree for the README. Under a Polish or
# Ukrainian locale (LANG, as a classroom's desktop sets it) the times are written
# with the desktop's decimal comma, and checked so.
set -u
self=$(readlink -f "$0")
# shellcheck source=SCRIPTDIR/xdrive.sh
source "$(dirname "$self")/xdrive.sh"
failure_shot=e2e-failure.png

# ---------------------------------------------------------------------------
# Inside the X server: drive the program. Runs in the test's folder.
drive() {
  local program=$1
  shots=$2
  local results=${3:-.}
  local left top
  open_window "$program"
  wait_until 60 "the title screen painted" painted
  shot "$shots/e2e-title.png"

  step "Zestawy"
  local before
  before=$(region 16 8 681 105)
  xdotool key --clearmodifiers alt+e
  wait_until 60 "the chain list shown" differs "$before" 16 8 681 105

  step "double click on the first chain"
  # The list lies at 16,8 (centred later, still covering x = 76); rows are 15 high.
  xdotool mousemove --sync $((left + 76)) $((top + 8 + 9)) click --repeat 2 --delay 100 1
  wait_until 60 "the grid of parent atoms shown" pixel_is 11 11 "$Blue"

  step "slider to 10: a click on its handle, then End"
  before=$(region 384 24 169 33)
  xdotool mousemove --sync $((left + 391)) $((top + 36)) click 1
  xdotool mousemove --sync 0 0  # out of the window: no tooltip over the pictures
  xdotool key End
  wait_until 60 "the slider moved" differs "$before" 384 24 169 33

  step "Symulacja > Start, then the automatic pause"
  menu s t
  wait_until 150 "the run paused and wrote Wynik.dat" test -f "$results/Wynik.dat"
  cp "$results/Wynik.dat" first-pause.dat
  echo "paused after $(wc -l <"$results/Wynik.dat") samples, $SECONDS s since start"

  step "Symulacja > Dalej"
  before=$(region 574 26 150 28)
  menu s d
  wait_until 60 "the run going on (time shown changes)" differs "$before" 574 26 150 28

  step "Symulacja > Stop"
  menu s s
  wait_until 60 "the run stopped (nothing changes for a second)" still 0 0 735 492

  step "Symulacja > Typ wykresu > Logarytmiczny"
  before=$(region 360 176 370 311)
  pick_chart_type "$LogarithmicItem"
  wait_until 60 "the chart redrawn on the logarithmic scale" differs "$before" 360 176 370 311

  step "Symulacja > Regresja liniowa"
  before=$(region 360 176 370 311)
  pick "$RegressionItem"
  wait_until 60 "the menu closed" popups_are 0
  wait_until 60 "the regression drawn" differs "$before" 360 176 370 311
  wait_until 60 "the chart settled" still 360 176 370 311
  shot "$shots/e2e-chart.png"

  step "Symulacja > Zapisz wyniki..., the name the dialog offers"
  pick "$SaveResultsItem"
  save_in_dialog Wyniki.csv

  step "Symulacja > Zapisz obraz..., the name the dialog offers"
  pick "$SaveImageItem"
  save_in_dialog Kalvor.png
  wait_until 60 "the window settled after the dialog" still 0 0 "$ClientWidth" "$ClientHeight"
  import -window "$win" -crop "${ClientWidth}x${ClientHeight}+0+$bar" +repage screen.png ||
    fail "no screenshot of the client area"

  cp "$results/Wynik.dat" after-stop.dat

  step "Symulacja > Rozpad losowy"
  pick "$RandomDecayItem"
  wait_until 60 "the menu closed" popups_are 0

  step "Typ wykresu > Krzywe teoretyczne, then Podziałka"
  for item in "$TheoryCurvesItem" "$ScaleItem"; do
    before=$(region 360 176 370 311)
    pick_chart_type "$item"
    wait_until 60 "the chart redrawn" differs "$before" 360 176 370 311
  done

  step "Symulacja > Start with Rozpad losowy, then the automatic pause"
  rm "$results/Wynik.dat"
  menu s t
  wait_until 150 "the random run paused and wrote Wynik.dat" test -f "$results/Wynik.dat"
  wait_until 60 "the chart settled" still 360 176 370 311
  shot "$shots/e2e-random.png"

  step "Symulacja > Koniec"
  menu s k
  wait_until 60 "the title screen back" pixel_is_not 11 11 "$Blue"

  step "Koniec programu"
  quit_with_alt_k
}

# The file dialog is a window of its own; Return takes the name it offers.
save_in_dialog() {
  wait_until 60 "the menu closed and the file dialog open" popups_are 1
  local dialog
  dialog=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$win" | head -n 1)
  xdotool windowfocus --sync "$dialog" 2>/dev/null
  xdotool key Return
  wait_until 60 "the dialog closed" popups_are 0
  wait_until 60 "$1 written" test -s "$results/$1"
  # Without a window manager nobody hands the keyboard back to the window.
  xdotool windowfocus --sync "$win"
}

# --drive PROGRAM SHOTS [RESULTS]: the drive alone, inside an X server, for a
# program that writes its files to RESULTS rather than the current folder.
if [ "${1:-}" = --drive ]; then
  drive "$2" "$3" "${4:-.}"
  exit 0
fi

# ---------------------------------------------------------------------------
# Outside: set up, run the drive under Xvfb, check the files.
program=${1:?usage: e2e.sh PROGRAM SHOTS_FOLDER [--docs]}
shots=${2:?usage: e2e.sh PROGRAM SHOTS_FOLDER [--docs]}
docs=
[ "${3:-}" = --docs ] && docs=$(dirname "$self")/../../docs

drive_under_xvfb "end-to-end test" "$program" "$shots" compare

# The catalogue written on first start, in Windows-1250 ("Ołów": 0xB3 0xF3).
printf 'Polon Po218 O\xb3\xf3w Pb214 Bizmut Bi214 Dalsze min. 3.05 26.8 19.7\r\n' >expected-zestaw
check "Zestaw is the default catalogue byte for byte" cmp -s Zestaw expected-zestaw

# The desktop's decimal separator, as the program takes it from the locale.
decimal=.
case "${LC_ALL:-${LC_NUMERIC:-${LANG:-}}}" in
  pl_PL* | uk_UA*) decimal=, ;;
esac
check "the times of Wynik.dat have the desktop's decimal separator ($decimal)" \
  grep -q "^0${decimal}261428571428571" <(sed -n 2p Wynik.dat)
# At slider 10 the step is 10 x 9.15 / 350 min: the run passes its end time
# of 3 x 3.05 min at the 36th step, so samples 0..36 make 37 lines.
lines=$(wc -l <Wynik.dat)
check "Wynik.dat has 37 lines (has $lines)" test "$lines" -eq 37
check "every line of Wynik.dat ends with CR LF" \
  test "$(grep -c $'\r$' Wynik.dat)" -eq "$lines"
check "the first line is the start: time 0, 3400 atoms" \
  test "$(head -n 1 Wynik.dat)" = $'0      3400\r'
check "every line is a time, six spaces and a whole count" \
  test "$(grep -cE "^[0-9][0-9${decimal}E+-]*      [0-9]+"$'\r$' Wynik.dat)" -eq "$lines"
check "times rise, the parent's count never does, the last time is past 9.15 min" \
  env LC_ALL=C awk '{ sub(",", ".", $1); t = $1 + 0; n = $2 + 0
         if (NR > 1 && (t <= last_t || n > last_n)) bad = 1
         before = last_t; last_t = t; last_n = n }
       END { exit !(bad == 0 && last_t > 9.15 && before <= 9.15 + 1e-9) }' Wynik.dat
check "Wynik.dat was still the one of the pause (Stop came before the next)" \
  cmp -s after-stop.dat first-pause.dat
check "the random run paused at the same time" \
  cmp -s <(cut -d' ' -f1 Wynik.dat) <(cut -d' ' -f1 first-pause.dat)

# The results table: UTF-8 with a byte-order mark, CR LF, ";" fields.
csv_lines=$(wc -l <Wyniki.csv)
check "Wyniki.csv starts with the byte-order mark" \
  test "$(head -c 3 Wyniki.csv | od -An -tx1 | tr -d ' ')" = efbbbf
check "every line of Wyniki.csv ends with CR LF" \
  test "$(grep -c $'\r$' Wyniki.csv)" -eq "$csv_lines"
check "the header names the time and the species, then the same in theory" \
  test "$(head -n 1 Wyniki.csv)" = $'\xef\xbb\xbfCzas [min.];Polon Po218;O\xc5\x82\xc3\xb3w Pb214;Bizmut Bi214;Dalsze;Polon Po218 (teoria);O\xc5\x82\xc3\xb3w Pb214 (teoria);Bizmut Bi214 (teoria);Dalsze (teoria)\r'
check "Wyniki.csv holds more samples than the first pause (has $((csv_lines - 1)))" \
  test "$csv_lines" -gt $((lines + 1))
check "every row: a time, four whole counts and four expected counts to three decimals" \
  test "$(grep -cE "^[0-9][0-9${decimal}E+-]*(;[0-9]+){4}(;[0-9]+[.,][0-9]{3}){4}"$'\r$' Wyniki.csv)" \
  -eq $((csv_lines - 1))
check "time and parent of the first rows are those of Wynik.dat" \
  cmp -s <(sed -n "2,$((lines + 1))p" Wyniki.csv | tr -d '\r' | cut -d ';' -f 1,2) \
  <(tr -d '\r' <first-pause.dat | sed 's/      /;/')
check "the simulated counts of every row add up to 3400" \
  awk -F ';' 'NR > 1 { if ($2 + $3 + $4 + $5 != 3400) bad = 1 } END { exit bad }' Wyniki.csv

# The picture: what the client area showed, pixel for pixel, without the menu bar.
check "Kalvor.png is a ${ClientWidth} x ${ClientHeight} PNG" \
  test "$(identify -format '%m %w %h' Kalvor.png 2>/dev/null)" = "PNG $ClientWidth $ClientHeight"
check "Kalvor.png equals the client area on screen" \
  test "$(compare -metric AE Kalvor.png screen.png null: 2>&1)" = 0

for name in title chart random; do
  check "screenshot $shots/e2e-$name.png" test -s "$shots/e2e-$name.png"
done
if [ $failed -ne 0 ]; then
  echo "--- Wynik.dat:"
  cat -A Wynik.dat
  echo "--- Wyniki.csv, first lines:"
  head -n 5 Wyniki.csv | cat -A
  exit 1
fi
if [ -n "$docs" ]; then
  mkdir -p "$docs"
  cp "$shots/e2e-title.png" "$docs/title.png"
  cp "$shots/e2e-chart.png" "$docs/chart.png"
  cp "$shots/e2e-random.png" "$docs/random.png"
  echo "screenshots copied to $(readlink -f "$docs")"
fi
echo "end-to-end test passed in $((SECONDS - started)) s"
