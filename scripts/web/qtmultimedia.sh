#!/usr/bin/env bash
# Builds Qt Multimedia 6.4.2 for WebAssembly from Debian's source, against the
# Qt of qt.sh, into a cache folder outside the checkout: the audio output over
# emscripten's OpenAL, which plays through Web Audio. Prints the cache folder
# on its last line; a finished build is reused, keyed by the Qt it is built
# against and the patch.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
qt_version=6.4.2
cache_root=${KALVOR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kalvor}
jobs=${KALVOR_JOBS:-$(nproc)}
qt=$(bash "$here/qt.sh" | tail -n 1)
# What qt.sh sets up for Qt's cmake files and Debian's emcc.
export EMSDK=$cache_root/emsdk-debian EMSDK_PYTHON=/usr/bin/python3 NODE_PATH=/usr/share/nodejs

key=$(printf '%s\n' "$qt_version" "$qt" | cat - "$here/../qtmultimedia-6.4.2-cross.patch" \
  "$here/../qtmultimedia-from-source.sh" | sha256sum | cut -c1-12)
prefix=$cache_root/qtmultimedia-$qt_version-wasm-$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# shellcheck source=SCRIPTDIR/../qtmultimedia-from-source.sh
source "$here/../qtmultimedia-from-source.sh"
build_qtmultimedia_from_source "$cache_root/work-qtmultimedia-$qt_version-wasm-$key" "$prefix" "$qt"
echo "$prefix"
