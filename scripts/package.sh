#!/usr/bin/env bash
# Installs what is missing, builds the program and writes the Debian package
# build/kalvor_<version>_<architecture>.deb; install it with
#   sudo apt-get install ./build/kalvor_<version>_<architecture>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${KALVOR_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target kalvor kalvor_desktop kalvor_package_docs
rm -f "$build"/kalvor_*.deb
(cd "$build" && cpack -G DEB)
ls "$build"/kalvor_*.deb
