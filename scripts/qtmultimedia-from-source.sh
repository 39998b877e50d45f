# shellcheck shell=bash
# Sourced by the cross builds' Qt Multimedia scripts. build_qtmultimedia_from_source
# WORK PREFIX QT CMAKE-ARGUMENTS...: Debian's qt6-multimedia source fetched into
# WORK, patched for a Qt without Network and ShaderTools and for a case-sensitive
# file system (qtmultimedia-6.4.2-cross.patch: only the audio output is needed;
# the network-fed sound effects, the video shaders and spatial audio go), configured
# with QT's qt-cmake and the arguments, built, installed into PREFIX and marked
# complete there; WORK is removed after.
build_qtmultimedia_from_source() {
  local work=$1 prefix=$2 qt=$3 src
  shift 3
  rm -rf "$work" "$prefix"
  mkdir -p "$work"
  (
    cd "$work" || exit 1
    apt-get source qt6-multimedia="6.4.2*" >/dev/null 2>&1 || apt-get source qt6-multimedia
  )
  src=$(find "$work" -maxdepth 1 -type d -name 'qt6-multimedia-*' | head -n 1)
  [ -n "$src" ] || { echo "qt6-multimedia source not found in $work" >&2; exit 1; }
  patch -d "$src" -p1 <"$(dirname "${BASH_SOURCE[0]}")/qtmultimedia-6.4.2-cross.patch" >/dev/null
  "$qt/bin/qt-cmake" -S "$src" -B "$work/build" -G Ninja -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_MM_NO_RESONANCE=ON -DQT_MM_NO_SHADERTOOLS=ON \
    -DFEATURE_ffmpeg=OFF -DFEATURE_gstreamer=OFF -DFEATURE_spatialaudio=OFF \
    -DCMAKE_BUILD_TYPE=Release "$@" >"$work/configure.log" 2>&1 \
    || { tail -n 60 "$work/configure.log" >&2; exit 1; }
  cmake --build "$work/build" -j"$jobs" >"$work/build.log" 2>&1 \
    || { grep -m 20 -B 2 -A 8 'error' "$work/build.log" >&2 || tail -n 60 "$work/build.log" >&2; exit 1; }
  cmake --install "$work/build" >"$work/install.log" 2>&1
  touch "$prefix/.complete"
  rm -rf "$work"
}
