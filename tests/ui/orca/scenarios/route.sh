# The README's route for a blind pupil, asserted on what Orca says: the list
# opened and opened again, its rows, a chain chosen, the slider, a run started,
# counted, stopped, the chart's scale and its regression line, the run
# continued and its short counts, a series of 100 and one of 1000 runs; in the
# language of KALVOR_LANG (pl or uk), with Orca's key echo as ORCA_KEY_ECHO
# leaves it. Every step waits for the speech it expects, so a slow machine
# only takes longer.
dec='[.,]'
case "${KALVOR_LANG:-pl}" in
  uk)
    k_list=h k_sim=c k_start=h k_stop=c k_next=l k_series=d k_quit=d
    s_list='Список радіоактивних рядів'
    s_logo='Логотип програми Kalvor'
    s_row1="Полоній Po218 3${dec}05 хв, Свинець Pb214 26${dec}8 хв, Бісмут Bi214 19${dec}7 хв, Решта; 1 з 17"
    s_row2="Полоній Po218 3${dec}097 хв, .*; 2 з 17"
    s_chosen="Вибрано ряд: Полоній Po218 3${dec}097 хв, .* Зразок із 3400 атомів: Полоній Po218 100${dec}0%"
    s_slider='Крок симуляції'
    s_step="0${dec}05 хв, 2 з 10"
    s_start="0${dec}00 хв: Полоній Po218: 3400 атомів \(100${dec}0%\)\."
    s_counts="notification [0-9]+${dec}[0-9]{2} хв: Полоній Po218: [0-9]+ атом"
    s_stop="Зупинено на [0-9]+${dec}[0-9]{2} хв: Полоній Po218: [0-9]+ атом"
    s_log='Логарифмічна шкала\.'
    s_fit="Лінійна регресія: точки материнського ядра лежать на прямій, нахил a = -0${dec}[0-9]+; період піврозпаду з нахилу [0-9]${dec}[0-9]{2} хв"
    s_next="Далі від [0-9]+${dec}[0-9]{2} хв"
    s_periodic="[0-9]+${dec}[0-9]{2} хв: Полоній Po218: [0-9]+ атом[^,]*, на [0-9]+ менше\."
    s_series='Серія вимірювань'
    s_runs='Кількість прогонів'
    s_ready100="Серія готова: 100 прогонів\. .*Період піврозпаду з кількості розпадів"
    s_ready1000="Серія готова: 1000 прогонів\. .*Період піврозпаду з кількості розпадів"
    ;;
  *)
    k_list=e k_sim=s k_start=t k_stop=s k_next=d k_series=p k_quit=k
    s_list='Lista szeregów promieniotwórczych'
    s_logo='Logo programu Kalvor'
    s_row1="Polon Po218 3${dec}05 min\., Ołów Pb214 26${dec}8 min\., Bizmut Bi214 19${dec}7 min\., Dalsze; 1 z 17"
    s_row2="Polon Po218 3${dec}097 min\., .*; 2 z 17"
    s_chosen="Wybrano szereg: Polon Po218 3${dec}097 min\., .* Próbka 3400 atomów: Polon Po218 100${dec}0%"
    s_slider='Krok symulacji'
    s_step="0${dec}05 min\., 2 z 10"
    s_start="0${dec}00 min\.: Polon Po218: 3400 atomów \(100${dec}0%\)\."
    s_counts="notification [0-9]+${dec}[0-9]{2} min\.: Polon Po218: [0-9]+ atom"
    s_stop="Zatrzymano w [0-9]+${dec}[0-9]{2} min\.: Polon Po218: [0-9]+ atom"
    s_log='Skala logarytmiczna\.'
    s_fit="Regresja liniowa: punkty jądra macierzystego leżą na prostej, nachylenie a = -0${dec}[0-9]+; okres połowicznego rozpadu z nachylenia [0-9]${dec}[0-9]{2} min\."
    s_next="Dalej od [0-9]+${dec}[0-9]{2} min\."
    s_periodic="[0-9]+${dec}[0-9]{2} min\.: Polon Po218: [0-9]+ atom[^,]*, o [0-9]+ mniej\."
    s_series='Seria pomiarów'
    s_runs='Liczba przebiegów'
    s_ready100="Seria gotowa: 100 przebiegów\. .*Okres połowicznego rozpadu z liczby rozpadów"
    s_ready1000="Seria gotowa: 1000 przebiegów\. .*Okres połowicznego rozpadu z liczby rozpadów"
    ;;
esac
q="SPEECH OUTPUT: '"
spoken() { grep -c 'SPEECH OUTPUT' "$out/orca.log"; }
# none_since N REGEX WHAT: nothing Orca said after its Nth line matched REGEX.
none_since() {
  if grep 'SPEECH OUTPUT' "$out/orca.log" | tail -n +$(($1 + 1)) | grep -Eq -- "$2"; then
    echo "FAIL: $3" >>"$out/results"
  else
    echo "ok: $3" >>"$out/results"
  fi
}

key "alt+$k_list"
expect "Alt+E: the chain list is read" "$q$s_list" 30
wait_speech 'Escape' 10
key Escape
expect "Escape: the list hidden, back on the title's logo" "$q$s_logo" 10
key "alt+$k_list"
expect "Alt+E again: read again" "$q$s_list" 30
key Down
expect "a row: its half-lives and its place" "$q$s_row1" 10
key Down
expect "the next row differs" "$q$s_row2" 10
key Return
expect "Enter: the chain chosen and the sample, on the grid" "$q$s_chosen" 10
key Tab
expect "Tab: the slider" "$q$s_slider" 10
key Right
expect "the slider moved: its step, not its position" "$q$s_step" 10
key shift+Tab
expect "Shift+Tab: back on the grid" "$q$s_chosen" 10
key "alt+$k_sim"
wait_speech '.' 10
key "$k_start"
expect "Start: told with the counts" "$q(notification )?$s_start" 10
key F2
expect "F2: the counts now" "$q$s_counts" 10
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
key ctrl+a 1 0 0 Return
expect "a series of 100 is told when ready, with its figures" "$q(notification )?$s_ready100" 60
key ctrl+a 1 0 0 0 Return
expect "a series of 1000 is told when ready" "$q(notification )?$s_ready1000" 120
key Escape
key "alt+$k_quit"
