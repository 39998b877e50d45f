# shellcheck shell=bash
# Sourced by the cross builds' Qt scripts. build_qt_from_source WORK PREFIX CMAKE-ARGUMENTS...:
# Debian's qt6-base source fetched into WORK, configured with the arguments,
# changed by the caller's qt_source_prepare SOURCE-FOLDER if it defines one,
# built, installed into PREFIX and marked complete there; WORK is removed after.
build_qt_from_source() {
  local work=$1 prefix=$2 src
  shift 2
  rm -rf "$work" "$prefix"
  mkdir -p "$work"
  (
    cd "$work" || exit 1
    apt-get source qt6-base="$qt_version*" >/dev/null 2>&1 || apt-get source qt6-base
  )
  src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
  [ -n "$src" ] || { echo "qt6-base source not found in $work" >&2; exit 1; }
  # A build's own change to the source, where its script defines one.
  if declare -F qt_source_prepare >/dev/null; then
    qt_source_prepare "$src"
  fi
  cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    "$@" >"$work/configure.log" 2>&1 \
    || { tail -n 60 "$work/configure.log" >&2; exit 1; }
  cmake --build "$work/build" -j"$jobs" >"$work/build.log" 2>&1 \
    || { grep -m 20 -B 2 -A 8 'error' "$work/build.log" >&2 || tail -n 60 "$work/build.log" >&2; exit 1; }
  cmake --install "$work/build" >"$work/install.log" 2>&1
  touch "$prefix/.complete"
  rm -rf "$work"
}
