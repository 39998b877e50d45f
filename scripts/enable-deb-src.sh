#!/usr/bin/env bash
# Enables source entries for the machine's configured Debian archive when it has
# none, so that `apt-get source qt6-base` works; updates the lists where needed.
# --updated: the caller has just run apt-get update.
set -euo pipefail
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
updated=0
[ "${1:-}" = --updated ] && updated=1

# Source entries: the deb822 stanzas of the configured archive, copied with deb-src.
has_src() {
  grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null
}
if ! has_src; then
  out=/etc/apt/sources.list.d/kalvor-deb-src.sources
  tmp=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /URIs:[^\n]*debian/ && /Types:[^\n]*deb/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
  done >"$tmp"
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb [^#]*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$tmp.list" || true
    [ -s "$tmp.list" ] && $sudo cp "$tmp.list" /etc/apt/sources.list.d/kalvor-deb-src.list
    rm -f "$tmp.list"
  fi
  [ -s "$tmp" ] && $sudo cp "$tmp" "$out"
  rm -f "$tmp"
  updated=0
fi
if [ "$updated" -eq 0 ] && ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:'; then
  $sudo apt-get update -q
fi
