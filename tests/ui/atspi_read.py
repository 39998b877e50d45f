"""Reads the running program through the desktop accessibility bus (AT-SPI) as
a screen reader does, while keys drive it: the names, roles and descriptions
of the controls, and the descriptions of the grid and the chart announced as a
run goes, no more than twice a second; then the series window, a small series
started through the bus and its figures read back. Exit 77 when the program never shows
up on the bus."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failed = []


def check(what, ok, got=None):
    print(("ok: " if ok else "FAIL: ") + what + ("" if ok or got is None else f" (got {got!r})"))
    if not ok:
        failed.append(what)


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def find(root, role, name=None):
    """The first object of `role` (and `name`) under root, depth first."""
    stack = [root]
    while stack:
        acc = stack.pop(0)
        if acc is None:
            continue
        try:
            if (role is None or acc.getRole() == role) and (name is None or acc.name == name):
                return acc
            stack[0:0] = [acc.getChildAtIndex(i) for i in range(acc.childCount)]
        except Exception:
            continue
    return None


def showing(acc):
    return acc is not None and acc.getState().contains(pyatspi.STATE_SHOWING)


def windows_shown():
    """The program's visible windows, as the X server counts them (menus are windows)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(app.get_process_id())],
                           capture_output=True, text=True).stdout.split()
    return len(found)


def menu_key(opener, key, seconds=120):
    """Opens a menu by its Alt key and, once the menu shows, presses the item's key:
    a key sent before the menu is up would go to the window instead. A menu that
    does not come is asked for again, for as long as a slow machine may need."""
    end = time.time() + seconds
    before = windows_shown()
    while time.time() < end:
        keys(opener)
        if wait_for("the menu", lambda: windows_shown() > before, 20):
            keys(key)
            return True
        keys("Escape")
    return False


def wait_for(what, condition, seconds=60):
    end = time.time() + seconds
    while time.time() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    return None


app = wait_for("the program on the bus", lambda: next(
    (a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "Kalvor"), None), 120)
if app is None:
    print("the program did not appear on the accessibility bus: test skipped")
    sys.exit(77)

frame = find(app, pyatspi.ROLE_FRAME, "Kalvor")
check("the window is a frame named Kalvor", frame is not None)
check("the logo is an image with its name", showing(find(frame, pyatspi.ROLE_IMAGE, "Logo programu Kalvor")))
check("the menu offers Zestawy", find(frame, pyatspi.ROLE_MENU_ITEM, "Zestawy") is not None)

keys("alt+e")
chains = find(frame, pyatspi.ROLE_LIST, "Lista szeregów promieniotwórczych")
check("Alt+E shows the chain list", wait_for("the list", lambda: showing(chains)))
check("the list has the focus", wait_for("the focus", lambda: chains is not None and
                                          chains.getState().contains(pyatspi.STATE_FOCUSED), 30))
row = find(chains, pyatspi.ROLE_LIST_ITEM) if chains else None
check("a row reads as its chain, half-lives and place",
      row is not None and row.name.startswith("Polon Po218 3") and row.name.endswith("Dalsze; 1 z 1"),
      row.name if row else None)

keys("Down", "Return")
grid = find(frame, pyatspi.ROLE_IMAGE, "Siatka atomów")
chart = find(frame, pyatspi.ROLE_CHART, "Wykres liczby atomów w czasie")
check("Enter shows the grid", wait_for("the grid", lambda: showing(grid)))
check("Enter shows the chart", wait_for("the chart", lambda: showing(chart), 30))
check("the grid says the chain chosen and that all atoms are the parent",
      grid is not None and grid.description.startswith("Wybrano szereg: Polon Po218 3")
      and "Próbka 3400 atomów: Polon Po218 100" in grid.description,
      grid.description if grid else None)
slider = find(frame, pyatspi.ROLE_SLIDER, "Krok symulacji")
check("the slider gives the step in its description",
      slider is not None and slider.description.startswith("Krok symulacji - "),
      slider.description if slider else None)

heard = {}


def on_description(event):
    heard[event.source.name] = heard.get(event.source.name, 0) + 1


pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")
check("Alt+S opens Symulacja", menu_key("alt+s", "t"))
# Until both views have been announced twice, however slow the machine; then
# the pace is checked against the time it took.
started = time.time()


def enough():
    if min(heard.get(n, 0) for n in ("Siatka atomów", "Wykres liczby atomów w czasie")) >= 2 \
            or time.time() - started > 120:
        pyatspi.Registry.stop()
        return False
    return True


GLib.timeout_add(200, enough)
pyatspi.Registry.start()
listened = time.time() - started
most = int(listened * 2) + 2
for name in ("Siatka atomów", "Wykres liczby atomów w czasie"):
    n = heard.get(name, 0)
    check(f"{name}: its description announced during the run, at most twice a second "
          f"({n} in {listened:.1f} s)", 2 <= n <= most)
check("the grid now has decayed atoms",
      grid is not None and "Polon Po218: 3400 " not in grid.description, grid.description if grid else None)

# "Seria pomiarów": its window, a small series started through the bus as a reader's
# user would press the button, and its figures read back.
check("Alt+S opens Symulacja again", menu_key("alt+s", "p"))
series = wait_for("the series window", lambda: find(app, pyatspi.ROLE_FRAME, "Seria pomiarów"), 60)
check("Alt+S, P opens the series window, a frame named Seria pomiarów", series is not None,
      [f"{a.getRoleName()}: {a.name}" for a in app])
if series is not None:
    runs = find(series, pyatspi.ROLE_SPIN_BUTTON, "Liczba przebiegów")
    check("the number of runs is a spin button, 100 at first",
          runs is not None and runs.queryValue().currentValue == 100,
          runs.queryValue().currentValue if runs else None)
    start = find(series, pyatspi.ROLE_PUSH_BUTTON, "Start serii")
    check("the start button is there", start is not None)
    counts = find(series, pyatspi.ROLE_CHART, "Histogram liczby jąder")
    check("the histogram is a chart with its name", counts is not None)
    if runs is not None and start is not None and counts is not None:
        runs.queryValue().currentValue = 12
        start.queryAction().doAction(0)
        said = wait_for("the figures", lambda: counts.description if "12 przebiegów" in counts.description
                        else None, 60)
        check("the histogram's description gives the series' figures and the law's",
              said is not None and "średnia serii" in said and "3400 p = " in said and "68" in said,
              counts.description)
        # The result is a list of its parts, each with its place.
        result = find(series, pyatspi.ROLE_LIST, "Okres połowicznego rozpadu w serii")
        parts = [result.getChildAtIndex(i).name for i in range(result.childCount)] if result else []
        check("the measured half-life is read in parts, each with its place",
              len(parts) >= 2 and parts[0].startswith("Okres połowicznego rozpadu")
              and parts[0].endswith(f"; 1 z {len(parts)}"), parts)

keys("alt+k")
sys.exit(1 if failed else 0)
