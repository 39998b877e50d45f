"""What the page's tests share in either browser: the checks' tally, the
desktop's numbers to compare with, the page's names, a local server of the
site, and the keys of README's routes, sent through any driver with cdp.Browser's
methods (cdp.Browser, bidi.Firefox)."""

import functools
import http.server
import os
import threading
import time

failed = 0


def check(what, ok, detail=""):
    global failed
    print(("ok: " if ok else "FAIL: ") + what + ("" if ok or not detail else f" ({detail})"))
    failed |= not ok


ALT = 1  # the drivers' modifier bit for Alt
CTRL = 2
ENTER = dict(key="Enter", code="Enter", text="\r", key_code=13)
FS = "kalvorLoader.module().FS"
# The program started and its canvas on the page.
SHOWN = ("window.kalvorLoader && kalvorLoader.status == 'Running' && "
         "document.querySelector('#qtcanvas').style.display == 'block'")
# The working folder in place once the program has started in it.
IN_FOLDER = f"{FS}.cwd() == '/home/web_user/Kalvor'"


def wait_for_file(path, deadline):
    """A download in place: Firefox keeps an empty file beside its .part until done."""
    end = time.time() + deadline
    while time.time() < end and (not os.path.exists(path) or os.path.exists(path + ".part")):
        time.sleep(0.2)
    time.sleep(0.5)  # the browser renames the finished download into place
    return os.path.exists(path) and not os.path.exists(path + ".part")


def desktop_file(numbers, name, chain, slider, model):
    """One case's Wynik.dat or Wyniki.csv from kalvor_numbers' output."""
    text = open(numbers, "rb").read()
    part = text[text.index(f"== chain {chain}, slider {slider}, {model} model,".encode()):]
    part = part[part.index(f"== {name}\n".encode()) + len(name) + 4:]
    end = part.find(b"\n== ")
    return part if end < 0 else part[:end + 1]


def desktop_steps(numbers, chain, slider, model):
    """How many steps kalvor_numbers' case ran to its pause."""
    text = open(numbers, "rb").read().decode()
    line = text[text.index(f"== chain {chain}, slider {slider}, {model} model,"):].split("\n")[0]
    return int(line.split(", ")[-1].split(" ")[0])


def hold_clock(browser):
    """The page's clock held at noon: the time of day the default model reseeds from."""
    browser.evaluate("window.realNow = window.realNow || Date.now; "
                     "Date.now = () => Date.UTC(2026, 11, 17, 12, 0, 0)")


def release_clock(browser):
    """The page's own clock again, as hold_clock kept it on the page. Without a
    clock the page's file system, which stamps each write with Date.now(), fails."""
    browser.evaluate("if (window.realNow) Date.now = window.realNow")


def letter(ch, modifiers=0):
    """A letter's key, typed or with modifiers."""
    return dict(key=ch, code="Key" + ch.upper(), text="" if modifiers else ch,
                modifiers=modifiers, key_code=ord(ch.upper()))


def digits(browser, number):
    for digit in number:
        browser.key(digit, code="Digit" + digit, text=digit, key_code=ord(digit))


def choose(browser):
    """The current chain chosen with Enter, the slider to its end (10)."""
    browser.key(**ENTER)
    browser.key("Tab", key_code=9)
    browser.key("End", key_code=35)


def start(browser):
    browser.key(**letter("s", ALT))
    browser.key(**letter("t"))


def choose_and_run(browser):
    choose(browser)
    start(browser)


def first_chain_to_pause(browser, numbers, deadline=600, at_start=None, every=0.1):
    """README's keys, the first chain, slider 10, Start; the default model
    reseeds from the time of day: the page's clock is held at noon, as
    kalvor_numbers holds the desktop's, until the pause. at_start is called
    just before Start, the pause looked for every so many seconds. The
    Wynik.dat the page wrote against the desktop's; None if the pause never came."""
    hold_clock(browser)
    browser.key(**letter("e", ALT))
    browser.key("ArrowDown", key_code=40)
    choose(browser)
    if at_start:
        at_start()
    start(browser)
    paused = browser.wait_for(f"{FS}.readdir('.').includes('Wynik.dat')", deadline, every=every)
    release_clock(browser)
    check("the run reaches its automatic pause and writes Wynik.dat", paused)
    if not paused:
        return None
    got = bytes(browser.evaluate(f"Array.from({FS}.readFile('Wynik.dat'))"))
    want = desktop_file(numbers, "Wynik.dat", 1, 10, "default")
    check("Wynik.dat is the desktop's, byte for byte", got == want,
          f"{len(got)} bytes against {len(want)}")
    return got


def save_results(browser, numbers, downloads):
    """"Zapisz wyniki...": the last item but one of "Symulacja", a download."""
    browser.key(**letter("s", ALT))
    browser.key("ArrowUp", key_code=38)
    browser.key("ArrowUp", key_code=38)
    browser.key(**ENTER)
    table = os.path.join(downloads, "Wyniki.csv")
    check("Zapisz wyniki... downloads Wyniki.csv", wait_for_file(table, 60))
    if os.path.exists(table):
        got = open(table, "rb").read()
        want = desktop_file(numbers, "Wyniki.csv", 1, 10, "default")
        check("Wyniki.csv is the desktop's, byte for byte (byte-order mark, CR LF, separators)",
              got == want, f"{len(got)} bytes against {len(want)}")


def open_series(browser, runs, seed=None):
    """The series window from "Symulacja", its runs and seed typed. On a busy
    machine the menu closes and the new window takes the keys only a moment
    after each key: the page's Qt does it between frames."""
    browser.key(**letter("s", ALT))
    time.sleep(1)
    browser.key(**letter("p"))
    time.sleep(2)
    browser.key(**letter("l", ALT))
    browser.key(**letter("a", CTRL))  # the runs' field all chosen
    digits(browser, runs)
    if seed is not None:
        browser.key(**letter("a", ALT))  # "Zi&arno serii"
        digits(browser, seed)


def series_saved(browser, downloads, deadline=300):
    """"&Start serii", and "&Zapisz serię..." until its download is there: the
    number of rows of Seria.csv, 0 if none."""
    browser.key(**letter("s", ALT))
    series = os.path.join(downloads, "Seria.csv")
    end = time.time() + deadline
    while time.time() < end and not os.path.exists(series):
        browser.key(**letter("z", ALT))
        time.sleep(1)
    if not wait_for_file(series, 30):
        return 0
    return len([r for r in open(series, "rb").read().split(b"\r\n") if r])


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(site):
    """The site on a port of its own of 127.0.0.1: the server and the page's address."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(Quiet, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/index.html"
