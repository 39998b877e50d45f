# The README's route for a blind pupil, asserted on what Orca says: the list
# opened and opened again, its rows, a chain chosen, the slider, a run started,
# counted, stopped, the chart's scale and its regression line, the run
# continued and its short counts, a series of 100 and one of 1000 runs, the
# series' fields and its results a part at a time, the lesson text opened,
# edited, left by Ctrl+Tab and closed by Escape; in the language of KALVOR_LANG
# (pl, uk or en) and its decimal separator (DEC), with Orca's key echo as
# ORCA_KEY_ECHO leaves it, the letters typed on the Ukrainian layout where
# KALVOR_LAYOUT is ua. Every step waits for the speech it expects, so a slow
# machine only takes longer.
dec=${DEC:-[.,]}
# Orca 43 (Debian 12) says a notification's role and text as one utterance;
# Orca 48 (Debian 13) says the role "notification" as an utterance of its own,
# the text as the next.
if [ "${ORCA_MAJOR:-43}" -ge 48 ]; then notice=""; else notice="notification "; fi
case "${KALVOR_LANG:-pl}" in
  uk)
    k_list=h k_sim=c k_start=h k_stop=c k_next=l k_series=d k_quit=d k_text=j
    s_list='Список радіоактивних рядів'
    s_logo='Логотип програми Kalvor'
    s_row1="Полоній Po218 3${dec}05 хв, Свинець Pb214 26${dec}8 хв, Бісмут Bi214 19${dec}7 хв, Решта; 1 з 17"
    s_row2="Полоній Po218 3${dec}097 хв, .*; 2 з 17"
    s_chosen="Вибрано ряд: Полоній Po218 3${dec}097 хв, .* Зразок із 3400 атомів: Полоній Po218 100${dec}0%"
    s_slider='Крок симуляції'
    s_step="0${dec}05 хв, 2 з 10"
    s_start="0${dec}00 хв: Полоній Po218: 3400 атомів \(100${dec}0%\)\."
    s_counts="${notice}[0-9]+${dec}[0-9]{2} хв: Полоній Po218: [0-9]+ атом"
    s_stop="Зупинено на [0-9]+${dec}[0-9]{2} хв: Полоній Po218: [0-9]+ атом"
    s_log='Логарифмічна шкала\.'
    s_fit="Лінійна регресія: точки материнського ядра лежать на прямій, нахил a = -0${dec}[0-9]+; період піврозпаду з нахилу [0-9]${dec}[0-9]{2} хв"
    s_next="Далі від [0-9]+${dec}[0-9]{2} хв"
    s_periodic="[0-9]+${dec}[0-9]{2} хв: Полоній Po218: [0-9]+ атом[^)]*\), на [0-9]+ менше\."
    s_series='Серія вимірювань'
    s_runs='Кількість прогонів'
    s_ready100="Серія готова: 100 прогонів\. .*Період піврозпаду з кількості розпадів"
    s_ready1000="Серія готова: 1000 прогонів\. .*Період піврозпаду з кількості розпадів"
    s_species='Вид ядер: combo box'
    s_mean="Полоній Po218 у момент [0-9]+${dec}[0-9]{3} хв, 1000 прогонів: середнє серії [0-9]+${dec}[0-9], "
    s_mean2="(notification )?Свинець Pb214 у момент [0-9]+${dec}[0-9]{3} хв, 1000 прогонів: середнє серії"
    s_seed='Зерно серії: text'
    s_part1="Свинець Pb214 у момент [0-9]+${dec}[0-9]{3} хв, 1000 прогонів:; 1 з 5"
    s_part2="середнє серії [0-9]+${dec}[0-9], .*; 2 з 5"
    s_grid='Сітка атомів'
    s_text='Kalvor - Опис'
    s_changed='Текст змінено\.'
    s_question='Текст змінено\. Зберегти\?'
    ;;
  en)
    k_list=c k_sim=s k_start=t k_stop=s k_next=c k_series=m k_quit=q k_text=d
    s_list='List of decay chains'
    s_logo='Kalvor logo'
    s_row1="Polonium Po218 3${dec}05 min, Lead Pb214 26${dec}8 min, Bismuth Bi214 19${dec}7 min, Rest of chain; 1 of 17"
    s_row2="Polonium Po218 3${dec}097 min, .*; 2 of 17"
    s_chosen="Chain chosen: Polonium Po218 3${dec}097 min, .* Sample of 3400 atoms: Polonium Po218 100${dec}0%"
    s_slider='Simulation step'
    s_step="0${dec}05 min, 2 of 10"
    s_start="0${dec}00 min: Polonium Po218: 3400 atoms \(100${dec}0%\)\."
    s_counts="${notice}[0-9]+${dec}[0-9]{2} min: Polonium Po218: [0-9]+ atom"
    s_stop="Stopped at [0-9]+${dec}[0-9]{2} min: Polonium Po218: [0-9]+ atom"
    s_log='Logarithmic scale\.'
    s_fit="Linear regression: the parent's points lie on a straight line, slope a = -0${dec}[0-9]+; the half-life from the slope [0-9]${dec}[0-9]{2} min"
    s_next="Continued from [0-9]+${dec}[0-9]{2} min"
    s_periodic="[0-9]+${dec}[0-9]{2} min: Polonium Po218: [0-9]+ atom[^)]*\), [0-9]+ fewer\."
    s_series='Series of measurements'
    s_runs='Number of runs'
    s_ready100="Series done: 100 runs\. .*Half-life from the number of decays"
    s_ready1000="Series done: 1000 runs\. .*Half-life from the number of decays"
    s_species='Nuclide: combo box'
    s_mean="Polonium Po218 at [0-9]+${dec}[0-9]{3} min, 1000 runs: series mean [0-9]+${dec}[0-9], "
    s_mean2="(notification )?Lead Pb214 at [0-9]+${dec}[0-9]{3} min, 1000 runs: series mean"
    s_seed='Series seed: text'
    s_part1="Lead Pb214 at [0-9]+${dec}[0-9]{3} min, 1000 runs:; 1 of 5"
    s_part2="series mean [0-9]+${dec}[0-9], .*; 2 of 5"
    s_grid='Grid of atoms'
    s_text='Kalvor - Description'
    s_changed='Text changed\.'
    s_question='The text has changed\. Save it\?'
    ;;
  *)
    k_list=e k_sim=s k_start=t k_stop=s k_next=d k_series=p k_quit=k k_text=o
    s_list='Lista szeregów promieniotwórczych'
    s_logo='Logo programu Kalvor'
    s_row1="Polon Po218 3${dec}05 min\., Ołów Pb214 26${dec}8 min\., Bizmut Bi214 19${dec}7 min\., Dalsze; 1 z 17"
    s_row2="Polon Po218 3${dec}097 min\., .*; 2 z 17"
    s_chosen="Wybrano szereg: Polon Po218 3${dec}097 min\., .* Próbka 3400 atomów: Polon Po218 100${dec}0%"
    s_slider='Krok symulacji'
    s_step="0${dec}05 min\., 2 z 10"
    s_start="0${dec}00 min\.: Polon Po218: 3400 atomów \(100${dec}0%\)\."
    s_counts="${notice}[0-9]+${dec}[0-9]{2} min\.: Polon Po218: [0-9]+ atom"
    s_stop="Zatrzymano w [0-9]+${dec}[0-9]{2} min\.: Polon Po218: [0-9]+ atom"
    s_log='Skala logarytmiczna\.'
    s_fit="Regresja liniowa: punkty jądra macierzystego leżą na prostej, nachylenie a = -0${dec}[0-9]+; okres połowicznego rozpadu z nachylenia [0-9]${dec}[0-9]{2} min\."
    s_next="Dalej od [0-9]+${dec}[0-9]{2} min\."
    s_periodic="[0-9]+${dec}[0-9]{2} min\.: Polon Po218: [0-9]+ atom[^)]*\), o [0-9]+ mniej\."
    s_series='Seria pomiarów'
    s_runs='Liczba przebiegów'
    s_ready100="Seria gotowa: 100 przebiegów\. .*Okres połowicznego rozpadu z liczby rozpadów"
    s_ready1000="Seria gotowa: 1000 przebiegów\. .*Okres połowicznego rozpadu z liczby rozpadów"
    s_species='Rodzaj jąder: combo box'
    s_mean="Polon Po218 w chwili [0-9]+${dec}[0-9]{3} min\., 1000 przebiegów: średnia serii [0-9]+${dec}[0-9], "
    s_mean2="(notification )?Ołów Pb214 w chwili [0-9]+${dec}[0-9]{3} min\., 1000 przebiegów: średnia serii"
    s_seed='Ziarno serii: text'
    s_part1="Ołów Pb214 w chwili [0-9]+${dec}[0-9]{3} min\., 1000 przebiegów:; 1 z 5"
    s_part2="średnia serii [0-9]+${dec}[0-9], .*; 2 z 5"
    s_grid='Siatka atomów'
    s_text='Kalvor - Opis'
    s_changed='Tekst zmieniony\.'
    s_question='Zaszły zmiany, zapisać\?'
    ;;
