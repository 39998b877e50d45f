#!/usr/bin/env bash
# Window tests that listen as a screen reader does: the test binary on a
# virtual X server with the desktop's accessibility bus, the only place where
# Qt hands its accessibility events on (offscreen it sends none). Skipped with
# a message where the tools are missing or the bus cannot start.
#
# usage: reader_bus.sh TEST-BINARY [ARGS...]
set -u
self=$(readlink -f "$0")
here=$(dirname "$self")
launcher=/usr/libexec/at-spi-bus-launcher
# shellcheck source=SCRIPTDIR/../support/check.sh
source "$here/../support/check.sh"
# shellcheck source=SCRIPTDIR/../support/xsession.sh
source "$here/../support/xsession.sh"

if [ "${1:-}" = --inside ]; then
  shift
  "$launcher" --launch-immediately &
  bus=$!
  # The bus is up once it answers with its address; two minutes at most.
  for _ in $(seq 1200); do
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
      org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    kill -0 "$bus" 2>/dev/null || break
    sleep 0.1
  done
  if ! dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "the accessibility bus did not start: test skipped"
    kill "$bus" 2>/dev/null
    exit 77
  fi
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
  rc=$?
  kill "$bus" 2>/dev/null
  exit $rc
fi

binary=${1:?usage: reader_bus.sh TEST-BINARY [ARGS...]}
shift
skip_unless_installed "screen-reader window test" xvfb-run dbus-run-session dbus-send "$launcher"
binary=$(readlink -f "$binary")
prepare_session
under_xvfb dbus-run-session -- bash "$self" --inside "$binary" "$@" 2> >(grep -v 'fd limit' >&2)
