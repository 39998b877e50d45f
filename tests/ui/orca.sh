#!/usr/bin/env bash
# The blind pupil's route with Orca itself (speech off, what it would say read
# from its debug log), in Polish and in Ukrainian, with Orca's key echo off
# and with it on, as Orca starts: orca/scenarios/route.sh through
# orca/orca-session.sh. Skipped where Orca or the tools are missing.
#
# usage: orca.sh PROGRAM OUTDIR
set -u
here=$(dirname "$(readlink -f "$0")")
program=${1:?usage: orca.sh PROGRAM OUTDIR}
out=${2:?usage: orca.sh PROGRAM OUTDIR}
status=0
for echo in off on; do
  for lang in pl uk; do
    echo "--- $lang, key echo $echo"
    ORCA_KEY_ECHO=$([ "$echo" = on ] && echo 1) KALVOR_LANG=$lang \
      bash "$here/orca/orca-session.sh" "$here/orca/scenarios/route.sh" \
      "$out/$lang-echo-$echo" "$program" | grep -E '^(ok|FAIL):'
    rc=${PIPESTATUS[0]}
    [ "$rc" -eq 77 ] && { echo "Orca session skipped"; exit 77; }
    [ "$rc" -eq 0 ] || { status=1; echo "what Orca said: $out/$lang-echo-$echo/speech.txt"; }
  done
done
exit $status
