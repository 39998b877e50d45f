#!/usr/bin/env bash
# Builds Kalvor for 64-bit Windows on Debian 12 and tests it under Wine:
#   1. installs what is missing (scripts/windows/install-deps.sh);
#   2. builds Qt for MinGW-w64 from Debian's source, once (scripts/windows/qt.sh,
#      cached in ~/.cache/kalvor; the first build takes long, see the README), and
#      Qt Multimedia against it for the counter's clicks (scripts/windows/qtmultimedia.sh);
#   3. draws the title's sign into a PNG with the host's Qt Svg (Windows' Qt has none);
#   4. cross-builds this CMake project with that Qt's qt-cmake and the toolchain
#      file scripts/windows/mingw64.cmake, the MinGW runtime linked statically;
#   5. runs the tests of tests/windows (unit tests, the program under Wine, and
#      its clicks heard on a sound server of the test's own);
#   6. builds the installer and the portable zip (cpack) and tests the installer.
# The packages land in the build folder (build-win, or KALVOR_WIN_BUILD_DIR):
# kalvor-<version>-win64-setup.exe and kalvor-<version>-win64.zip.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
build=${KALVOR_WIN_BUILD_DIR:-build-win}
jobs=$(nproc)
started=$SECONDS

bash scripts/windows/install-deps.sh
qt=$(bash scripts/windows/qt.sh | tail -n 1)
[ -x "$qt/bin/qt-cmake" ] || { echo "no qt-cmake in $qt" >&2; exit 1; }
echo "Qt for Windows: $qt"
multimedia=$(bash scripts/windows/qtmultimedia.sh | tail -n 1)
[ -d "$multimedia/lib/cmake/Qt6Multimedia" ] || { echo "no Qt Multimedia in $multimedia" >&2; exit 1; }
echo "Qt Multimedia for Windows: $multimedia"
lib=/usr/x86_64-w64-mingw32/lib

# A build folder made with another Qt keeps that Qt's paths in its cache:
# configured afresh.
mkdir -p "$build"
if [ "$(cat "$build/qt-prefix" 2>/dev/null)" != "$qt $multimedia" ]; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
  echo "$qt $multimedia" >"$build/qt-prefix"
fi
build=$(cd "$build" && pwd)
cmake -S package/windows/host -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/host" -j"$jobs"
# Half the window's width at most: 2048 pixels cover the title screen on any
# screen up to 4096 pixels wide (a 4K whiteboard) without enlarging the picture.
sign=$build/host/radiation.png
QT_QPA_PLATFORM=offscreen "$build/host/svg2png" ui/art/radiation.svg "$sign" 2048

"$qt/bin/qt-cmake" -S . -B "$build" -G Ninja \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$repo/scripts/windows/mingw64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DKALVOR_BUILD_BENCH=OFF \
  -DKALVOR_TITLE_PICTURE_PNG="$sign" \
  -DQT_ADDITIONAL_PACKAGES_PREFIX_PATH="$multimedia" \
  -DCMAKE_MODULE_PATH="$multimedia/lib/cmake/Qt6" \
  -DKALVOR_EXTRA_FIND_ROOT="$multimedia" \
  -DWMF_MF_LIBRARY=$lib/libmf.a -DWMF_MFUUID_LIBRARY=$lib/libmfuuid.a \
  -DWMF_MFPLAT_LIBRARY=$lib/libmfplat.a -DWMF_MFCORE_LIBRARY=$lib/libmfcore.a \
  -DWMF_PROPSYS_LIBRARY=$lib/libpropsys.a \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$repo/tests/windows/wine-run.sh"
cmake --build "$build" -j"$jobs"

failed=0
bash tests/windows/unit.sh "$build" || failed=1
bash tests/windows/gui.sh "$build/ui/kalvor.exe" "$build/windows-tests" || failed=1
bash tests/windows/sound.sh "$build/ui/kalvor.exe" "$build/windows-tests" || failed=1

(cd "$build" && cpack -C Release)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
setup=$build/kalvor-$version-win64-setup.exe
zip=$build/kalvor-$version-win64.zip
bash tests/windows/package.sh "$setup" "$zip" "$build/windows-tests" || failed=1

echo "Windows build: $((SECONDS - started)) s"
echo "  $setup"
echo "  $zip"
[ "$failed" -eq 0 ] || { echo "some Windows tests FAILED (see above)"; exit 1; }
echo "all Windows tests passed"
