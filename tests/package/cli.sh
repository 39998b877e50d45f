#!/usr/bin/env bash
# The program's command line, without a display: --help and --version answer
# and end with 0, a wrong argument gets the usage line and 2, a folder that
# cannot be used gets a Polish reason naming it on standard error and 1; the
# language follows --language, the remembered choice and the desktop's, and
# Qt's own options pass.
# usage: cli.sh PROGRAM VERSION
set -u
program=${1:?} version=${2:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A desktop in the C locale with no choice remembered, unless a case says otherwise.
run_env() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_MESSAGES LC_ALL=C \
    XDG_CONFIG_HOME="$work/config" "$@" >"$work/out" 2>"$work/err"
}
run() { run_env "$program" "$@"; }

# shellcheck source=SCRIPTDIR/../support/check.sh
source "$(dirname "$(readlink -f "$0")")/../support/check.sh"
# check, and on a failure what the program printed.
check_run() {
  check "$@" || { echo "--- stdout:"; cat "$work/out"; echo "--- stderr:"; cat "$work/err"; }
}
status() { [ "$rc" -eq "$1" ]; }
has() { grep -qF -- "$2" "$work/$1"; }
empty() { [ ! -s "$work/$1" ]; }

run --help; rc=$?
check_run "--help: 0, the usage on stdout, nothing on stderr" \
  eval 'status 0 && has out "Użycie: kalvor [--lesson-folder | FOLDER]" && has out "--version" && empty err'
run -h; rc=$?
check_run "-h is --help" eval 'status 0 && has out "Użycie: kalvor"'
run --version; rc=$?
check_run "--version: 0, Kalvor $version" eval 'status 0 && [ "$(head -n 1 "$work/out")" = "Kalvor $version" ]'
run --bogus; rc=$?
check_run "an unknown option: 2, says which, the usage line" \
  eval 'status 2 && has err "kalvor: nieznana opcja „--bogus”" && has err "Użycie: kalvor" && empty out'
run one two; rc=$?
check_run "two folders: 2" eval 'status 2 && has err "można podać tylko jeden folder"'

# The language: the desktop's where it is Ukrainian or English, else Polish;
# the remembered choice before it, --language before both.
run_env LC_ALL=uk_UA.UTF-8 "$program" --help; rc=$?
check_run "a Ukrainian desktop: the help in Ukrainian" eval 'status 0 && has out "Використання: kalvor"'
run_env LC_ALL=en_GB.UTF-8 "$program" --help; rc=$?
check_run "an English desktop: the help in English" eval 'status 0 && has out "Usage: kalvor"'
run_env LC_ALL=de_DE.UTF-8 "$program" --help; rc=$?
check_run "any other desktop: Polish" eval 'status 0 && has out "Użycie: kalvor"'
# The help names in every language the seven files a lesson folder receives.
names_shipped_files() {
  local file
  for file in Zestaw opis.txt zadania.txt opis.uk.txt zadania.uk.txt opis.en.txt zadania.en.txt; do
    grep -qwF -- "$file" "$work/out" || { echo "no $file"; return 1; }
  done
}
for language in pl uk en; do
  run --language=$language --help; rc=$?
  check_run "--language=$language --help names every shipped file" \
    eval 'status 0 && names_shipped_files'
done
run_env LC_ALL=uk_UA.UTF-8 "$program" --language=en --help; rc=$?
check_run "--language=en before the desktop's" eval 'status 0 && has out "Usage: kalvor"'
mkdir -p "$work/config/Kalvor"
printf '[General]\nlanguage=uk\n' >"$work/config/Kalvor/Kalvor.conf"
run --help; rc=$?
check_run "the remembered choice before the desktop's" eval 'status 0 && has out "Використання: kalvor"'
run --language=pl --bogus; rc=$?
check_run "--language=pl before the remembered choice, for the mistakes too" \
  eval 'status 2 && has err "kalvor: nieznana opcja „--bogus”"'
rm -r "$work/config"
run --language=de; rc=$?
check_run "an unknown language: 2, says which" \
  eval 'status 2 && has err "nieznany język „de” (do wyboru: pl, uk, en)"'
run -style fusion -session 1234abcd -reverse --version; rc=$?
check_run "Qt's own options pass to Qt" eval 'status 0 && has out "Kalvor $version"'

printf 'x' >"$work/plik"
run "$work/plik"; rc=$?
check_run "a file named as the folder: 1, the reason with the name" \
  eval "status 1 && has err 'Kalvor: Nie można użyć folderu „$work/plik”: pod tą nazwą jest plik, a nie folder.'"
check_run "the file is left as it was" test "$(cat "$work/plik")" = x
exit $failed
