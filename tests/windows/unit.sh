#!/usr/bin/env bash
# The plain unit tests (platform, numtext, core, catalogue) of a Windows build,
# each binary under Wine in a fresh prefix (tests/windows/wine-run.sh, the
# build's CMAKE_CROSSCOMPILING_EMULATOR).
# usage: unit.sh BUILD_FOLDER
set -euo pipefail
build=${1:?usage: unit.sh BUILD_FOLDER}
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
