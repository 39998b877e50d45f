#!/usr/bin/env bash
# Builds Qt 6.4.2 (Core, Gui, Widgets) for WebAssembly from Debian's own source
# package with Debian's emscripten, statically and without threads, into a cache
# folder outside the checkout. Prints the cache folder on its last line. A finished
# build is reused: the folder is keyed by the Qt version and a hash of the options
# below, and marked complete only at the very end.
set -euo pipefail
qt_version=6.4.2
cache_root=${KALVOR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kalvor}
jobs=${KALVOR_JOBS:-$(nproc)}

options=(
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DBUILD_SHARED_LIBS=OFF -DFEATURE_thread=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_testlib=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF
  -DCMAKE_BUILD_TYPE=Release
)
key=$(printf '%s\n' "$qt_version" "$(emcc --version | head -n 1)" "${options[@]}" |
  sha256sum | cut -c1-12)
prefix=$cache_root/qt-$qt_version-wasm-$key
# Qt's cmake files look for an emsdk folder: its .emscripten names the emscripten
# root, whose emcc they run. A small one leads them to Debian's tools.
emsdk=$cache_root/emsdk-debian
mkdir -p "$emsdk/upstream/emscripten/cmake/Modules/Platform"
printf "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'\n" >"$emsdk/.emscripten"
for tool in emcc em++ emar emranlib; do
  ln -sfn "/usr/bin/$tool" "$emsdk/upstream/emscripten/$tool"
done
ln -sfn /usr/share/emscripten/emranlib.py "$emsdk/upstream/emscripten/emranlib.py"
ln -sfn /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  "$emsdk/upstream/emscripten/cmake/Modules/Platform/Emscripten.cmake"
export EMSDK=$emsdk EMSDK_PYTHON=/usr/bin/python3
# Debian's emcc needs Debian's node modules (acorn) whichever node runs it.
export NODE_PATH=/usr/share/nodejs
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# shellcheck source=SCRIPTDIR/../qt-from-source.sh
source "$(dirname "$0")/../qt-from-source.sh"
build_qt_from_source "$cache_root/work-qt-$qt_version-wasm-$key" "$prefix" \
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  "${options[@]}"
echo "$prefix"
