#!/usr/bin/env bash
# Starts the built program on a virtual X server in an empty folder, waits for
# its window, closes it with the accelerator of "Koniec programu" (Alt+K) as a
# user would, and checks that it ended cleanly and wrote its catalogue; then
# starts it again, edits "Opis", ends it with Alt+K and answers No to the
# question: it ends cleanly with the box and the text window just closed, and
# the file stays as it was.
set -u
program=${1:?usage: smoke.sh PROGRAM}
program=$(readlink -f "$program")
support=$(dirname "$(readlink -f "$0")")/../support
# shellcheck source=SCRIPTDIR/../support/check.sh
source "$support/check.sh"
# shellcheck source=SCRIPTDIR/../support/xsession.sh
source "$support/xsession.sh"

skip_unless_installed "smoke test" xvfb-run
require_installed xdotool xauth
prepare_session

in_xvfb start_and_close program.log "$program"
rc=$?

if [ "$rc" -ne 0 ]; then
  echo "FAIL: exit status $rc"
  cat program.log 2>/dev/null
  exit 1
fi
if [ ! -f Zestaw ]; then
  echo "FAIL: the default catalogue Zestaw was not written"
  exit 1
fi
cp "$support/../../data/opis.txt" .
before=$(cksum <opis.txt)
in_xvfb quit_with_edits program.log "$program"
rc=$?
if [ "$rc" -ne 0 ]; then
  echo "FAIL: exit status $rc after No to the question about the edits"
  cat program.log 2>/dev/null
  exit 1
fi
[ "$(cksum <opis.txt)" = "$before" ] || { echo "FAIL: opis.txt changed though the edit was not saved"; exit 1; }
echo "smoke test passed: window shown, closed with Alt+K, exit status 0, Zestaw written; an unsaved edit asked about at the end, No ends cleanly"
