"""Headless Firefox ESR driven through WebDriver BiDi: Debian's firefox-esr and
python3-websocket, nothing else. A Firefox opens one page with a fresh profile;
its methods are those of cdp.Browser the page's tests share (evaluate,
wait_for, key, screenshot), so one route drives either browser. Firefox draws
WebGL only with an X display, even when headless: the caller gives DISPLAY."""

import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time

import websocket

from cdp import Protocol

# WebDriver's code points for the keys the routes press (the rest are letters).
KEYS = {"Enter": "\ue006", "Tab": "\ue004", "Escape": "\ue00c", "End": "\ue010",
        "Home": "\ue011", "ArrowLeft": "\ue012", "ArrowUp": "\ue013",
        "ArrowRight": "\ue014", "ArrowDown": "\ue015", "F2": "\ue032"}
# cdp.Browser's modifier bits, as WebDriver's keys.
MODIFIERS = ((1, "\ue00a"), (2, "\ue009"), (8, "\ue008"))  # Alt, Control, Shift


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def value_of(remote):
    """A BiDi remote value as Python's own."""
    kind, value = remote.get("type"), remote.get("value")
    if kind in ("undefined", "null"):
        return None
    if kind == "number" and isinstance(value, str):  # NaN, Infinity, -0
        return float(value) if value != "-0" else 0.0
    if kind in ("array", "set"):
        return [value_of(v) for v in value or []]
    if kind in ("object", "map"):
        return {k if isinstance(k, str) else value_of(k): value_of(v) for k, v in value or []}
    return value


class Firefox(Protocol):
    between_documents = (RuntimeError,)

    def __init__(self, width=1280, height=800, lang="pl", downloads=None):
        self.profile = tempfile.mkdtemp(prefix="kalvor-firefox-")
        prefs = {
            "intl.accept_languages": lang,
            "browser.shell.checkDefaultBrowser": False,
            "browser.startup.homepage_override.mstone": "ignore",
            "datareporting.policy.dataSubmissionEnabled": False,
            "toolkit.telemetry.reportingpolicy.firstRun": False,
            "app.update.disabledForTesting": True,
            "browser.aboutwelcome.enabled": False,
            # A download goes to the caller's folder, asked nothing.
            "browser.download.folderList": 2,
            "browser.download.dir": downloads or self.profile,
            "browser.download.useDownloadDir": True,
            "browser.download.always_ask_before_handling_new_types": False,
            "browser.download.alwaysOpenPanel": False,
            "browser.download.start_downloads_in_tmp_dir": False,
        }
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            for name, value in prefs.items():
                f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        self.port = free_port()
        self.process = subprocess.Popen(
            ["firefox-esr", "--headless", "--no-remote", "--profile", self.profile,
             f"--remote-debugging-port={self.port}", f"--width={width}", f"--height={height}",
             "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.events = []
        self.next_id = 0
        self.ws = self._connect(deadline=120)
        self.send("session.new", capabilities={})
        self.context = self.send("browsingContext.getTree")["contexts"][0]["context"]
        self.send("browsingContext.setViewport", context=self.context,
                  viewport={"width": width, "height": height})

    def _connect(self, deadline):
        end = time.time() + deadline
        while time.time() < end:
            try:
                # Firefox refuses a handshake with an Origin it does not allow.
                return websocket.create_connection(f"ws://127.0.0.1:{self.port}/session",
                                                   timeout=120, suppress_origin=True)
            except (OSError, websocket.WebSocketException):
                time.sleep(0.2)
        raise RuntimeError("Firefox's remote agent did not answer")

    def error_in(self, message):
        if message.get("type") == "error":
            return f"{message.get('error')}: {message.get('message')}"
        return None

    def navigate(self, url):
        self.send("browsingContext.navigate", context=self.context, url=url, wait="none")

    def reload(self):
        self.send("browsingContext.reload", context=self.context, wait="none")

    def evaluate(self, expression):
        result = self.send("script.evaluate", expression=expression, awaitPromise=True,
                           target={"context": self.context}, resultOwnership="none")
        if result.get("type") == "exception":
            return None
        return value_of(result.get("result", {}))

    def key(self, key, code=None, text=None, modifiers=0, key_code=0):
        """One key pressed and released with its modifiers, as cdp.Browser.key."""
        value = KEYS.get(key, key)
        held = [k for bit, k in MODIFIERS if modifiers & bit]
        actions = ([{"type": "keyDown", "value": k} for k in held] +
                   [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}] +
                   [{"type": "keyUp", "value": k} for k in reversed(held)])
        self.send("input.performActions", context=self.context,
                  actions=[{"type": "key", "id": "keyboard", "actions": actions}])

    def click(self, x, y):
        self.send("input.performActions", context=self.context, actions=[{
            "type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [{"type": "pointerMove", "x": x, "y": y},
                        {"type": "pointerDown", "button": 0},
                        {"type": "pointerUp", "button": 0}]}])

    def screenshot(self, path):
        data = self.send("browsingContext.captureScreenshot", context=self.context)["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def close(self):
        try:
            self.send("browser.close")
        except (RuntimeError, OSError, websocket.WebSocketException):
            pass
        try:
            self.ws.close()
        finally:
            try:
                self.process.wait(20)
            except subprocess.TimeoutExpired:
                self.process.kill()
            shutil.rmtree(self.profile, ignore_errors=True)
