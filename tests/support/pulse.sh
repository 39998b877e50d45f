# shellcheck shell=bash
# Sourced by the tests that listen to the program: a PulseAudio server of the
# test's own, as root too, in a private runtime folder under DIR, with one null
# sink "counter" at 48 kHz, one channel of floats, whose monitor gives back
# exactly what was played. Sets XDG_RUNTIME_DIR, PULSE_SERVER and pulse_pid;
# returns 1 (with the server's last words) when it does not start.
# usage: start_pulse DIR
start_pulse() {
  export XDG_RUNTIME_DIR=$1/runtime
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=false --disallow-exit \
    -L module-native-protocol-unix \
    -L "module-null-sink sink_name=counter rate=48000 channels=1 format=float32le" \
    --log-target=file:"$1/pulse.log" >/dev/null 2>&1 &
  pulse_pid=$!
  for _ in $(seq 600); do
    pactl info >/dev/null 2>&1 && break
    kill -0 "$pulse_pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! pactl info >/dev/null 2>&1; then
    tail -n 5 "$1/pulse.log" 2>/dev/null
    return 1
  fi
  pactl set-default-sink counter
}

# clicks_in RECORDING: how many of the program's clicks the recording (48 kHz
# mono floats) holds: its samples' sum over one click's (sound/clicks.h: 0.1,
# falling by e every 0.4 ms, 3 ms long), which overlapping clicks keep.
clicks_in() {
  python3 - "$1" <<'PY'
import array, math, sys
s = array.array("f")
s.frombytes(open(sys.argv[1], "rb").read())
click = sum(0.1 * math.exp(-n / 19.2) for n in range(144))
print(f"{sum(s) / click:.2f} {max((abs(x) for x in s), default=0):.4f}")
PY
}