esac
# On the Ukrainian layout a letter key gives its Cyrillic letter, which the
# program takes for the Latin one of the same key.
if [ "${KALVOR_LAYOUT:-}" = ua ]; then
  setxkbmap -layout ua,us  # a second, Latin layout, as a Ukrainian desktop has
  cyr() {
    case $1 in
      a) echo Cyrillic_ef ;; c) echo Cyrillic_es ;; d) echo Cyrillic_ve ;; h) echo Cyrillic_er ;;
      j) echo Cyrillic_o ;; l) echo Cyrillic_de ;; x) echo Cyrillic_che ;; *) echo "$1" ;;
    esac
  }
  for v in k_list k_sim k_start k_stop k_next k_series k_quit k_text; do
    printf -v "$v" %s "$(cyr "${!v}")"
  done
  k_all=ctrl+$(cyr a) k_type=$(cyr x)
else
  k_all=ctrl+a k_type=x
fi
# Orca 43 says a widget's name and role, then its description, as utterances of
# their own, and a combo box by its label and role; Orca 48 says the first three
# as one, and a combo box with its value between its label and its role.
if [ "${ORCA_MAJOR:-43}" -ge 48 ]; then
  on_grid="$s_grid image "
  s_species="${s_species% combo box} .*combo box"
else
  on_grid=""
