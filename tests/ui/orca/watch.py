#!/usr/bin/python3
"""Logs AT-SPI events of the program (focus, selection, names, descriptions,
values, text) with timestamps to stdout; no key listener (so it does not change
how Qt delivers keys)."""
import sys, datetime, pyatspi
def ts(): return datetime.datetime.now().strftime("%H:%M:%S.%f")
def on(e):
    try:
        app = e.source.getApplication().name
    except Exception:
        app = "?"
    if app in ("orca",):
        return
    try: name = e.source.name
    except Exception: name = "?"
    try: role = e.source.getRoleName()
    except Exception: role = "?"
    extra = ""
    if e.type.startswith("object:property-change:accessible-description"):
        try: extra = " desc=%r" % e.source.description
        except Exception: pass
    if e.type.startswith("object:value-changed"):
        try: extra = " value=%r" % e.source.queryValue().currentValue
        except Exception: pass
    print("%s - WATCH: %s [%s | %s] %r %r%s" % (ts(), e.type, role, name, e.detail1, e.any_data if isinstance(e.any_data,(str,int)) else "", extra), flush=True)
for t in ["object:state-changed:focused", "object:selection-changed", "object:active-descendant-changed",
          "object:property-change:accessible-name", "object:property-change:accessible-description",
          "object:value-changed", "object:text-changed", "object:announcement", "window:activate", "object:state-changed:showing"]:
    pyatspi.Registry.registerEventListener(on, t)
pyatspi.Registry.start()
