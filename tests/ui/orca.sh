#!/usr/bin/env bash
# The blind pupil's route with Orca itself (speech off, what it would say read
# from its debug log), in Polish and in Ukrainian: orca/scenarios/route.sh
# through orca/orca-session.sh. Skipped where Orca or the tools are missing.
#
# usage: orca.sh PROGRAM OUTDIR
set -u
here=$(dirname "$(readlink -f "$0")")
program=${1:?usage: orca.sh PROGRAM OUTDIR}
out=${2:?usage: orca.sh PROGRAM OUTDIR}
status=0
for lang in pl uk; do
  echo "--- $lang"
  KALVOR_LANG=$lang bash "$here/orca/orca-session.sh" "$here/orca/scenarios/route.sh" \
    "$out/$lang" "$program" | grep -E '^(ok|FAIL):'
  rc=${PIPESTATUS[0]}
  [ "$rc" -eq 77 ] && { echo "Orca session skipped"; exit 77; }
  [ "$rc" -eq 0 ] || { status=1; echo "what Orca said: $out/$lang/speech.txt"; }
done
exit $status
