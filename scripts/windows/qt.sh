#!/usr/bin/env bash
# Builds Qt 6.4.2 (Core, Gui, Widgets) for 64-bit Windows from Debian's own source
# package, statically, with MinGW-w64, into a cache folder outside the checkout.
# Prints the cache folder on its last line. A finished build is reused: the folder is
# keyed by the Qt version and a hash of the options below, and marked complete only
# at the very end, so an interrupted build starts again from a clean tree.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
qt_version=6.4.2
cache_root=${KALVOR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kalvor}
jobs=${KALVOR_JOBS:-$(nproc)}

# Found by trying: Debian's source has no Wintab header (tablet events off), and the
# Windows platform plugin of 6.4.2 needs OpenGL, which stays on in its dynamic form.
options=(
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_opengl_dynamic=ON
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_freetype=ON
  -DFEATURE_static_runtime=ON
  -DCMAKE_BUILD_TYPE=Release
)
key=$(printf '%s\n' "$qt_version" "${options[@]}" | sha256sum | cut -c1-12)
prefix=$cache_root/qt-$qt_version-mingw64-$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# shellcheck source=SCRIPTDIR/../qt-from-source.sh
source "$here/../qt-from-source.sh"
build_qt_from_source "$cache_root/work-qt-$qt_version-$key" "$prefix" \
  -DCMAKE_TOOLCHAIN_FILE="$here/mingw64.cmake" "${options[@]}"
echo "$prefix"