fi
q="SPEECH OUTPUT: '"
spoken() { grep -c 'SPEECH OUTPUT' "$out/orca.log"; }
# said_after N REGEX: Orca said REGEX after its Nth line.
said_after() { grep 'SPEECH OUTPUT' "$out/orca.log" | tail -n +$(($1 + 1)) | grep -Eq -- "$2"; }
# none_since N REGEX WHAT: nothing Orca said after its Nth line matched REGEX.
# heard WHAT REGEX: Orca has said REGEX at some point.
heard() {
  if grep -Eq -- "$2" "$out/orca.log"; then
    echo "ok: $1" >>"$out/results"
  else
    echo "FAIL: $1 (never said /$2/)" >>"$out/results"
  fi
}
none_since() {
  if said_after "$1" "$2"; then
    echo "FAIL: $3" >>"$out/results"
  else
    echo "ok: $3" >>"$out/results"
  fi
}

# A pupil hears the window before pressing a key. Orca takes a key at once and
# its events in turn: a key before it has taken the logo's focus finds its
# own focus still on the frame, where its key echo takes the list silently.
expect "the window starts on the title's logo" "$q$s_logo" 30
before=$(spoken)
key "alt+$k_list"
expect "Alt+E: the chain list is read" "$q$s_list" 30
# Its description, said with its name or after it, before the list goes.
said_after "$before" 'Escape' || wait_speech 'Escape' 10
key Escape
expect "Escape: the list hidden, back on the title's logo" "$q$s_logo" 10
key "alt+$k_list"
expect "Alt+E again: read again" "$q$s_list" 30
key Down
expect "a row: its half-lives and its place" "$q$s_row1" 10
key Down
expect "the next row differs" "$q$s_row2" 10
key Return
expect "Enter: the chain chosen and the sample, on the grid" "$q$on_grid$s_chosen" 10
key Tab
expect "Tab: the slider" "$q$s_slider" 10
key Right
expect "the slider moved: its step, not its position" "$q$s_step" 10
key shift+Tab
expect "Shift+Tab: back on the grid" "$q$on_grid$s_chosen" 10
key "alt+$k_sim"
wait_speech '.' 10
key "$k_start"
expect "Start: told with the counts" "$q(notification )?$s_start" 10
key F2
expect "F2: the counts now" "$q$s_counts" 10
# The regression below needs two steps: F2 again until the run is past them.
for _ in $(seq 30); do
  now=$(grep -E "$q$s_counts" "$out/orca.log" | tail -n 1 | sed "s/.*$q$notice//" |
    grep -Eo "[0-9]+${dec}[0-9]{2}" | head -n 1 | tr , .)
  awk "BEGIN { exit !(${now:-0} > 0.1) }" && break
  sleep 0.3
  key F2
  wait_speech "$s_counts" 10
