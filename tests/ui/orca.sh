#!/usr/bin/env bash
# The blind pupil's route with Orca itself (speech off, what it would say read
# from its debug log), in Polish, Ukrainian and English with each language's
# decimal separator, with Orca's key echo off and with it on, as Orca starts,
# and in Ukrainian once more on the Ukrainian keyboard layout:
# orca/scenarios/route.sh through orca/orca-session.sh. Skipped where Orca or
# the tools are missing.
#
# usage: orca.sh PROGRAM OUTDIR
set -u
here=$(dirname "$(readlink -f "$0")")
program=${1:?usage: orca.sh PROGRAM OUTDIR}
out=${2:?usage: orca.sh PROGRAM OUTDIR}
status=0
for run in pl-echo-off uk-echo-off en-echo-off pl-echo-on uk-echo-on en-echo-on uk-echo-on-ua; do
  IFS=- read -r lang _ echo layout <<<"$run"
  case $lang in
    pl) numeric=pl_PL.UTF-8 dec=, ;;
    uk) numeric=uk_UA.UTF-8 dec=, ;;
    *) numeric=C.UTF-8 dec=. ;;
  esac
  echo "--- $lang, key echo $echo${layout:+, $layout layout}"
  ORCA_KEY_ECHO=$([ "$echo" = on ] && echo 1) KALVOR_LANG=$lang KALVOR_LAYOUT=$layout \
    LC_NUMERIC=$numeric DEC=$dec \
    bash "$here/orca/orca-session.sh" "$here/orca/scenarios/route.sh" "$out/$run" "$program" |
    grep -E '^(ok|FAIL):'
  rc=${PIPESTATUS[0]}
  [ "$rc" -eq 77 ] && { echo "Orca session skipped"; exit 77; }
  [ "$rc" -eq 0 ] || { status=1; echo "what Orca said: $out/$run/speech.txt"; }
done
exit $status
