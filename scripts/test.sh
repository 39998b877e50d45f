#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the normal build,
# then the Debian package built, installed, started and removed again (normal build
# only; it puts kalvor on the PATH for a while, so it runs alone), then the whole suite
# again under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan), then a
# short run of every fuzz target (build-fuzz).
# A failed build stops at once; failed tests let the other steps still run. The script
# ends with every step's time and ctest summary, and fails when any step failed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
builddir=${KALVOR_BUILD_DIR:-build}
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
recap=()
failed=0
total_passed=0
total_failed=0
total_skipped=0
started=$SECONDS

note() {
  recap+=("$(printf '%-22s %4d s' "$1" $((SECONDS - $2)))")
}

# build NAME DIR CONFIGURE-ARGUMENTS...
build() {
  local name=$1 dir=$2 start=$SECONDS
  shift 2
  cmake "$@"
  cmake --build "$dir" -j"$jobs"
  note "$name" "$start"
}

# tests NAME DIR: ctest in DIR; its summary goes into the recap, a failure is remembered.
tests() {
  local name=$1 dir=$2 start=$SECONDS rc=0
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" 2>&1 | tee "$logs/ctest" || rc=$?
  note "$name" "$start"
  while IFS= read -r line; do
    [ -n "$line" ] && recap+=("    $line")
  done < <(sed -n '/^[0-9]*% tests passed/,$p' "$logs/ctest")
  # "NN% tests passed, F tests failed out of T"
  local summary
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$logs/ctest" | tail -n 1)
  if [ -n "$summary" ]; then
    local f t
    f=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$summary")
    t=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$summary")
    local s
    s=$(grep -cE '^[[:space:]]*[0-9]+ - .* \(Skipped\)$' "$logs/ctest" || true)
    total_failed=$((total_failed + f))
    total_skipped=$((total_skipped + s))
    total_passed=$((total_passed + t - f - s))
  fi
  [ "$rc" -eq 0 ] || failed=1
}

# script NAME COMMAND...: one test of its own, counted with ctest's; 77 is a skip.
script() {
  local name=$1 start=$SECONDS rc=0
  shift
  "$@" 2>&1 | tee "$logs/script" || rc=${PIPESTATUS[0]}
  note "$name" "$start"
  case $rc in
    0) total_passed=$((total_passed + 1)); recap+=("    passed") ;;
    77) total_skipped=$((total_skipped + 1)); recap+=("    skipped: $(tail -n 1 "$logs/script")") ;;
    *) total_failed=$((total_failed + 1)); failed=1; recap+=("    failed: $(grep -m 1 '^FAIL' "$logs/script" || true)") ;;
  esac
}

# Warning-free on every release's compilers: a warning stops the build.
build "build" "$builddir" -S . -B "$builddir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVOR_WERROR=ON
tests "ctest" "$builddir"
script "package" bash tests/package/package.sh "$builddir"

# The preset leaves the benchmarks out: their figures mean nothing under the sanitizers.
build "asan build" build-asan --preset asan -DKALVOR_WERROR=ON
tests "asan ctest" build-asan

build "fuzz build" build-fuzz --preset fuzz -DKALVOR_WERROR=ON
tests "fuzz short runs" build-fuzz

echo
echo "== Summary: $((SECONDS - started)) s in all"
printf '%s\n' "${recap[@]}"
echo
# One closing line over all three runs.
echo "all: $total_passed passed, $total_failed failed, $total_skipped skipped"
exit "$failed"
