# SPDX-License-Identifier: MIT
"""Reads the game's window through the desktop's accessibility bus, as a screen
reader does, while keys play it: the tree's roles and names, the strip's text, and the
moments read out. Usage: atspi_check.py WINDOW_ID PID. Prints what is wrong and exits
with 1, or prints nothing."""

import subprocess
import sys

import pyatspi
from gi.repository import GLib

window_id, pid = sys.argv[1], int(sys.argv[2])
problems = []
heard = []  # (event type, text) of what a screen reader is told, in order


def check(ok, what):
    if not ok:
        problems.append(what)


def game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def find(node, role, name=None):
    if node.getRole() == role and (name is None or node.name == name):
        return node
    for child in node:
        found = find(child, role, name) if child is not None else None
        if found is not None:
            return found
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


# The title as the X server has it: the bus's name of the frame may be one a client
# kept from before.
def title():
    return subprocess.run(["xdotool", "getwindowname", window_id], check=True, capture_output=True, text=True).stdout.strip()


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--window", window_id, name], check=True)


# A name change on the strip is how Qt before 6.8 reads a moment out; an
# announcement is how 6.8 does. The frame's name is its title, the caption, and
# follows every tick by itself; that is not the strip's to say.
def on_event(event):
    if event.source is not None and event.source.getRole() == pyatspi.ROLE_LABEL:
        if event.type.startswith("object:property-change:accessible-name"):
            heard.append(event.source.name)
        elif event.type.startswith("object:announcement"):
            heard.append(str(event.any_data))


def steps():
    app = game()
    check(app is not None, "the game is not on the accessibility bus")
    if app is None:
        return
    frame = find(app, pyatspi.ROLE_FRAME)
    check(frame is not None and frame.name.startswith("Snake Game: "), "no frame named by the caption")
    strip = find(app, pyatspi.ROLE_LABEL)
    check(strip is not None, "no label for the strip")
    pause = find(app, pyatspi.ROLE_PUSH_BUTTON, "Pause")
    gameover = find(app, pyatspi.ROLE_PUSH_BUTTON, "Game Over")
    check(pause is not None and gameover is not None, "the buttons are not named Pause and Game Over")
    if None in (frame, strip, pause, gameover):
        return
    check(text_of(strip) == "Arrows steer · P pauses · Q quits", f"the strip reads {text_of(strip)!r} before play")

    # Straight to the right on the known board the snake crashes into the wall.
    key("Right")
    yield from until(lambda: heard, 8000)
    check(gameover.getState().contains(pyatspi.STATE_FOCUSABLE), "Game Over is not said to take the keyboard")
    check(gameover.getState().contains(pyatspi.STATE_FOCUSED), "Game Over does not have the focus after the crash")
    check(text_of(strip) == "Game Over · Return: new game", f"after the crash the strip reads {text_of(strip)!r}")
    check(heard == ["Game Over · Return: new game · Snake Game: 26 pts."], f"the crash was heard as {heard}")

    del heard[:]
    key("Return")
    yield from until(lambda: heard, 5000)
    check(text_of(strip) == "Arrows steer · P pauses · Q quits", f"a new game's strip reads {text_of(strip)!r}")
    check(heard == ["New game · Arrows steer · P pauses · Q quits"], f"the new game was heard as {heard}")

    del heard[:]
    key("Down")
    yield from until(lambda: title() not in ("Snake Game: 1 pts.", "Snake Game: 2 pts.", "Snake Game: 3 pts."), 5000)
    key("p")
    yield from until(lambda: heard, 5000)
    check(text_of(strip) == title(), f"paused, the strip reads {text_of(strip)!r} and the title {title()!r}")
    check(pause.getState().contains(pyatspi.STATE_FOCUSABLE), "Pause is not said to take the keyboard")
    check(pause.getState().contains(pyatspi.STATE_FOCUSED), "Pause does not have the focus while paused")
    check(heard == [f"Pause · {title()}"], f"ticks then a pause were heard as {heard}")


# Waits, in the main loop, until a condition holds or the time is up.
def until(condition, milliseconds):
    for _ in range(milliseconds // 100):
        if condition():
            return
        yield 100


def run():
    walk = steps()

    def advance():
        try:
            GLib.timeout_add(next(walk), advance)
        except StopIteration:
            pyatspi.Registry.stop()
        return False

    # Listening to state changes keeps the states the client caches up to date.
    for kind in ("object:property-change:accessible-name", "object:announcement", "object:state-changed"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    GLib.timeout_add(500, advance)
    GLib.timeout_add(20000, lambda: problems.append("the checks did not finish in 20 s") or pyatspi.Registry.stop())
    pyatspi.Registry.start()


run()
for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