done
key "alt+$k_sim"
wait_speech '.' 10
key "$k_stop"
expect "Stop: told with the counts" "$q(notification )?$s_stop" 10
# The chart's items have no Alt key: counted up from the top of the menu.
key "alt+$k_sim"
wait_speech '.' 10
key Up Up Up Up Up Up Up Right
wait_speech '.' 10
key Down Return
expect "Logarytmiczny: the chart's new scale is said" "$q(notification )?$s_log" 10
key "alt+$k_sim"
wait_speech '.' 10
key Up Up Up Up Up Up Return
expect "Regresja liniowa: a straight line and the half-life from its slope" "$q(notification )?$s_fit" 10
key "alt+$k_sim"
wait_speech '.' 10
continued=$(spoken)
key "$k_next"
expect "Dalej: told" "$q(notification )?$s_next" 10
sleep 1
none_since "$continued" 'grayed' "Dalej, hidden by its own command, is not said to be unavailable"
expect "the counts every 40 steps, short: the parent and how many fewer" "$q(notification )?$s_periodic" 40
key "alt+$k_sim"
wait_speech '.' 10
key "$k_stop"
expect "Stop again" "$q(notification )?$s_stop" 10
key "alt+$k_sim"
wait_speech '.' 10
key "$k_series"
# The window is spoken, then its runs field, which the keys reach only once it
# has the focus; both may come in one go, so the field is what is waited for.
expect "the series window opens" "$q$s_series" 20
grep -q "SPEECH OUTPUT: '$s_runs" "$out/orca.log" || expect "its runs field has the focus" "$q$s_runs" 20
key "$k_all" 1 0 0 Return
expect "a series of 100 is told when ready, with its figures" "$q(notification )?$s_ready100" 60
key "$k_all" 1 0 0 0 Return
expect "a series of 1000 is told when ready" "$q(notification )?$s_ready1000" 120
# The fields and results: the species with its mean, the seed by its name, a
# result a part at a time.
key Tab
wait_speech '.' 10
key Tab
# Its label and its description come in one go: the second is waited for.
expect "Tab: the species' field, its species and the series' mean" "$q$s_mean" 10
heard "the species' field named by its label" "$q$s_species"
key Down
expect "Down: the next species with its mean" "$q$s_mean2" 10
key Tab
expect "Tab: the seed's field by its name" "$q$s_seed" 10
key Tab
wait_speech '.' 10
key Tab
expect "Tab: the counts' first part with its place" "$q$s_part1" 10
key Down
expect "Down: their second part" "$q$s_part2" 10
key Escape
expect "Escape: the series window closed, the keys back on the grid" "$q$s_grid" 10
# The lesson text: the change said, Escape asks about it, Ctrl+Tab leaves it open.
key "alt+$k_text"
expect "the lesson text opens" "$q$s_text" 10
key "$k_type"
expect "typing: the change is said" "$q(notification )?$s_changed" 10
key Escape
expect "Escape: asked about the edits, as its close button does" "$q$s_question" 10
key Escape
expect "Escape on the question: closed unsaved, the keys back on the grid" "$q$s_grid" 10
key "alt+$k_text"
expect "the lesson text again" "$q$s_text" 10
key ctrl+Tab
expect "Ctrl+Tab: back to the main window, the text left open" "$q$s_grid" 10
key "alt+$k_quit"
