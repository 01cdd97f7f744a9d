# SPDX-License-Identifier: MIT
"""Presses keys on mutter's own keyboard, through its remote desktop on the session
bus, as a player would on a real one. The session lives as long as this program:
mutter ends it once its caller leaves the bus. Prints "started" once the keyboard is
there, then reads lines of keys: "Right", "p", "Alt+F10" (held together), or a number
of seconds to wait before the next; of the pointer: "move DX DY" (relative, in
pixels), "press" and "release" (its left button); and prints "sent" once a line is
done."""

import sys
import time

from gi.repository import Gio, GLib

BTN_LEFT = 0x110
KEYSYMS = {"Shift": 0xFFE1, "Right": 0xFF53, "Down": 0xFF54, "Return": 0xFF0D, "Alt": 0xFFE9, "F8": 0xFFC5, "F10": 0xFFC7}
bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(path, method, args=None):
    interface = "org.gnome.Mutter.RemoteDesktop" + ("" if path.endswith("RemoteDesktop") else ".Session")
    return bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, interface, method, args, None,
                         Gio.DBusCallFlags.NONE, -1, None)


def press(keysym, down):
    call(session, "NotifyKeyboardKeysym", GLib.Variant("(ub)", (keysym, down)))


session = call("/org/gnome/Mutter/RemoteDesktop", "CreateSession").unpack()[0]
call(session, "Start")
print("started", flush=True)
for line in sys.stdin:
    words = iter(line.split())
    for word in words:
        if word == "move":
            motion = (float(next(words)), float(next(words)))
            call(session, "NotifyPointerMotionRelative", GLib.Variant("(dd)", motion))
            continue
        if word in ("press", "release"):
            call(session, "NotifyPointerButton", GLib.Variant("(ib)", (BTN_LEFT, word == "press")))
            continue
        if word[0].isdigit():
            time.sleep(float(word))
            continue
        chord = [KEYSYMS.get(name) or ord(name) for name in word.split("+")]
        for keysym in chord:
            press(keysym, True)
        for keysym in reversed(chord):
            press(keysym, False)
    print("sent", flush=True)
