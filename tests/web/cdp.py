"""Headless Chromium driven through its debugging protocol: Debian's chromium and
python3-websocket, nothing else. A Browser opens one page; its methods send the
protocol's commands and wait for their answers."""

import base64
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket


class Protocol:
    """A browser's JSON messages over its web socket (self.ws): a command sent,
    its answer awaited, the events meanwhile kept in self.events."""

    # What an evaluation may raise while the page is between two documents.
    between_documents = ()

    def send(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == self.next_id:
                if self.error_in(message):
                    raise RuntimeError(f"{method}: {self.error_in(message)}")
                return message.get("result", {})
            self.events.append(message)

    def wait_for(self, expression, deadline=120, what=None, every=0.1):
        """Until the expression is true in the page, asked every so many
        seconds; False after the deadline."""
        end = time.time() + deadline
        while time.time() < end:
            try:
                if self.evaluate(expression):
                    return True
            except self.between_documents:
                pass
            time.sleep(every)
        return False


class Browser(Protocol):
    def __init__(self, width=1280, height=800, lang="pl", profile=None, args=()):
        # A profile of its own, kept by the caller across a reload when it gives one.
        self.own_profile = profile is None
        self.profile = profile or tempfile.mkdtemp(prefix="kalvor-chromium-")
        self.port = 9300 + os.getpid() % 500
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu-sandbox",
             "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
             "--no-first-run", "--no-default-browser-check",
             f"--remote-debugging-port={self.port}", f"--user-data-dir={self.profile}",
             f"--window-size={width},{height}", f"--lang={lang}", f"--accept-lang={lang}",
             *args, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.events = []
        self.next_id = 0
        target = self._page_target(deadline=120)
        self.ws = websocket.create_connection(target["webSocketDebuggerUrl"], timeout=120)
        self.send("Page.enable")
        self.send("Runtime.enable")
        self.send("Emulation.setDeviceMetricsOverride",
                  width=width, height=height, deviceScaleFactor=1, mobile=False)

    def _page_target(self, deadline):
        end = time.time() + deadline
        while time.time() < end:
            try:
                with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json") as r:
                    for target in json.load(r):
                        if target.get("type") == "page":
                            return target
            except OSError:
                pass
            time.sleep(0.2)
        raise RuntimeError("Chromium's debugging port did not answer")

    def error_in(self, message):
        return message.get("error")

    def wait_event(self, method, deadline=60):
        """The next event of that kind, kept or still to come; None after the deadline."""
        end = time.time() + deadline
        while True:
            for i, event in enumerate(self.events):
                if event.get("method") == method:
                    return self.events.pop(i)["params"]
            if time.time() >= end:
                return None
            self.ws.settimeout(max(0.1, end - time.time()))
            try:
                self.events.append(json.loads(self.ws.recv()))
            except websocket.WebSocketTimeoutException:
                pass
            finally:
                self.ws.settimeout(120)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        return result.get("result", {}).get("value")

    def key(self, key, code=None, text=None, modifiers=0, key_code=0):
        """One key pressed and released, as a keyboard sends it."""
        base = {"key": key, "code": code or key, "modifiers": modifiers,
                "windowsVirtualKeyCode": key_code, "nativeVirtualKeyCode": key_code}
        self.send("Input.dispatchKeyEvent", type="keyDown", text=text or "", **base)
        self.send("Input.dispatchKeyEvent", type="keyUp", **base)

    def click(self, x, y):
        """The left button pressed and released at a point of the page."""
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      buttons=1 if kind == "mousePressed" else 0, clickCount=1)

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def close(self):
        try:
            self.ws.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
            if self.own_profile:
                shutil.rmtree(self.profile, ignore_errors=True)
