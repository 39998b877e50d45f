"""One run of the program with "Dźwięk" on (or left off): the default chain
in the random model at slider 1, started, stopped after a few seconds, the
sink's monitor recorded meanwhile. With the sound on, the recording holds one
click for every decay the count labels show; off, it is silent and the
program has opened no stream at all. Then "Koniec programu".

usage: sound_check.py on|off PID RECORDING"""

import array
import math
import os
import re
import subprocess
import sys
import time

import pyatspi

sound, pid, recording = sys.argv[1] == "on", int(sys.argv[2]), sys.argv[3]
failed = []
RATE = 48000
# One click as the program makes it (sound/clicks.h): 0.1 falling by e every
# 0.4 ms, 3 ms long; its samples' sum is what one click adds to the recording's.
CLICK = [0.1 * math.exp(-n / (0.4 * RATE / 1000)) for n in range(round(3 * RATE / 1000))]


def check(what, ok, got=None):
    print(("ok: " if ok else "FAIL: ") + what + ("" if ok or got is None else f" (got {got!r})"))
    if not ok:
        failed.append(what)


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def find_all(root, role):
    found, stack = [], [root]
    while stack:
        acc = stack.pop(0)
        try:
            if role is None or acc.getRole() == role:
                found.append(acc)
            stack[0:0] = [acc.getChildAtIndex(i) for i in range(acc.childCount)]
        except Exception:
            continue
    return found


def find(root, role, name):
    return next((a for a in find_all(root, role) if a.name == name), None)


def wait_for(condition, seconds=60):
    end = time.time() + seconds
    while time.time() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    return None


def windows_shown():
    return len(subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                              capture_output=True, text=True).stdout.split())


def menu_key(opener, key, seconds=120):
    """Opens a menu by its Alt key and, once it shows, presses the item's key."""
    end = time.time() + seconds
    before = windows_shown()
    while time.time() < end:
        keys(opener)
        if wait_for(lambda: windows_shown() > before, 20):
            keys(key)
            return True
        keys("Escape")
    return False


def streams():
    return subprocess.run(["pactl", "list", "short", "sink-inputs"], capture_output=True,
                          text=True).stdout.strip()


app = wait_for(lambda: next((a for a in pyatspi.Registry.getDesktop(0)
                             if a is not None and a.name == "Kalvor"), None), 120)
if app is None:
    print("the program did not appear on the accessibility bus: test skipped")
    sys.exit(77)
frame = find(app, pyatspi.ROLE_FRAME, "Kalvor")

keys("alt+e")
chains = find(frame, pyatspi.ROLE_LIST, "Lista szeregów promieniotwórczych")
wait_for(lambda: chains is not None and chains.getState().contains(pyatspi.STATE_FOCUSED))
keys("Down", "Return")
grid = find(frame, pyatspi.ROLE_IMAGE, "Siatka atomów")
check("the chain is chosen", wait_for(lambda: grid.getState().contains(pyatspi.STATE_SHOWING)))
# "Rozpad losowy" has no Alt key of its own: its item's action, as a reader's.
item = find(frame, pyatspi.ROLE_MENU_ITEM, "Rozpad losowy")
if item is not None:
    item.queryAction().doAction(0)
check("Rozpad losowy is on", wait_for(
    lambda: item is not None and item.getState().contains(pyatspi.STATE_CHECKED), 30))
sound_item = find(frame, pyatspi.ROLE_MENU_ITEM, "Dźwięk")
check("Dźwięk is in Symulacja, unchecked", sound_item is not None and
      not sound_item.getState().contains(pyatspi.STATE_CHECKED))
if sound:
    check("Alt+S, W turns Dźwięk on", menu_key("alt+s", "w") and wait_for(
        lambda: sound_item.getState().contains(pyatspi.STATE_CHECKED), 30))
    check("a stream is open on the server", wait_for(lambda: streams(), 30), streams())
else:
    check("no stream is open while Dźwięk is off", streams() == "", streams())

recorder = subprocess.Popen(["parec", "-d", "counter.monitor", "--format=float32le",
                             f"--rate={RATE}", "--channels=1", "--raw"],
                            stdout=open(recording, "wb"))
# Recording once the monitor's silence comes in, however slow the machine.
check("the recorder hears the sink", wait_for(
    lambda: os.path.exists(recording) and os.path.getsize(recording) > RATE, 60))
check("Alt+S, T starts the run", menu_key("alt+s", "t"))
time.sleep(4)
check("Alt+S, S stops it", menu_key("alt+s", "s"))
# The last step's tick plays out; the device's buffer and the server's after it.
time.sleep(2)
recorder.terminate()
recorder.wait()

counts = []
for label in find_all(frame, pyatspi.ROLE_LABEL):
    m = re.fullmatch(r"_*(\d+) -> .*%", label.name or "")
    if m:
        counts.append(int(m.group(1)))
check("four counts on the screen", len(counts) == 4 and sum(counts) == 3400, counts)
n0, n1, n2 = counts[:3] if len(counts) == 4 else (3400, 0, 0)
decays = (3400 - n0) + (3400 - n0 - n1) + (3400 - n0 - n1 - n2)

samples = array.array("f")
with open(recording, "rb") as f:
    samples.frombytes(f.read())
peak = max((abs(x) for x in samples), default=0)
if sound:
    clicks = sum(samples) / sum(CLICK)
    # Onsets: above half a click's peak after 2 ms of quiet, as a second look.
    onsets, quiet = 0, 0
    for x in samples:
        if x > 0.05 and quiet >= RATE * 2 // 1000:
            onsets += 1
        quiet = quiet + 1 if x < 0.002 else 0
    print(f"decays shown: {decays}; recorded: {clicks:.2f} clicks' worth, {onsets} onsets, "
          f"peak {peak:.3f}")
    check("one click for every decay the labels show", decays > 50 and round(clicks) == decays,
          f"{clicks:.2f} for {decays}")
    check("the clicks are heard one by one, not in a lump", onsets > decays // 2, onsets)
    check("no sample near full scale", peak < 0.9, peak)
else:
    check("silence while Dźwięk is off", peak == 0, peak)
    check("still no stream", streams() == "", streams())

keys("alt+k")
sys.exit(1 if failed else 0)
