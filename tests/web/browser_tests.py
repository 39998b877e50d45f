"""The browser edition in headless Chromium, served from 127.0.0.1: the title
screen, the keyboard route to a run's automatic pause with Wynik.dat and a
saved results table compared to the desktop's, a small series, the working
folder kept across a reload, and a switch of language.

usage: browser_tests.py SITE-FOLDER DESKTOP-NUMBERS OUT-FOLDER
DESKTOP-NUMBERS is kalvor_numbers' output of the desktop build."""

import json
import math
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import route  # noqa: E402
from cdp import Browser  # noqa: E402
from route import ALT, ENTER, FS, IN_FOLDER, SHOWN, check, choose_and_run, letter  # noqa: E402
from route import hold_clock, release_clock, wait_for_file  # noqa: E402

site, numbers, out = sys.argv[1], sys.argv[2], sys.argv[3]
os.makedirs(out, exist_ok=True)
# A run starts from nothing: an earlier run's downloads would pass for this one's,
# and its browser profile would keep the site's storage and service worker.
for left in ("downloads", "profile"):
    shutil.rmtree(os.path.join(out, left), ignore_errors=True)
repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# A point of the main window (its grid) that the text window, centred, leaves uncovered.
MAIN_WINDOW_SPOT = (300, 660)


def activate_main_window(browser):
    """A click on the main window, and a moment for the page's Qt to make it the
    active one: keys sent at once could reach a menu it is still opening."""
    browser.click(*MAIN_WINDOW_SPOT)
    time.sleep(1)


def metric(browser, name):
    """One of Chromium's performance counters of the page, in seconds for the durations."""
    for m in browser.send("Performance.getMetrics")["metrics"]:
        if m["name"] == name:
            return m["value"]
    raise KeyError(name)


server, url = route.serve(site)
# The page's live regions for a screen reader.
FOCUS = "document.getElementById('kalvor-focus').textContent"
SAID = "document.getElementById('kalvor-said').textContent"
profile = os.path.join(out, "profile")

