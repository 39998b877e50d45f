"""The browser edition in headless Firefox ESR (WebDriver BiDi), served from
127.0.0.1: the title screen, the keyboard route to a run's automatic pause with
Wynik.dat compared to the desktop's, the results table as a download, a small
series saved, and the page started again with its server gone. Firefox draws
WebGL only with an X display: run under Xvfb (xvfb-run).

usage: firefox_tests.py SITE-FOLDER DESKTOP-NUMBERS OUT-FOLDER
DESKTOP-NUMBERS is kalvor_numbers' output of the desktop build."""

import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import route  # noqa: E402
from bidi import Firefox  # noqa: E402
from route import FS, IN_FOLDER, SHOWN, check  # noqa: E402

site, numbers, out = sys.argv[1], sys.argv[2], sys.argv[3]
os.makedirs(out, exist_ok=True)
downloads = os.path.join(out, "downloads")
shutil.rmtree(downloads, ignore_errors=True)
os.makedirs(downloads)
server, url = route.serve(site)

browser = Firefox(downloads=downloads)
try:
    started = time.time()
    browser.navigate(url)
    shown = browser.wait_for(SHOWN, 120)
    check("Firefox: the title screen is shown", shown, browser.evaluate("kalvorLoader.exitText"))
    print(f"Firefox: first paint after {time.time() - started:.1f} s")
    check("Firefox: the working folder holds the shipped files",
          browser.wait_for(f"{IN_FOLDER} && {FS}.readdir('.').includes('opis.txt')", 60))
    time.sleep(2)  # drawn in full
    browser.screenshot(os.path.join(out, "title.png"))

    paused = route.first_chain_to_pause(browser, numbers)
    browser.screenshot(os.path.join(out, "paused.png"))
    if paused:
        route.save_results(browser, numbers, downloads)

    route.open_series(browser, "20", "2026")
    rows = route.series_saved(browser, downloads)
    check("Firefox: a series of 20 runs ends and Zapisz serię... downloads it, "
          "a header and a row per run", rows == 21, f"{rows} rows")
    browser.screenshot(os.path.join(out, "series.png"))

    # The service worker has the site and the page's storage its folder: with
    # the server gone the page starts again, Wynik.dat still in its folder.
    server.shutdown()
    server.server_close()
    browser.reload()
    check("Firefox: with its server gone, the page starts from the kept files and folder",
          browser.wait_for(f"{SHOWN} && {IN_FOLDER} && {FS}.readdir('.').includes('Wynik.dat')",
                           120))
    browser.screenshot(os.path.join(out, "offline.png"))
finally:
    browser.close()
sys.exit(route.failed)
