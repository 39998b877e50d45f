#!/usr/bin/env bash
# Runs one Windows program under Wine in a fresh prefix of its own, so no test
# sees what another left behind, and stops that prefix's wineserver after it.
# Used as CMAKE_CROSSCOMPILING_EMULATOR: `wine-run.sh program.exe args...`.
set -uo pipefail
wine=$(command -v wine64 || command -v wine) || { echo "wine not found" >&2; exit 127; }
prefix=$(mktemp -d "${TMPDIR:-/tmp}/kalvor-wine.XXXXXX")
cleanup() {
  WINEPREFIX=$prefix wineserver -k 2>/dev/null
  rm -rf "$prefix"
}
trap cleanup EXIT
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Without a display the prefix is still made; no window is needed for these.
"$wine" wineboot -i >/dev/null 2>&1
"$wine" "$@"
