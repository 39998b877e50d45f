# The README's route for a blind pupil, asserted on what Orca says: the list
# and its rows, a chain chosen, the slider, a run started, counted, stopped,
# a small series; in the language of KALVOR_LANG (pl or uk). Every step waits
# for the speech it expects, so a slow machine only takes longer.
dec='[.,]'
case "${KALVOR_LANG:-pl}" in
  uk)
    k_list=h k_sim=c k_start=h k_stop=c k_series=d k_quit=d
    s_list='Список радіоактивних рядів'
    s_row1="Полоній Po218 3${dec}05 хв, Свинець Pb214 26${dec}8 хв, Бісмут Bi214 19${dec}7 хв, Решта; 1 з 17"
    s_row2="Полоній Po218 3${dec}097 хв, .*; 2 з 17"
    s_chosen="Вибрано ряд: Полоній Po218 3${dec}097 хв, .* Зразок із 3400 атомів: Полоній Po218: 3400 атомів"
    s_slider='Крок симуляції'
    s_step="0${dec}05 хв\."
    s_start="Старт\. 0${dec}00 хв: Полоній Po218: 3400 атомів \(100${dec}0%\)"
    s_counts="notification [0-9]+${dec}[0-9]{2} хв: Полоній Po218: [0-9]+ атом"
    s_stop="Зупинено на [0-9]+${dec}[0-9]{2} хв: Полоній Po218: [0-9]+ атом"
    s_series='Серія вимірювань'
    s_runs='Кількість прогонів'
    s_ready="Серія готова: 20 прогонів\. .*Період піврозпаду з кількості розпадів"
    ;;
  *)
    k_list=e k_sim=s k_start=t k_stop=s k_series=p k_quit=k
    s_list='Lista szeregów promieniotwórczych'
    s_row1="Polon Po218 3${dec}05 min\., Ołów Pb214 26${dec}8 min\., Bizmut Bi214 19${dec}7 min\., Dalsze; 1 z 17"
    s_row2="Polon Po218 3${dec}097 min\., .*; 2 z 17"
    s_chosen="Wybrano szereg: Polon Po218 3${dec}097 min\., .* Próbka 3400 atomów: Polon Po218: 3400 atomów"
    s_slider='Krok symulacji'
    s_step="0${dec}05 min\."
    s_start="Start\. 0${dec}00 min\.: Polon Po218: 3400 atomów \(100${dec}0%\)"
    s_counts="notification [0-9]+${dec}[0-9]{2} min\.: Polon Po218: [0-9]+ atom"
    s_stop="Zatrzymano w [0-9]+${dec}[0-9]{2} min\.: Polon Po218: [0-9]+ atom"
    s_series='Seria pomiarów'
    s_runs='Liczba przebiegów'
    s_ready="Seria gotowa: 20 przebiegów\. .*Okres połowicznego rozpadu z liczby rozpadów"
    ;;
esac
q="SPEECH OUTPUT: '"

key "alt+$k_list"
expect "Alt+E: the chain list is read" "$q$s_list" 30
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
key "alt+$k_sim"
wait_speech '.' 10
key "$k_series"
# The window is spoken, then its runs field, which the keys reach only once it
# has the focus; both may come in one go, so the field is what is waited for.
expect "the series window opens" "$q$s_series" 20
grep -q "SPEECH OUTPUT: '$s_runs" "$out/orca.log" || expect "its runs field has the focus" "$q$s_runs" 20
key ctrl+a 2 0 Return
expect "the series is told when ready, with its figures" "$q(notification )?$s_ready" 60
key Escape
key "alt+$k_quit"
