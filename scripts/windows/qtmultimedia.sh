#!/usr/bin/env bash
# Builds Qt Multimedia 6.4.2 for 64-bit Windows from Debian's source, against
# the MinGW Qt of qt.sh, into a cache folder outside the checkout: the audio
# output through Windows Media Foundation. Prints the cache folder on its last
# line; a finished build is reused, keyed by the Qt it is built against, the
# options and the patch.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
qt_version=6.4.2
cache_root=${KALVOR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kalvor}
jobs=${KALVOR_JOBS:-$(nproc)}
qt=$(bash "$here/qt.sh" | tail -n 1)

# FindWMF looks for Mf, Mfplat... and on a case-sensitive file system would find
# nothing and silently build no Windows audio at all: mingw-w64's names, given.
lib=/usr/x86_64-w64-mingw32/lib
wmf=(
  -DWMF_MF_LIBRARY=$lib/libmf.a -DWMF_MFUUID_LIBRARY=$lib/libmfuuid.a
  -DWMF_MFPLAT_LIBRARY=$lib/libmfplat.a -DWMF_MFCORE_LIBRARY=$lib/libmfcore.a
  -DWMF_PROPSYS_LIBRARY=$lib/libpropsys.a
)
key=$(printf '%s\n' "$qt_version" "$qt" "${wmf[@]}" | cat - "$here/../qtmultimedia-6.4.2-cross.patch" \
  "$here/../qtmultimedia-from-source.sh" | sha256sum | cut -c1-12)
prefix=$cache_root/qtmultimedia-$qt_version-mingw64-$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# shellcheck source=SCRIPTDIR/../qtmultimedia-from-source.sh
source "$here/../qtmultimedia-from-source.sh"
build_qtmultimedia_from_source "$cache_root/work-qtmultimedia-$qt_version-mingw64-$key" "$prefix" \
  "$qt" -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/mingw64.cmake" "${wmf[@]}"
echo "$prefix"
