# Sourced by the test scripts: check WHAT COMMAND... runs COMMAND and prints
# "ok: WHAT" or "FAIL: WHAT"; a failure is remembered in failed, so every check
# still runs and the script ends with "exit $failed".
failed=0
check() {
  if "${@:2}"; then
    echo "ok: $1"
  else
    echo "FAIL: $1"
    failed=1
  fi
}
