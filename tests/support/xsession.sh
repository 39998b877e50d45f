# shellcheck shell=bash
# Sourced by the tests that run the built program on a virtual X server: the
# server, the program and its window, and Alt+K ("Koniec programu") to end it.
# Run as "bash xsession.sh FUNCTION ARG..." it calls one of its functions, so a
# command under Xvfb can use them (see in_xvfb).

xsession=$(readlink -f "${BASH_SOURCE[0]}")

# prepare_session: a real X display rather than the offscreen platform, and a
# fresh empty folder (work) as the current one, removed when the script ends.
prepare_session() {
  unset QT_QPA_PLATFORM
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work" || exit 1
}

# under_xvfb COMMAND...: COMMAND on a virtual X server, on a display number of
# its own rather than the first free one that other tests may be taking at the
# same moment.
under_xvfb() {
  # A Polish classroom whatever the developer's desktop speaks: the program
  # would take a Ukrainian or English desktop's language, so the user's
  # settings it reads hold the choice of Polish (the locale itself stays).
  local config status
  config=$(mktemp -d)
  mkdir -p "$config/Kalvor"
  printf '[General]\nlanguage=pl\n' >"$config/Kalvor/Kalvor.conf"
  XDG_CONFIG_HOME=$config xvfb-run -a -n $((200 + RANDOM % 500)) -s "-screen 0 1280x1024x24" "$@"
  status=$?
  rm -rf "$config"
  return $status
}

# in_xvfb FUNCTION ARG...: one of the functions here, under_xvfb in a shell of its own.
in_xvfb() { under_xvfb bash "$xsession" "$@"; }

# start_program LOG COMMAND...: COMMAND in the background, its output in LOG; sets pid.
start_program() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 &
  pid=$!
}

# find_window: waits up to two minutes for the program's window; sets win, or returns 1.
find_window() {
  win=$(timeout 120 xdotool search --sync --name '^Kalvor$' | head -n 1)
  [ -n "$win" ]
}

# ended_within SECONDS: whether the program (pid) ends within SECONDS.
ended_within() {
  local ticks=$(($1 * 10))
  while kill -0 "$pid" 2>/dev/null; do
    [ $ticks -gt 0 ] || return 1
    sleep 0.1
    ticks=$((ticks - 1))
  done
}

# start_and_close LOG COMMAND...: starts the program, waits for its window and
# ends it with Alt+K as a user would; returns the program's exit status. No
# window manager runs here: the window is focused directly before each press,
# and the press repeated each second while the new window takes no keys yet.
start_and_close() {
  start_program "$@"
  if ! find_window; then
    echo "FAIL: no window titled Kalvor appeared"
    kill "$pid" 2>/dev/null
    return 1
  fi
  # Pressed again each second for up to two minutes: a busy machine, or a
  # program under the sanitizers, may take its first keys late.
  local deadline=$((SECONDS + 120))
  while [ "$SECONDS" -lt "$deadline" ]; do
    xdotool windowfocus --sync "$win" 2>/dev/null
    xdotool key --clearmodifiers alt+k 2>/dev/null
    ended_within 1 && break
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program did not close on Alt+K"
    kill "$pid"
    return 1
  fi
  wait "$pid"
}

# quit_with_edits LOG COMMAND...: starts the program, opens "Opis" (Alt+O),
# types a letter into it, ends the program with Alt+K and answers the question
# about the edit with Escape (No), so that the program ends with the question
# box and the text window just closed; returns the program's exit status.
quit_with_edits() {
  start_program "$@"
  find_window || { echo "FAIL: no window titled Kalvor appeared"; kill "$pid" 2>/dev/null; return 1; }
  local text deadline=$((SECONDS + 120))
  while [ -z "${text:-}" ] && [ "$SECONDS" -lt "$deadline" ]; do
    xdotool windowfocus --sync "$win" 2>/dev/null
    xdotool key --clearmodifiers alt+o 2>/dev/null
    text=$(timeout 2 xdotool search --sync --name '^Kalvor - Opis$' | head -n 1)
  done
  [ -n "${text:-}" ] || { echo "FAIL: Alt+O opened no text window"; kill "$pid"; return 1; }
  xdotool windowfocus --sync "$text" 2>/dev/null
  xdotool key --clearmodifiers x
  xdotool windowfocus --sync "$win" 2>/dev/null
  xdotool key --clearmodifiers alt+k
  timeout 60 xdotool search --sync --name '^Confirm$' >/dev/null ||
    { echo "FAIL: Alt+K asked nothing about the edit"; kill "$pid"; return 1; }
  # The box takes the keys itself once it is up; pressed again while it is not yet.
  while [ "$SECONDS" -lt "$deadline" ]; do
    xdotool key --clearmodifiers Escape 2>/dev/null
    ended_within 1 && break
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program did not end on No"
    kill "$pid"
    return 1
  fi
  wait "$pid"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  "$@"
fi