browser = Browser(profile=profile)
try:
    started = time.time()
    browser.send("Page.navigate", url=url)
    shown = browser.wait_for(SHOWN, 120)
    check("the title screen is shown", shown, browser.evaluate("kalvorLoader.exitText"))
    print(f"first paint after {time.time() - started:.1f} s")
    # The folder is in place once the program has started in it.
    check("the working folder holds the shipped files",
          browser.wait_for(f"{IN_FOLDER} && {FS}.readdir('.').includes('opis.txt')", 60))
    # What a screen reader finds in the page: Qt 6.4's WebAssembly platform
    # gives it nothing of the program's (printed for README, not a check).
    names = [n.get("name", {}).get("value", "") for n in
             browser.send("Accessibility.getFullAXTree")["nodes"] if not n.get("ignored")]
    print(f"the page's accessibility tree: {len(names)} nodes, named {[n for n in names if n]}")
    time.sleep(2)  # as the Ukrainian title's below: both drawn in full
    browser.screenshot(os.path.join(out, "title.png"))

    # README's keys to the first chain's pause, the page's busy time measured
    # from Start: the ticks and their paints. The pause is looked for every two
    # seconds, so that the test's own questions to the page hardly count.
    browser.send("Performance.enable")
    busy = []
    paused = route.first_chain_to_pause(
        browser, numbers, at_start=lambda: busy.append(metric(browser, "TaskDuration")), every=2)
    busy = metric(browser, "TaskDuration") - busy[0]
    browser.screenshot(os.path.join(out, "paused.png"))
    if paused:
        open(os.path.join(out, "Wynik.dat"), "wb").write(paused)
        steps = route.desktop_steps(numbers, 1, 10, "default")
        print(f"a tick at design size: {1000 * busy / steps:.1f} ms of the page's thread "
              f"(from Start to the pause: the run's {steps} steps, their paints and the pause's file)")

    # "Zapisz wyniki...": a download.
    downloads = os.path.join(out, "downloads")
    os.makedirs(downloads, exist_ok=True)
    browser.send("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads)
    route.save_results(browser, numbers, downloads)

    # The text window's save: the lesson text written in the page's storage and
    # downloaded with the same bytes. Edited, then "Zadania" asked for from the
    # main window (clicked where the text window does not cover it): the
    # question, answered with Enter.
    browser.key("o", code="KeyO", modifiers=ALT, key_code=79)
    time.sleep(1)
    browser.key("x", code="KeyX", text="x", key_code=88)
    activate_main_window(browser)
    browser.key("z", code="KeyZ", modifiers=ALT, key_code=90)
    time.sleep(1)
    browser.screenshot(os.path.join(out, "question.png"))
    check("the question is read in the page's live region",
          browser.wait_for(f"{SAID}.includes('Zaszły zmiany, zapisać?')", 30),
          browser.evaluate(SAID))
    browser.key(**ENTER)  # "Yes", the default
    saved = os.path.join(downloads, "opis.txt")
    check("the answer saves the lesson text in the page's storage",
          browser.wait_for(f"{FS}.readFile('opis.txt', {{encoding: 'utf8'}}).startsWith('x')", 30))
    browser.screenshot(os.path.join(out, "answered.png"))
    if wait_for_file(saved, 60):
        got = open(saved, "rb").read()
        kept = bytes(browser.evaluate(f"Array.from({FS}.readFile('opis.txt'))"))
        check("a saved lesson text is downloaded with the bytes it has in the page's storage",
              got == kept and got.startswith(b"x"), f"{got[:20]!r}")
    else:
        check("a saved lesson text is downloaded", False)
    activate_main_window(browser)

    # A small series in slices on the page's one thread, saved as a download.
    route.open_series(browser, "20", "2026")
    rows = route.series_saved(browser, downloads)
    check("a series of 20 runs ends and Zapisz serię... downloads it, a header and a row "
          "per run", rows == 21, f"{rows} rows")
    series = os.path.join(downloads, "Seria.csv")
    browser.screenshot(os.path.join(out, "series.png"))

    # The default chain's 1,000 runs, timed to the second by their save.
    browser.key("l", code="KeyL", modifiers=ALT, key_code=76)
    browser.key("a", code="KeyA", modifiers=2, key_code=65)
    for digit in "1000":
        browser.key(digit, code="Digit" + digit, text=digit, key_code=ord(digit))
    started = time.time()
    browser.key("s", code="KeyS", modifiers=ALT, key_code=83)
    # The browser writes a download of the same name over the one before.
    def rows_saved():
        return open(series, "rb").read().count(b"\r\n") if os.path.exists(series) else 0
    if os.path.exists(series):
        os.remove(series)
    end = time.time() + 900
    while time.time() < end and rows_saved() < 1001:
        browser.key("z", code="KeyZ", modifiers=ALT, key_code=90)
        time.sleep(1)
    took = time.time() - started
    check("a series of 1000 runs ends in the page", rows_saved() == 1001)
    if rows_saved() == 1001:
        print(f"1000 runs of the default chain in slices: {took:.0f} s")
    browser.screenshot(os.path.join(out, "series-1000.png"))

    # An edited Zestaw, written back to the browser's storage, is there after a reload.
    # Its first line is refused when chosen: a negative half-life.
    edited = ("Polon Po218 O\u0142\u00f3w Pb214 Bizmut Bi214 Dalsze min. -3.05 26.8 19.7\r\n"
              "Polon Po218 O\u0142\u00f3w Pb214 Bizmut Bi214 Dalsze min. 3.05 26.8 19.7\r\n")
    browser.evaluate(f"{FS}.writeFile('Zestaw', {edited!r})")
    browser.evaluate(f"new Promise(done => {FS}.syncfs(false, done))")
    browser.send("Page.reload")
    browser.wait_for("window.kalvorLoader && kalvorLoader.status == 'Running'", 120)
    kept = browser.wait_for(f"{IN_FOLDER} && "
                            f"{FS}.readFile('Zestaw', {{encoding: 'utf8'}}) == {edited!r}", 60)
    check("an edited Zestaw is kept across a reload", kept)

    # The refused line's error box, answered with Enter; then the next line runs.
    browser.evaluate(f"{FS}.unlink('Wynik.dat')")
    browser.key("e", code="KeyE", modifiers=ALT, key_code=69)
    browser.key("ArrowDown", key_code=40)
    browser.key(**ENTER)
    browser.screenshot(os.path.join(out, "error.png"))
    browser.key(**ENTER)
    # The box closes and gives the list its keys back between the page's frames.
    time.sleep(1)
    browser.key("ArrowDown", key_code=40)
    choose_and_run(browser)
    check("after the error box is answered, the next chain runs to its pause",
          browser.wait_for(f"{FS}.readdir('.').includes('Wynik.dat')", 600))

    # A teacher's own files, from "Pliki". First "Pobierz": each file of the
    # working folder as a download of the bytes the page keeps (Wynik.dat, then Zestaw).
    browser.key("s", code="KeyS", modifiers=ALT, key_code=83)
    browser.key("k", code="KeyK", text="k", key_code=75)  # "Koniec": back to the title
    browser.key("p", code="KeyP", modifiers=ALT, key_code=80)
    browser.key("p", code="KeyP", text="p", key_code=80)  # "&Pobierz"
    browser.key("ArrowDown", key_code=40)
    browser.key(**ENTER)
    given = os.path.join(downloads, "Zestaw")
    check("Pliki, Pobierz downloads the working folder's Zestaw as the page keeps it",
          wait_for_file(given, 60) and open(given, "rb").read() == edited.encode())

    # "Wczytaj z dysku": the teacher's own catalogue, whatever its name on their
    # disk, becomes Zestaw, and the list is read from it at once.
    shipped = open(os.path.join(repo, "data", "Zestaw"), "rb").read().split(b"\r\n")
    own = os.path.join(out, "Zestaw nauczyciela.txt")
    open(own, "wb").write(shipped[1] + b"\r\n")  # the second shipped chain alone
    browser.send("Page.setInterceptFileChooserDialog", enabled=True)
    browser.key("p", code="KeyP", modifiers=ALT, key_code=80)
    browser.key("w", code="KeyW", text="w", key_code=87)  # "&Wczytaj z dysku", "Zestaw..."
    browser.key(**ENTER)
    chooser = browser.wait_event("Page.fileChooserOpened", 30)
    check("Pliki, Wczytaj z dysku, Zestaw... opens the browser's file picker", chooser is not None)
    if chooser:
        browser.send("DOM.setFileInputFiles", files=[own], backendNodeId=chooser["backendNodeId"])
        wanted = list(shipped[1] + b"\r\n")
        check("the picked file becomes the working folder's Zestaw, byte for byte",
              browser.wait_for(f"JSON.stringify(Array.from({FS}.readFile('Zestaw'))) == "
                               f"'{json.dumps(wanted, separators=(',', ':'))}'", 30))
        browser.evaluate(f"{FS}.unlink('Wynik.dat')")
        hold_clock(browser)
        browser.key("e", code="KeyE", modifiers=ALT, key_code=69)
        browser.key("ArrowDown", key_code=40)
        choose_and_run(browser)
        ran = browser.wait_for(f"{FS}.readdir('.').includes('Wynik.dat')", 600)
        release_clock(browser)
        got = bytes(browser.evaluate(f"Array.from({FS}.readFile('Wynik.dat'))")) if ran else b""
        check("its chain runs to the desktop's Wynik.dat of that chain, byte for byte",
              got == route.desktop_file(numbers, "Wynik.dat", 2, 10, "default"), f"{len(got)} bytes")
    browser.send("Page.setInterceptFileChooserDialog", enabled=False)

    # "Język": English, the last of the three, remembered by the browser as by a desktop.
    browser.key("j", code="KeyJ", modifiers=ALT, key_code=74)
    browser.key("ArrowDown", key_code=40)
    browser.key("ArrowDown", key_code=40)
    browser.key(**ENTER)
    chosen = "localStorage.getItem('qt-v0-Kalvor-Kalvor-language') == 'en'"
    check("a switch to English is remembered in the browser's storage",
          browser.wait_for(chosen, 30))
    browser.screenshot(os.path.join(out, "english.png"))

    # "Quit" (English now) cannot end a page: the folder stored, it starts afresh.
    browser.evaluate("window.beforeQuit = true")
    browser.key("q", code="KeyQ", modifiers=ALT, key_code=81)
    check("Quit starts the page afresh, without a crash",
          browser.wait_for("window.beforeQuit === undefined && " + SHOWN, 120))

    # Offline, the service worker's copy opens the page.
    browser.send("Network.enable")
    browser.send("Network.emulateNetworkConditions", offline=True, latency=0,
                 downloadThroughput=-1, uploadThroughput=-1)
    browser.send("Page.reload")
    check("offline after the first visit, the page opens from the kept files",
          browser.wait_for(SHOWN, 120))
finally:
    browser.close()

try:
    # The first start follows the browser's language, as the desktop follows the desktop's.
    browser = Browser(lang="uk")
    browser.send("Page.navigate", url=url)
    shown = browser.wait_for(SHOWN, 120)
    time.sleep(2)
    browser.screenshot(os.path.join(out, "title-uk.png"))
    polish = open(os.path.join(out, "title.png"), "rb").read()
    check("a first start in a Ukrainian browser shows the title screen in Ukrainian",
          shown and browser.evaluate("navigator.language").startswith("uk") and
          browser.evaluate("localStorage.getItem('qt-v0-Kalvor-Kalvor-language')") is None and
          open(os.path.join(out, "title-uk.png"), "rb").read() != polish)
finally:
    browser.close()

# What a screen reader finds in the page and hears of a lesson, in Polish and
# in Ukrainian: the menus by their names in an ARIA menu bar, what has the
# focus and the program's notices in live regions. The series window opened
# during a run stays where the pupil put it: the run's notices raise no
# window and its keys stay with it; Escape gives them back to the main window.
READER = {
    "pl": dict(keys="estp", menus=["Zestawy", "Symulacja", "Pliki"],
               said=["Lista szeregów promieniotwórczych", "; 1 z 17", "Wybrano szereg: Polon",
                     "Krok symulacji", "0,05 min., 2 z 10", "0,00 min.: Polon Po218: 3400",
                     "min.: Polon Po218", " mniej.", "Seria gotowa: 20 przebiegów.",
                     "Zatrzymano w "], back="Kalvor. Krok symulacji"),
    "uk": dict(keys="hchd", menus=["Ряди", "Симуляція", "Файли"],
               said=["Список радіоактивних рядів", "; 1 з 17", "Вибрано ряд: Полоній",
                     "Крок симуляції", "0,05 хв, 2 з 10", "0,00 хв: Полоній Po218: 3400",
                     "хв: Полоній Po218", " менше.", "Серія готова: 20 прогонів.",
                     "Зупинено на "], back="Kalvor. Крок симуляції"),
}
for lang, reader in READER.items():
    k_list, k_sim, k_start, k_series = reader["keys"]
    said = reader["said"]

    def heard(where, text, what, deadline=60):
        ok = browser.wait_for(f"{where}.includes({text!r})", deadline)
        check(f"{lang}: {what}", ok, browser.evaluate(where))
        return ok

    try:
        browser = Browser(lang=lang)
        browser.send("Page.navigate", url=url)
        browser.wait_for(SHOWN, 120)
        browser.wait_for(IN_FOLDER, 60)
        nodes = [n for n in browser.send("Accessibility.getFullAXTree")["nodes"]
                 if not n.get("ignored")]
        items = [n.get("name", {}).get("value") for n in nodes
                 if n.get("role", {}).get("value") == "menuitem"]
        check(f"{lang}: the page's accessibility tree holds the menu bar's menus by their names",
              any(n.get("role", {}).get("value") == "menubar" for n in nodes) and
              all(m in items for m in reader["menus"]), items)
        browser.key(**letter(k_list, ALT))
        heard(FOCUS, said[0], "the chain list, when Alt opens it")
        browser.key("ArrowDown", key_code=40)
        heard(FOCUS, said[1], "a row with its place")
        browser.key(**ENTER)
        heard(FOCUS, said[2], "the chosen chain, on the grid")
        browser.key("Tab", key_code=9)
        heard(FOCUS, said[3], "the slider by its name")
        browser.key("ArrowRight", key_code=39)
        heard(FOCUS, said[4], "the slider's step and position")
        browser.key(**letter(k_sim, ALT))
        time.sleep(1)
        browser.key(**letter(k_start))
        heard(SAID, said[5], "the run's start with its counts")
        browser.key("F2", code="F2", key_code=113)
        heard(SAID, said[6], "F2: the counts now")
        browser.key(**letter(k_sim, ALT))
        time.sleep(1)
        browser.key(**letter(k_series))
        time.sleep(2)
        browser.key("a", code="KeyA", modifiers=2, key_code=65)  # Ctrl+A in the runs' field
        for digit in "20":
            browser.key(digit, code="Digit" + digit, text=digit, key_code=ord(digit))
        # The run's periodic counts come while the series window is open...
        heard(SAID, said[7], "the run's periodic counts, with the series window open", 120)
        browser.screenshot(os.path.join(out, f"series-over-run-{lang}.png"))
        # ... and the window keeps its keys: Enter starts its series.
        browser.key(**ENTER)
        heard(SAID, said[8], "Enter in the series window, after the run's counts: its series "
              "is ready", 300)
        browser.key("Escape", code="Escape", key_code=27)
        heard(FOCUS, reader["back"], "after Escape, the main window and its slider")
        if lang == "pl":
            # The rest of README's keys in the main window, the run going on.
            browser.key("PageUp", key_code=33)
            heard(FOCUS, "4 z 10", "Page Up moves the slider by 2 during the run")
            browser.key("Home", key_code=36)
            heard(FOCUS, "1 z 10", "Home moves the slider to its start")
            browser.key("F2", code="F2", key_code=113)
            heard(SAID, "Ołów Pb214:", "F2 during the run: the counts of every species")
            browser.key(**letter("s", ALT))
            time.sleep(1)
            browser.key(**letter("w"))
            check(f"{lang}: Alt+S, W turns Dźwięk on during the run",
                  browser.wait_for("localStorage.getItem('qt-v0-Kalvor-Kalvor-sound') == 'true'",
                                   30))
            browser.key(**letter("o", ALT))
            heard(FOCUS, "Kalvor - Opis", "Alt+O: the lesson text's window by its title")
            browser.key("Escape", code="Escape", key_code=27)
            heard(FOCUS, reader["back"], "Escape in the lesson text: the main window again")
        time.sleep(1)
        browser.key(**letter(k_sim, ALT))
        time.sleep(1)
        browser.key(**letter(k_sim))  # "Stop", the first item during a run
        heard(SAID, said[9], "after Escape, the main window has the keys: Stop")
        if lang == "pl":
            browser.key(**letter("s", ALT))
            time.sleep(1)
            browser.key(**letter("d"))
            heard(SAID, "Dalej od ", "Alt+S, D: the run goes on")
            browser.key(**letter("s", ALT))
            time.sleep(1)
            browser.key(**letter("k"))
            heard(FOCUS, "Logo programu Kalvor", "Alt+S, K: back on the title, at its logo")
    finally:
        browser.close()

# A browser that gives the page no WebGL (a school's graphics blocked): the
# page says, in the browser's language, what is missing and what to try.
for lang, words in (("pl", "Spróbuj innej przeglądarki"), ("uk", "Спробуйте інший браузер"),
                    ("en", "Try another browser")):
    try:
        browser = Browser(lang=lang, args=("--disable-webgl", "--disable-3d-apis"))
        browser.send("Page.navigate", url=url)
        said = browser.wait_for(f"document.querySelector('#status').textContent.includes({words!r})",
                                120)
        browser.screenshot(os.path.join(out, f"no-webgl-{lang}.png"))
        check(f"without WebGL the page tells what to try, in the browser's language ({lang})",
              said, browser.evaluate("document.querySelector('#status').textContent"))
    finally:
        browser.close()

# "Dźwięk" in the page: every buffer of sound the page makes for Web Audio is
# summed once; the sum over one click's is the number of clicks, against
# the decays of a run whose daughters are all but stable (every decay the
# parent's: 3400 less its last count in Wynik.dat). Turning it on is the key
# press a page needs before it may play.
HEARD = """
window.heard = {buffers: []};
const kalvorCreate = BaseAudioContext.prototype.createBuffer;
BaseAudioContext.prototype.createBuffer = function (...args) {
  const b = kalvorCreate.apply(this, args);
  heard.buffers.push(b);
  return b;
};
// Each buffer once, however often the page plays or schedules it again.
window.heardSum = () => {
  let sum = 0, peak = 0, rate = 0;
  for (const b of heard.buffers) {
    const d = b.getChannelData(0);
    for (let i = 0; i < d.length; ++i) {
      sum += d[i];
      peak = Math.max(peak, Math.abs(d[i]));
    }
    rate = b.sampleRate;
  }
  return {sum: sum, peak: peak, rate: rate, buffers: heard.buffers.length};
};
"""
try:
    browser = Browser()
    browser.send("Page.addScriptToEvaluateOnNewDocument", source=HEARD)
    browser.send("Page.navigate", url=url)
    check("the page starts for the sound", browser.wait_for(SHOWN, 120))
    stable = "Polon Po218 O\u0142\u00f3w Pb214 Bizmut Bi214 Dalsze min. 3.05 1e30 1e30\r\n"
    browser.evaluate(f"{FS}.writeFile('Zestaw', {stable!r})")
    browser.evaluate(f"new Promise(done => {FS}.syncfs(false, done))")
    browser.send("Page.reload")
    browser.wait_for(SHOWN, 120)
    browser.wait_for(IN_FOLDER, 60)
    browser.key("e", code="KeyE", modifiers=ALT, key_code=69)
    browser.key("ArrowDown", key_code=40)
    browser.key(**ENTER)
    time.sleep(1)
    # "Rozpad losowy" from the top of "Symulacja": Start, Koniec, Typ wykresu,
    # Regresja liniowa, Rozpad losowy; then "Dźwięk" by its key.
    browser.key("s", code="KeyS", modifiers=ALT, key_code=83)
    time.sleep(1)
    for _ in range(4):
        browser.key("ArrowDown", key_code=40)
    browser.key(**ENTER)
    time.sleep(1)
    check("nothing is played before Dźwięk", browser.evaluate("heard.buffers.length") == 0)
    browser.key("s", code="KeyS", modifiers=ALT, key_code=83)
    time.sleep(1)
    browser.key("w", code="KeyW", text="w", key_code=87)
    time.sleep(1)
    browser.key("Tab", key_code=9)
    browser.key("End", key_code=35)
    browser.key("s", code="KeyS", modifiers=ALT, key_code=83)
    time.sleep(1)
    browser.key("t", code="KeyT", text="t", key_code=84)
    ran = browser.wait_for(f"{FS}.readdir('.').includes('Wynik.dat')", 600)
    check("the run with Dźwięk reaches its pause", ran)
    time.sleep(3)  # the last step's tick, and the buffers after it
    if ran:
        last = browser.evaluate(f"{FS}.readFile('Wynik.dat', {{encoding: 'utf8'}})")
        decays = 3400 - int(last.strip().split("\r\n")[-1].split()[-1])
        heard = browser.evaluate("heardSum()")
        rate = heard["rate"] or 48000
        click = sum(0.1 * math.exp(-n / (0.4 * rate / 1000)) for n in range(round(3 * rate / 1000)))
        clicks = heard["sum"] / click
        print(f"the page scheduled {heard['buffers']} buffers at {rate} Hz: {clicks:.2f} clicks' "
              f"worth for {decays} decays, peak {heard['peak']:.3f}")
        check("the page schedules one click for every decay", round(clicks) == decays,
              f"{clicks:.2f} for {decays}")
        check("no sample near full scale", heard["peak"] < 0.9, heard["peak"])

    # The browser's storage full: the program's own box says so, once, with
    # what to do; the files are still in the page. The storage's refusal is
    # made here, as a full quota gives it (Chromium's quota override lets
    # small writes through).
    mount = f"{FS}.lookupPath('/home/web_user/Kalvor').node.mount.type"
    browser.evaluate(f"window.realSync = {mount}.syncfs; {mount}.syncfs = (m, populate, done) => "
                     "done(new DOMException('The quota has been exceeded.', 'QuotaExceededError'))")
    before = os.path.join(out, "before-full.png")
    browser.screenshot(before)
    browser.evaluate(f"{FS}.writeFile('Zestaw', {stable!r} + {stable!r})")
    told = browser.wait_for("window.kalvorStorageFailures === 1", 30)
    time.sleep(3)  # more saves fail meanwhile, and are not told again
    full = os.path.join(out, "storage-full.png")
    browser.screenshot(full)
    check("a full storage is told in the program's box, once",
          told and browser.evaluate("window.kalvorStorageFailures") == 1 and
          open(full, "rb").read() != open(before, "rb").read())
    browser.evaluate(f"{mount}.syncfs = window.realSync")
    browser.key(**ENTER)
finally:
    browser.close()
    server.shutdown()
sys.exit(route.failed)
