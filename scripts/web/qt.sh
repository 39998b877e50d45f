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
  -DCMAKE_BUILD_TYPE=MinSizeRel
  # What the program never shows or reads stays out of the page's download.
  -DFEATURE_style_stylesheet=OFF -DFEATURE_commandlinkbutton=OFF -DFEATURE_datetimeedit=OFF
  -DFEATURE_textbrowser=OFF -DFEATURE_splashscreen=OFF -DFEATURE_lcdnumber=OFF
  -DFEATURE_fontcombobox=OFF -DFEATURE_toolbox=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF
  -DFEATURE_dial=OFF -DFEATURE_graphicsview=OFF -DFEATURE_syntaxhighlighter=OFF
  -DFEATURE_calendarwidget=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_colordialog=OFF
  -DFEATURE_fontdialog=OFF -DFEATURE_inputdialog=OFF -DFEATURE_errormessage=OFF
  -DFEATURE_wizard=OFF -DFEATURE_datawidgetmapper=OFF -DFEATURE_columnview=OFF
  -DFEATURE_undoview=OFF -DFEATURE_tablewidget=OFF
  -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_jpeg=OFF -DFEATURE_movie=OFF
  -DFEATURE_imageformat_bmp=OFF -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF
  -DFEATURE_pdf=OFF -DFEATURE_systemtrayicon=OFF -DFEATURE_tuiotouch=OFF -DFEATURE_vnc=OFF
  -DFEATURE_sessionmanager=OFF -DFEATURE_mimetype_database=OFF
)
# Qt's fallback faces, for what the program's own faces lack, cut as those are
# (platform/qt/CMakeLists.txt) with the other signs a lesson's text may hold.
fallback_glyphs=U+0020-007E,U+00A0-017F,U+0218-021B,U+0300-036F,U+0370-03FF,U+0400-04FF
fallback_glyphs+=,U+2000-206F,U+2070-209F,U+20A0-20CF,U+2100-214F,U+2150-218F,U+2190-21FF
fallback_glyphs+=,U+2200-22FF,U+2300-23FF,U+2460-24FF,U+2500-25FF,U+2600-26FF,U+27C0-27EF
fallback_glyphs+=,U+2980-29FF,U+2A00-2AFF,U+FFFD
# Qt 6.4's page paints each window's frame and title bar afresh at every
# frame, a window-sized image uploaded again; the patch keeps it until what it
# shows changes.
# It also reads the page's pixel ratio from JavaScript many times a frame; the
# other patch keeps it for a moment. The raster painting, which every tick's
# repaint runs through, is built for speed in the size-built Qt.
here=$(cd "$(dirname "$0")" && pwd)
patches=("$here/qt-6.4.2-wasm-decorations.patch" "$here/qt-6.4.2-wasm-screen-ratio.patch")
fast_sources=(painting/qdrawhelper.cpp painting/qblendfunctions.cpp painting/qpaintengine_raster.cpp
  painting/qrasterizer.cpp painting/qcosmeticstroker.cpp painting/qregion.cpp painting/qgrayraster.c
  painting/qimagescale.cpp image/qimage.cpp text/qtextengine.cpp)
# (Qt's precompiled header was made for size: these files go without it.)
fast_rule="set_source_files_properties(${fast_sources[*]} PROPERTIES COMPILE_OPTIONS -O3 SKIP_PRECOMPILE_HEADERS ON)"
qt_source_prepare() {
  local font patch
  for patch in "${patches[@]}"; do
    patch -p1 -d "$1" <"$patch" >/dev/null
  done
  printf '%s\n' "$fast_rule" >>"$1/src/gui/CMakeLists.txt"
  for font in "$1"/src/3rdparty/wasm/*.ttf; do
    /usr/bin/python3 -m fontTools.subset "$font" --unicodes="$fallback_glyphs" \
      --layout-features='*' --name-IDs='*' --name-languages='*' --notdef-outline \
      --output-file="$font.cut" 2>/dev/null
    mv "$font.cut" "$font"
  done
}
key=$(printf '%s\n' "$qt_version" "$(emcc --version | head -n 1)" "${options[@]}" \
  "$fallback_glyphs" "$(cat "${patches[@]}")" "$fast_rule" | sha256sum | cut -c1-12)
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
