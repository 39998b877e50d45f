#!/usr/bin/env bash
# The program's command line, without a display: --help and --version answer
# and end with 0, a wrong argument gets the usage line and 2, a folder that
# cannot be used gets a Polish reason naming it on standard error and 1.
# usage: cli.sh PROGRAM VERSION
set -u
program=${1:?} version=${2:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$work/out" 2>"$work/err"; }

failed=0
check() {
  if "${@:2}"; then
    echo "ok: $1"
  else
    echo "FAIL: $1"
    echo "--- stdout:"; cat "$work/out"; echo "--- stderr:"; cat "$work/err"
    failed=1
  fi
}
status() { [ "$rc" -eq "$1" ]; }
has() { grep -qF -- "$2" "$work/$1"; }
empty() { [ ! -s "$work/$1" ]; }

run --help; rc=$?
check "--help: 0, the usage on stdout, nothing on stderr" \
  eval 'status 0 && has out "Użycie: kalvor [--lesson-folder | FOLDER]" && has out "--version" && empty err'
run -h; rc=$?
check "-h is --help" eval 'status 0 && has out "Użycie: kalvor"'
run --version; rc=$?
check "--version: 0, Kalvor $version" eval 'status 0 && [ "$(head -n 1 "$work/out")" = "Kalvor $version" ]'
run --bogus; rc=$?
check "an unknown option: 2, says which, the usage line" \
  eval 'status 2 && has err "kalvor: nieznana opcja „--bogus”" && has err "Użycie: kalvor" && empty out'
run one two; rc=$?
check "two folders: 2" eval 'status 2 && has err "można podać tylko jeden folder"'

printf 'x' >"$work/plik"
run "$work/plik"; rc=$?
check "a file named as the folder: 1, the reason with the name" \
  eval "status 1 && has err 'Kalvor: Nie można użyć folderu „$work/plik”: pod tą nazwą jest plik, a nie folder.'"
check "the file is left as it was" test "$(cat "$work/plik")" = x
exit $failed
