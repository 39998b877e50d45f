#!/usr/bin/env bash
# The desktop entry and the metainfo as the desktop's own validators see them:
# no error and no warning (desktop-file-validate's hints are advice only).
# usage: validate.sh DESKTOP_FILE METAINFO_FILE
set -u
desktop=${1:?} metainfo=${2:?}
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps.sh)"; exit 1; }
done
failed=0
out=$(desktop-file-validate "$desktop" 2>&1) || failed=1
echo "$out"
grep -qE ': (error|warning):' <<<"$out" && failed=1
out=$(appstreamcli validate --no-net --pedantic --explain "$metainfo" 2>&1) || failed=1
echo "$out"
grep -qE '^[EWIP]: ' <<<"$out" && failed=1
[ $failed -eq 0 ] && echo "desktop entry and metainfo are clean"
exit $failed
