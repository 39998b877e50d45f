#!/usr/bin/env bash
# Builds Kalvor for the browser (WebAssembly) on Debian 12 and tests it:
#   1. installs what is missing (scripts/web/install-deps.sh);
#   2. builds Qt for WebAssembly from Debian's source, once (scripts/web/qt.sh,
#      cached in ~/.cache/kalvor), and Qt Multimedia against it for the counter's
#      clicks (scripts/web/qtmultimedia.sh);
#   3. draws the title's sign into a PNG with the host's Qt Svg;
#   4. builds the program with that Qt and writes the site: index.html, the
#      program's .js and .wasm, Qt's loader, the icons, the web app manifest and
#      the service worker (build-web/site, or KALVOR_WEB_BUILD_DIR/site);
#   5. compares the numbers of every shipped chain between the desktop's
#      arithmetic and the browser's (kalvor_numbers, natively and under node);
#   6. runs the browser tests in headless Chromium (tests/web/browser_tests.py)
#      and in headless Firefox ESR on an X server of their own, which Firefox
#      needs for WebGL (tests/web/firefox_tests.py).
# The site works from any web server (http or https), not opened as a file.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
build=${KALVOR_WEB_BUILD_DIR:-build-web}
jobs=$(nproc)
started=$SECONDS

bash scripts/web/install-deps.sh
qt=$(bash scripts/web/qt.sh | tail -n 1)
[ -x "$qt/bin/qt-cmake" ] || { echo "no qt-cmake in $qt" >&2; exit 1; }
echo "Qt for WebAssembly: $qt"
multimedia=$(bash scripts/web/qtmultimedia.sh | tail -n 1)
[ -d "$multimedia/lib/cmake/Qt6Multimedia" ] || { echo "no Qt Multimedia in $multimedia" >&2; exit 1; }
echo "Qt Multimedia for WebAssembly: $multimedia"
# What scripts/web/qt.sh sets up for Qt's cmake files and Debian's emcc.
export EMSDK=${KALVOR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kalvor}/emsdk-debian
export EMSDK_PYTHON=/usr/bin/python3 NODE_PATH=/usr/share/nodejs

mkdir -p "$build"
build=$(cd "$build" && pwd)
cmake -S package/windows/host -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build/host" -j"$jobs"
sign=$build/host/radiation.png
QT_QPA_PLATFORM=offscreen "$build/host/svg2png" ui/art/radiation.svg "$sign" 2048

# A build folder made with another Qt keeps that Qt's paths in its cache:
# configured afresh.
mkdir -p "$build/program"
if [ "$(cat "$build/program/qt-prefix" 2>/dev/null)" != "$qt $multimedia" ]; then
  rm -rf "$build/program/CMakeCache.txt" "$build/program/CMakeFiles"
  echo "$qt $multimedia" >"$build/program/qt-prefix"
fi
"$qt/bin/qt-cmake" -S . -B "$build/program" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKALVOR_BUILD_TESTS=OFF -DKALVOR_BUILD_BENCH=OFF -DKALVOR_TITLE_PICTURE_PNG="$sign" \
  -DQT_ADDITIONAL_PACKAGES_PREFIX_PATH="$multimedia" -DCMAKE_FIND_ROOT_PATH="$multimedia" >/dev/null
cmake --build "$build/program" -j"$jobs" --target kalvor

site=$build/site
rm -rf "$site"
mkdir -p "$site"
cp "$build/program/ui/kalvor.js" "$build/program/ui/kalvor.wasm" "$build/program/ui/qtloader.js" \
  package/web/index.html package/web/manifest.webmanifest "$site/"
cp desktop/icons/hicolor/128x128/apps/*.png "$site/icon-128.png"
cp desktop/icons/hicolor/256x256/apps/*.png "$site/icon-256.png"
# A new build is a new cache for the service worker, so a visit after it takes the new files.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/program/CMakeCache.txt")
stamp=$(cat "$site/kalvor.wasm" "$site/kalvor.js" | sha256sum | cut -c1-12)
sed "s/@VERSION@/$version-$stamp/" package/web/sw.js >"$site/sw.js"

failed=0
# The page's cut fonts hold every character the program's texts use.
/usr/bin/python3 tests/web/glyphs.py "$build/program/platform/qt/fonts" || failed=1
# The same numbers: every shipped chain, both models, slider 1 and 10.
cmake -S . -B "$build/numbers-desktop" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKALVOR_BUILD_GUI=OFF \
  -DKALVOR_BUILD_TESTS=OFF -DKALVOR_BUILD_BENCH=OFF >/dev/null
cmake --build "$build/numbers-desktop" -j"$jobs" --target kalvor_numbers
emcmake cmake -S . -B "$build/numbers-browser" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKALVOR_BUILD_GUI=OFF -DKALVOR_BUILD_TESTS=OFF -DKALVOR_BUILD_BENCH=OFF >/dev/null
cmake --build "$build/numbers-browser" -j"$jobs" --target kalvor_numbers
numbers=$build/numbers
rm -rf "$numbers"
mkdir -p "$numbers/desktop" "$numbers/browser"
"$build/numbers-desktop/tests/numbers/kalvor_numbers" data/Zestaw "$numbers/desktop" \
  >"$numbers/desktop.txt"
# Debian's emscripten 3.1.6 would fetch its .wasm by URL where node has fetch.
node --no-experimental-fetch "$build/numbers-browser/tests/numbers/kalvor_numbers.js" \
  data/Zestaw "$numbers/browser" >"$numbers/browser.txt" 2>"$numbers/node.log"
if cmp -s "$numbers/desktop.txt" "$numbers/browser.txt"; then
  echo "ok: every shipped chain's Wynik.dat and results table are the desktop's"
else
  echo "FAIL: the browser's numbers differ from the desktop's ($numbers)"
  failed=1
fi

# The page runs in Polish, whose decimal separator is a comma, as on a Polish desktop.
"$build/numbers-desktop/tests/numbers/kalvor_numbers" data/Zestaw "$numbers/desktop" , \
  >"$numbers/desktop-comma.txt"
/usr/bin/python3 tests/web/browser_tests.py "$site" "$numbers/desktop-comma.txt" \
  "$build/browser-tests" || failed=1
xvfb-run -a -s "-screen 0 1280x800x24" /usr/bin/python3 tests/web/firefox_tests.py "$site" \
  "$numbers/desktop-comma.txt" "$build/firefox-tests" || failed=1

wasm=$(stat -c %s "$site/kalvor.wasm")
wasm_gzipped=$(gzip -9 <"$site/kalvor.wasm" | wc -c)
gzipped=$(cat "$site"/* | gzip -9 | wc -c)
mb() { awk -v b="$1" 'BEGIN { printf "%.2f", b / 1e6 }'; }
echo "site: $site ($(mb "$wasm") MB of WebAssembly, $(mb "$wasm_gzipped") MB gzipped;" \
  "$(mb "$gzipped") MB gzipped in all)"
if [ "$wasm_gzipped" -le 5000000 ]; then
  echo "ok: the gzipped WebAssembly is at most 5 MB"
else
  echo "FAIL: the gzipped WebAssembly is over 5 MB"
  failed=1
fi
echo "browser build: $((SECONDS - started)) s"
[ "$failed" -eq 0 ] || { echo "some browser tests FAILED (see above)"; exit 1; }
echo "all browser tests passed"
